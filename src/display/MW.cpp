#include "display/MW.h"

#include "display/CompteurWin.h"
#include "display/FramePacedCall.h"
#include "display/RepaintPacer.h"
#include "i18n/RadudBasic.h"

#include <QCloseEvent>
#include <QEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {
// The window that MW::instance() answers: the first one made, whether the
// program made it itself or instance() did.
MW* g_sharedWindow = nullptr;

const AppSettings& FreshSettings()
{
    static const AppSettings fresh;
    return fresh;
}
}

MW::MW(QWidget* parent)
    : QMainWindow(parent)
    , Run(runState())
    , m_settings(&FreshSettings())
{
    if (!g_sharedWindow)
        g_sharedWindow = this;
    setWindowTitle(QStringLiteral("MyScreen"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(600, 450);

    m_win = new SkySurface(this);
    m_win->setObjectName(QStringLiteral("Win"));
    setCentralWidget(m_win);
    m_win->SetEventHandler(this);
    RepaintPacer::Pace(*this);

    m_stepShow = new FramePacedCall([this] { ShowHeldStep(); }, this);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(1);
    m_timer->setSingleShot(false);
    connect(m_timer, &QTimer::timeout, this, &MW::Timer1_Action);

    // The time window belongs to the program's main window, which keeps it
    // above itself on every desktop.
    if (g_sharedWindow == this)
        CompteurWin::instance().SetOwner(this);

    Event_Open();
}

MW::~MW()
{
    if (g_sharedWindow == this)
        g_sharedWindow = nullptr;
    // The sprites go with the surface; the records must not reach for them.
    m_win->SetEventHandler(nullptr);
    Planet.clear();
}

MW& MW::instance()
{
    // Made on first use when the program has not made its window yet, and
    // then kept for the whole run.
    if (!g_sharedWindow)
        new MW;
    return *g_sharedWindow;
}

MW* MW::existingInstance()
{
    return g_sharedWindow;
}

std::int32_t MW::Left() const
{
    return m_win->mapToGlobal(QPoint(0, 0)).x();
}

std::int32_t MW::Top() const
{
    return m_win->mapToGlobal(QPoint(0, 0)).y();
}

void MW::Event_Open()
{
    radud().CalculConditionsHaveChanged = false;
}

void MW::Event_Moved()
{
    for (TPlanet& body : Planet) {
        if (!body.PixShape)
            continue;
        PlaceSprite(static_cast<std::int32_t>(&body - Planet.data()));
        body.LastPos.Set(body.Pos);
    }
}

bool MW::Event_CancelClose(bool)
{
    bool keepOpen = false;
    emit closeRequested(&keepOpen);
    return keepOpen;
}

void MW::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MW::DoResize()
{
    SetSkyPicture();
}

void MW::Win_Resized()
{
    DoResize();
}

void MW::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    Event_Moved();
}

void MW::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        DoResize();
}

bool MW::event(QEvent* event)
{
    // The window is about to paint: the sprites go to the latest step's
    // places first, so they never lag behind the trajectories drawn.
    if (event->type() == QEvent::UpdateRequest)
        m_stepShow->CallPending();
    return QMainWindow::event(event);
}

void MW::Timer1_Action()
{
    if (!Run.TimerMayGo || StepInFlight)
        return;
    StepInFlight = true;
    Avance();
    StepInFlight = false;
}
