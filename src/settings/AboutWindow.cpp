/*
 * Builds the About dialog once at fixed design positions, then keeps its texts and layout current.
 * The constructor makes the controls and reads the system lines once. SetLanguageTexts follows
 * languageChanged for the mail lines. Init refills the other texts, applies AboutDlg's visibility
 * flags and restacks the lower controls; it runs at construction and on every window activation.
 */
#include "settings/AboutWindow.h"

#include "app/App.h"
#include "app/ShellSeams.h"
#include "display/BundlePictures.h"
#include "i18n/RadudBasic.h"
#include "settings/AboutDlg.h"
#include "settings/DialogControls.h"
#include "settings/LinkLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QUrl>

namespace {

// The fixed width in pixels; Init keeps it while recomputing the height.
constexpr int kWidth = 342;
const QColor kLinkBlue(0, 0, 255);
const QColor kAboutGreen(203, 252, 234);

// A link label at its design rectangle, centred, text size 11, in blue; the caller sets its text.
LinkLabel* MakeLink(QWidget* parent, const char* name, const QRect& design)
{
    auto* link = new LinkLabel(parent);
    PlaceControl(link, name, design);
    link->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    SetTextSize(link, 11);
    SetTextColour(link, kLinkBlue);
    return link;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setModal(true);
    setFixedSize(kWidth, 527);

    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    PlaceControl(m_ok, "PBOk", QRect(131, 487, 80, 20));
    SetTextSize(m_ok, 11);
    m_ok->setDefault(true);
    m_copyright = MakeCentredLabel(this, "STCopyright", QRect(20, 200, 302, 20), 11);
    m_version = MakeCentredLabel(this, "STVersion", QRect(20, 178, 302, 20), 11);
    m_localIP = MakeCentredLabel(this, "STLocalIP", QRect(20, 155, 302, 20), 11);
    m_icon = new QLabel(this);
    PlaceControl(m_icon, "ImageWell1", QRect(107, 15, 128, 128));
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setPixmap(QPixmap::fromImage(Icon128()));
    m_update = MakeCentredLabel(this, "STUpdate", QRect(41, 335, 260, 20), 11);
    m_url = MakeLink(this, "STURL", QRect(41, 357, 260, 20));
    // The link's shown text is fixed; its target is read from texts() at each press, so a language
    // switch needs no new connection.
    m_url->setText(QStringLiteral("Vantorelle"));
    m_about = new QPlainTextEdit(this);
    PlaceControl(m_about, "EFAbout", QRect(20, 234, 302, 89));
    SetTextSize(m_about, 11);
    // The vertical bar always shows and lines wrap at the widget's width, so long text scrolls
    // only vertically.
    m_about->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_about->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_about->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_about->setTabChangesFocus(true);
    QPalette green = m_about->palette();
    green.setColor(QPalette::Base, kAboutGreen);
    green.setColor(QPalette::Text, Qt::black);
    m_about->setPalette(green);
    m_emailTo = MakeCentredLabel(this, "STemailTo", QRect(20, 376, 302, 20), 11);
    m_mailName = MakeLink(this, "STmailName", QRect(41, 395, 260, 20));
    m_system = MakeCentredLabel(this, "STSystem", QRect(28, 419, 294, 20), 12);
    m_systemName = MakeCentredLabel(this, "STSystemName", QRect(20, 440, 302, 20), 12);

    // The system lines are read once; the rest follows each showing.
    QString kernel = QSysInfo::kernelType();
    // Capitalises the kernel type's first letter, "linux" giving "Linux"; an empty type stays
    // empty.
    if (!kernel.isEmpty())
        kernel[0] = kernel[0].toUpper();
    m_system->setText(kernel + QLatin1Char(' ') + QSysInfo::kernelVersion());
    m_systemName->setText(QSysInfo::prettyProductName());

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_url, &LinkLabel::pressed, this,
            [] { ShellSeams::OpenUrl(QUrl(radud().texts().VantorelleSiteURL)); });
    connect(m_mailName, &LinkLabel::pressed, this,
            [] { ShellSeams::OpenUrl(QUrl(radud().texts().VantorelleSiteMail)); });
    // Keeps the mail lines in step with the language even while the box is hidden.
    connect(&radud(), &RadudBasic::languageChanged, this, &AboutWindow::SetLanguageTexts);
    SetLanguageTexts();
    Init();
}

QString AboutWindow::LongVersion()
{
    // The application version and the build number, e.g. "3.1 (Build 42)".
    return QCoreApplication::applicationVersion()
        + QStringLiteral(" (Build %1)").arg(ORBIVELLE_BUILD_NUMBER);
}

void AboutWindow::SetLanguageTexts()
{
    const InterfaceTexts& texts = radud().texts();
    m_mailName->setText(texts.AboutDlg_STmailName);
    m_emailTo->setText(texts.AboutDlg_STemailTo);
}

void AboutWindow::Init()
{
    const InterfaceTexts& texts = radud().texts();
    m_copyright->setText(texts.STCopyrightText);
    setWindowTitle(texts.AboutDlgTitle + QStringLiteral("Orbivelle") + QStringLiteral("..."));
    m_version->setText(texts.STVersionText + LongVersion());
    // The address is read from App at each Init, so the box shows the one current when it is
    // activated.
    m_localIP->setText(texts.STLocalIPText + QLatin1Char(':') + App::instance().IPAdress);
    m_update->setText(texts.STUpdateText);
    m_about->setPlainText(texts.AboutStr);
    // Takes the push-button height that SetLangage sets.
    m_ok->setFixedHeight(radud().PBHeight);

    const AboutDlg& seam = AboutDlg::instance();
    m_url->setVisible(seam.STURLVisible);
    m_update->setVisible(seam.STUpdateVisible);
    // The mail lines always show and stay enabled, whatever the network flags.
    m_emailTo->setVisible(true);
    m_emailTo->setEnabled(true);
    m_mailName->setVisible(true);
    m_mailName->setEnabled(true);

    // The chain hangs from the site line whether it shows or not, so the
    // mail lines keep their places offline.
    m_emailTo->move(m_emailTo->x(), m_url->y() + 20);
    m_mailName->move(m_mailName->x(), m_emailTo->y() + 18);
    // Example: with the site link at y 357 and 20-pixel rows, the mail label goes to 377, its link
    // to 395, the system line to 420, its name to 445, OK to 477 and the height to 517.
    m_system->move(m_system->x(), m_mailName->y() + m_mailName->height() + 5);
    m_systemName->move(m_systemName->x(), m_system->y() + m_system->height() + 5);
    m_ok->move(m_ok->x(), m_systemName->y() + 32);
    setFixedSize(kWidth, m_ok->y() + m_ok->height() + 20);
}

bool AboutWindow::event(QEvent* event)
{
    // Activation, not only the first showing, refreshes the box, so coming back to it after a
    // language or connection change updates it.
    if (event->type() == QEvent::WindowActivate)
        Init();
    return QDialog::event(event);
}
