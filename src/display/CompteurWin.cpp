#include "display/CompteurWin.h"

#include "display/KeptWindowSize.h"
#include "i18n/RadudBasic.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kLineLeft = 20;
constexpr int kLineWidth = 320;

QLabel* makeLine(QWidget* parent, const QString& text, int top, const QColor& color)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(kLineLeft, top, kLineWidth, 20);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

CompteurWin::CompteurWin(QWidget* parent)
    // A close button and nothing else: minimised, a tool window can take
    // the full-screen main window down with it, and closing only hides it.
    // What a title bar or the compositor asks of it anyway is answered by
    // KeptWindowSize: it keeps its size, and a minimise hides it.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Temps"));
    setFixedSize(360, 213);

    m_time = new TimeField(this);
    QFont big = m_time->font();
    // 20 points of the original screen's 72 per inch: 20 pixels, which fit
    // the field's 25-pixel height at any screen resolution.
    big.setPixelSize(20);
    m_time->setFont(big);
    m_time->setGeometry(kLineLeft, 6, kLineWidth, 25);
    QPalette palette = m_time->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    m_time->setPalette(palette);

    m_periodic = makeLine(this, QStringLiteral("Recherche d'un mouvement p\u00e9riodique"), 43, Qt::black);
    m_periodic->setWordWrap(true);
    m_periode = makeLine(this, QStringLiteral("P\u00e9riode: 20.1111 year(s)"), 81, QColor(255, 0, 0));
    m_pas = makeLine(this, QStringLiteral("Pas temporal: 2 jours"), 113, Qt::black);
    m_condition = makeLine(this, QStringLiteral("Sans_titre"), 145, Qt::black);
    m_mousePos = makeLine(this, QStringLiteral("Sans_titre"), 173, Qt::black);

    connect(&radud(), &RadudBasic::languageChanged, this, &CompteurWin::SetLanguageTexts);
    SetLanguageTexts();
    Event_Open();
}

CompteurWin& CompteurWin::instance()
{
    // Made on first use; the main window that owns it destroys it with
    // itself, and a window without an owner is never destroyed, since a
    // widget must not outlive the application object at exit.
    static QPointer<CompteurWin> shared;
    if (!shared)
        shared = new CompteurWin;
    return *shared;
}

void CompteurWin::SetOwner(QWidget* owner)
{
    if (owner == parentWidget())
        return;
    const bool shown = isVisible();
    const QPoint place = pos();
    // A Qt::Tool window with a parent widget is a separate window whose
    // transient parent is the parent's window: X11 window managers and
    // Wayland compositors alike keep it above that window.
    setParent(owner, windowFlags());
    if (m_placed)
        move(place);
    setVisible(shown);
}

void CompteurWin::setVisible(bool visible)
{
    // Placed before the first showing makes the window system's window: a
    // position given then is the frame's, which the window manager honours
    // however wide the frame it draws.
    if (visible && !m_placed)
        PlaceFirstTime();
    QWidget::setVisible(visible);
}

void CompteurWin::PlaceFirstTime()
{
    m_placed = true;
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    int top = area.top();
    // The main window covers the screen with its menu bar at its top: the
    // window goes just below the bar so every menu stays reachable.
    if (const auto* main = qobject_cast<const QMainWindow*>(owner)) {
        const QWidget* bar = main->menuWidget();
        if (bar && bar->isVisible())
            top = std::max(top, bar->mapToGlobal(QPoint(0, bar->height())).y());
    }
    // A top-level window's position is its frame's; the frame's width is
    // the window's own until the window system has drawn a frame round it,
    // and the first move once it has pulls the frame back inside.
    const int frameWidth = frameGeometry().width();
    move(area.x() + area.width() - frameWidth, top);
    m_fitFrame = true;
    m_placedTop = top;
}

void CompteurWin::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!m_fitFrame || frameGeometry() == geometry() || !screen())
        return;
    m_fitFrame = false;
    const QRect area = screen()->availableGeometry();
    move(area.x() + area.width() - frameGeometry().width(), m_placedTop);
}

void CompteurWin::Event_Open()
{
    m_lines.ShowTime(0.0, false);
}

void CompteurWin::SetLanguageTexts()
{
    const QString& title = radud().texts().CompteurWin_Title;
    if (!title.isEmpty())
        setWindowTitle(title);
    m_lines.Rewrite();
}

void CompteurWin::StackFrom(std::initializer_list<QWidget*> lines)
{
    m_time->move(m_time->x(), 15);
    int top = m_time->y() + m_time->height() + 5;
    for (QWidget* line : lines) {
        line->move(line->x(), top);
        top = line->y() + line->height();
    }
    setFixedHeight(top + 20);
    KeptWindowSize::LaidOutAnew(*this);
}

void CompteurWin::StackLines()
{
    StackFrom({m_periodic, m_pas, m_condition, m_mousePos});
}

void CompteurWin::StackLinesWithPeriod()
{
    StackFrom({m_periodic, m_periode, m_pas, m_condition, m_mousePos});
}
