// Shows each spin composite in each arrangement, and the turned labels, in
// one window; with a file name as argument it saves the window to that PNG.
#include "controls/CombiEditNumLR.h"
#include "controls/CombiEditNumStd.h"
#include "controls/CombiEditNumUD.h"
#include "controls/STTextO.h"
#include "i18n/RadudBasic.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

// Lays out one titled group of eight Combi controls, one per legend and arrow arrangement. It
// wraps to a new line when a control would pass x = 1480 and returns the top at which the next
// group may start.
template <typename Combi>
int addRow(QWidget* window, const QString& name, int top, bool wideCaption)
{
    auto* title = new QLabel(name, window);
    title->move(8, top);
    int left = 8;
    int tallest = 0;
    // Pairs of DispoLeg and DispoArrow: legend placements 0, 3, 1 and 2, each with arrow
    // placements 0 and 1.
    const int arrangements[][2] = {{0, 0}, {0, 1}, {3, 0}, {3, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    for (const auto& a : arrangements) {
        auto* c = new Combi(window);
        c->DispoLeg = a[0];
        c->DispoArrow = a[1];
        c->SetText(wideCaption ? QStringLiteral("Leg %1 / Arrow %2 caption").arg(a[0]).arg(a[1])
                               : QStringLiteral("L%1 A%2").arg(a[0]).arg(a[1]));
        c->Resize(3, 60, QColor(127, 127, 127));
        c->SetValue(1.25);
        c->SetStep(0.25);
        c->SetMinValue(-5.0);
        c->SetMaxValue(5.0);
        // On a wrap, the new line starts 22 pixels below the tallest control of the line just
        // filled.
        if (left + c->width() > 1480) {
            top += 22 + tallest;
            left = 8;
            tallest = 0;
        }
        c->move(left + 10, top + 22);  // room for arrows reaching past the left edge
        left += c->width() + 18;
        tallest = std::max(tallest, c->height());
    }
    // 22 pixels for the caption above the controls, plus 12 pixels of space between groups.
    return top + 22 + tallest + 12;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // An optional second argument picks the language index; it is set before any control is
    // created.
    if (args.size() > 2)
        radud().Langage = args[2].toInt();
    radud().SetLangage();

    QWidget window;
    window.setWindowTitle("Numeric entry controls");
    int top = 8;
    // Each control type is shown twice, first with short captions and then with wide ones.
    for (bool wide : {false, true}) {
        top = addRow<CombiEditNumLR>(&window, "CombiEditNumLR", top, wide);
        top = addRow<CombiEditNumUD>(&window, "CombiEditNumUD", top, wide);
        top = addRow<CombiEditNumStd>(&window, "CombiEditNumStd", top, wide);
    }
    int left = 8;
    for (int angle : {0, 90, -90, 180}) {
        auto* label = new STTextO(&window);
        label->SetText(QStringLiteral("Turned %1").arg(angle), angle);
        label->move(left, top);
        left += label->width() + 20;
    }
    // A width of 1500 leaves room for the 1480 wrap limit, and the 110 pixels below the last group
    // hold the turned labels.
    window.resize(1500, top + 110);
    window.move(0, 0);
    window.show();

    if (args.size() > 1 && !args[1].isEmpty()) {
        // Waits 300 ms so the window is shown and painted before grab saves it and the program
        // quits. The lambda's reference captures stay valid because exec runs within this scope.
        QTimer::singleShot(300, [&] {
            window.grab().save(args[1]);
            app.quit();
        });
    }
    return app.exec();
}
