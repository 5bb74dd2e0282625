/*
 * A single modal dialog that, each time its window is activated, shows a progress bar and an abort
 * button, starts fetching the page at WebAdress and blinks a waiting label once a second. A
 * fetch's progress moves the bar, and a failed fetch shows its message and clears NoError; a
 * successful fetch changes nothing. The buttons and the abort path set IsOk and hide the window.
 * After fifteen ticks the user is asked whether to keep waiting. The file also holds a version
 * comparison and sets the texts for the current language.
 */
#include "update/UpdateDlg.h"

#include "display/UserMessages.h"
#include "i18n/RadudBasic.h"
#include "update/FeedFetch.h"
#include "update/SparkleModule.h"
#include "update/UpdateGlobals.h"
#include "update/UpdateTexts.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <array>

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QRect& place, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// The first three fields of a version text as numbers.
std::array<double, 3> FirstThreeFields(const QStringList& fields)
{
    return {UpdateGlobals::FieldNumber(fields[0]), UpdateGlobals::FieldNumber(fields[1]),
            UpdateGlobals::FieldNumber(fields[2])};
}

} // namespace

UpdateDlg& UpdateDlg::instance()
{
    // A guarded pointer, so if the dialog is ever deleted the next call makes a new one instead of
    // returning a dangling reference.
    static QPointer<UpdateDlg> shared;
    if (!shared)
        shared = new UpdateDlg();
    return *shared;
}

UpdateDlg::UpdateDlg()
    : QDialog(nullptr)
{
    setObjectName(QStringLiteral("UpdateDlg"));
    Layout();
    // The controls must exist before Event_Open resizes them and SetTexts captions them, so this
    // order is required.
    CreateControls();
    Event_Open();
    SetTexts();
}

void UpdateDlg::Layout()
{
    setWindowTitle(QStringLiteral("Checking update"));
    resize(576, 240);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setModal(true);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void UpdateDlg::CreateControls()
{
    // The page is fetched, never rendered, so there is no viewer in the window.
    m_no = Button(this, "PBNo", QRect(166, 204, 80, 20), QStringLiteral("Non"));
    m_yes = Button(this, "PBYes", QRect(340, 204, 80, 20), QStringLiteral("Oui"));
    m_ok = Button(this, "PBOk", QRect(254, 204, 80, 20), QStringLiteral("Ok"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("STProgramIsUpdate"));
    m_label->setGeometry(20, 171, 536, 20);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextFormat(Qt::PlainText);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgBarURL"));
    m_bar->setGeometry(20, 203, 134, 20);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->hide();
    m_abort = Button(this, "PBAbort", QRect(476, 204, 80, 20), QStringLiteral("Abort"));
    m_abort->hide();
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TimerUpdate"));
    m_timer->setInterval(1000);

    connect(m_no, &QPushButton::clicked, this, &UpdateDlg::PBNo_Action);
    connect(m_yes, &QPushButton::clicked, this, &UpdateDlg::PBYes_Action);
    connect(m_ok, &QPushButton::clicked, this, &UpdateDlg::PBOk_Action);
    connect(m_abort, &QPushButton::clicked, this, &UpdateDlg::PBAbort_Action);
    connect(m_timer, &QTimer::timeout, this, &UpdateDlg::TimerUpdate_Action);
}

void UpdateDlg::Event_Open()
{
    // Before the first language set-up the height is not known yet.
    const int height = radud().PBHeight > 0 ? radud().PBHeight : 20;
    for (QWidget* control : std::initializer_list<QWidget*>{m_abort, m_no, m_ok, m_yes, m_bar})
        control->resize(control->width(), height);
}

bool UpdateDlg::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QDialog::event(e);
}

void UpdateDlg::Event_Activate()
{
    m_bar->setGeometry(20, 14, width() - 40, m_bar->height());
    m_bar->setValue(0);
    m_bar->show();
    // The abort button is centred under the bar: at width 576 with an 80-wide button it sits at x
    // 248, 5 pixels below the bar.
    m_abort->move(static_cast<int>((width() - m_abort->width()) / 2.0), m_bar->y() + m_bar->height() + 5);
    m_abort->show();
    m_label->hide();
    m_label->setText(updateTexts().StrWebPatient);
    NumberOfTry = 0;
    m_timer->start();
    LoadPage();
}

void UpdateDlg::LoadPage()
{
    // Each load gets a new number; callbacks of an earlier load, for example from a previous
    // activation, see another m_load and are dropped.
    const int load = ++m_load;
    QPointer<UpdateDlg> self(this);
    const QString address = WebAdress;
    UpdateSeams::FetchFeed(
        QUrl(address),
        [self, load, address](int percent) {
            if (self && self->m_load == load)
                self->HTMLViewer1_DocumentProgressChanged(address, percent);
        },
        [self, load](const FeedReply& reply) {
            // A fetched page is only read to see that it arrived; a
            // completed load does not end the search.
            if (!self || self->m_load != load || reply.kind == FeedReply::Kind::Ok)
                return;
            // A not-found reply is passed on as 404, any other failure as -1.
            self->HTMLViewer1_Error(reply.kind == FeedReply::Kind::NotFound ? 404 : -1, reply.errorText);
        });
}

void UpdateDlg::TimerUpdate_Action()
{
    ++NumberOfTry;
    // Ticks 1 to 15 each flip the label's visibility. At one-second intervals the question comes
    // on the 16th tick, about 16 seconds after the timer starts, and a Yes starts another such
    // round.
    if (NumberOfTry <= 15) {
        m_label->setVisible(m_label->isHidden());
        return;
    }
    m_timer->stop();
    const UpdateTexts& texts = updateTexts();
    const int answer = userMessages().question(
        radud().texts().Warning + QStringLiteral(" !"),
        texts.StrTheSearch + u'\n' + WebAdress + u'\n' + texts.StrNotASuccess);
    if (answer == radud().YesPressed) {
        NumberOfTry = 0;
        m_timer->start();
        return;
    }
    DoAbort();
}

void UpdateDlg::HTMLViewer1_DocumentProgressChanged(const QString&, int progress)
{
    // Negative progress is ignored, and larger values are capped at 100, the bar's maximum.
    if (progress < 0)
        return;
    m_bar->setValue(qMin(progress, 100));
    m_bar->repaint();
}

void UpdateDlg::HTMLViewer1_Error(int, const QString& message)
{
    userMessages().message(message);
    NoError = false;
}

void UpdateDlg::PBYes_Action()
{
    IsOk = true;
    m_timer->stop();
    hide();
}

void UpdateDlg::PBNo_Action()
{
    IsOk = false;
    m_timer->stop();
    hide();
}

void UpdateDlg::PBOk_Action()
{
    PBNo_Action();
}

void UpdateDlg::PBAbort_Action()
{
    DoAbort();
}

void UpdateDlg::DoAbort()
{
    IsOk = false;
    m_timer->stop();
    hide();
}

void UpdateDlg::SetTexts()
{
    const UpdateTexts* texts = updateTextsFor(radud().Langage);
    // With no texts for the current language, the captions stay as they were.
    if (!texts)
        return;
    setWindowTitle(texts->UpdateDlg_Title);
    m_ok->setText(texts->UpdateDlg_PBOk);
    m_yes->setText(texts->UpdateDlg_PBYes);
    m_no->setText(texts->UpdateDlg_PBNo);
    m_abort->setText(texts->UpdateDlg_PBAbort);
}

bool UpdateDlg::IsVersionLessThan(const QString& a, const QString& b)
{
    const QStringList fieldsA = a.split(u'.');
    const QStringList fieldsB = b.split(u'.');
    if (qMin(fieldsA.size(), fieldsB.size()) == 3)
        return FirstThreeFields(fieldsA) < FirstThreeFields(fieldsB);

    // The message is shown at most once while MsgAlreadyPublished stays set; either way
    // AfficheSiUpToDate is cleared and the answer is false.
    if (!MsgAlreadyPublished) {
        const UpdateTexts& texts = updateTexts();
        if (b.contains(QStringLiteral("Not Found")))
            userMessages().message(texts.StrDescriptionFile + u'\n' + texts.StrWasNotFound);
        else
            userMessages().message(texts.StrVersionNumbers + u' ' + a + texts.StrOr + u'"' + b + u'"'
                                   + texts.StrBadFormat);
        MsgAlreadyPublished = true;
    }
    SparkleModule::instance().AfficheSiUpToDate = false;
    return false;
}

void UpdateDlg::CheckVersion()
{
    UpdateGlobals::CheckClassVersion(QStringLiteral("UpdateDlg version: ("), QStringLiteral("2.0.3"),
                                     QStringLiteral("2.0.3"));
}
