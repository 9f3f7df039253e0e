/*
 * Starts Qt, owns the QML engine and the window, and drives the game's frames from its own loop
 * instead of Qt's. Run repeats StepInRealTime, which waits for the frame's time, lets Step deliver
 * events and run the scene, and then decides whether to draw. The constructor points `stage` at
 * the objects it has built and the destructor clears it; the Stage functions reach Qt through that
 * pointer. Qt must be up before the window is made, and the scene must be cleared before the
 * window goes.
 */
#include "engine/host/Host.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QSurfaceFormat>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/base/Log.h"
#include "engine/host/qt/GameWindow.h"
#include "engine/host/qt/Stage.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/Content.h"

namespace clank {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(1s) / Time::kFramesPerSecond;
// After a longer stall the game goes on from where it was, rather than racing to catch up.
constexpr auto kLongestCatchUp = 250ms;
constexpr auto kLongestWaitForWindow = 5s;
// Once the player has left the game alone this long, at most every sixth frame is drawn, unless something asks for all.
constexpr std::int64_t kFramesUntilCalm = 5 * Time::kFramesPerSecond;
constexpr std::int64_t kCalmFramesPerDrawing = 6;
constexpr QSize kSmallestWindow{640, 360};
constexpr std::string_view kIcon = "desktop/clankfray.svg";

struct StageObjects {
  QQmlEngine qml{nullptr};
  GameWindow window;
};

// Points into the Host's Parts and owns nothing. It is null outside the Host's life, and also
// while Qt is starting, which LogQtMessage relies on.
StageObjects* stage = nullptr;
bool hasWindow = false;
// A signal handler may do little more than write a flag of this type, so Step does the actual
// quitting.
volatile std::sig_atomic_t wasSignalled = 0;

StageObjects& TheStage() {
  if (!stage) throw std::logic_error("Screens and the 3D view need a Host");
  return *stage;
}

[[noreturn]] void ExitWithoutDisplay() {
  std::fputs("There is no display to open a window on. Start the game from a desktop session.\n", stderr);
  std::_Exit(EXIT_FAILURE);
}

// A fatal message before `stage` is set means that Qt failed to start, which for a windowed game
// is taken as having no display.
void LogQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type == QtFatalMsg && !stage && hasWindow) ExitWithoutDisplay();  // Qt would abort.
  const bool isFault = type == QtCriticalMsg || type == QtFatalMsg;
  Log::Write(isFault                ? ELogLevel::Error
             : type == QtWarningMsg ? ELogLevel::Warning
                                    : ELogLevel::Info,
             message.toStdString());
}

// The order matters: the message handler and the environment must be in place before
// QGuiApplication is constructed, since it picks its platform and may fail there.
std::unique_ptr<QGuiApplication> StartQt(const HostOptions& options) {
  hasWindow = options.window;
  qInstallMessageHandler(LogQtMessage);
  if (!options.window) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    ExitWithoutDisplay();
  }
  qputenv("QSG_RENDER_LOOP", "basic");  // Drawing stays on this thread, so it never sees half a frame.

  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(8);
  QSurfaceFormat::setDefaultFormat(format);

  // QGuiApplication keeps references to the count and the arguments, so they must outlive it.
  static char name[] = "clankfray";
  static char* arguments[] = {name, nullptr};
  static int argumentCount = 1;
  auto application = std::make_unique<QGuiApplication>(argumentCount, arguments);
  std::setlocale(LC_NUMERIC, "C");  // Qt has just taken the user's.
  return application;
}

void PumpEvents() {
  QCoreApplication::processEvents();
  // Outside a running Qt event loop, processEvents leaves deleteLater() requests waiting, so they
  // are delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class Condition>
void PumpEventsUntil(Condition isMet) {
  // Gives up silently at the deadline, so callers must cope with a condition that was never met.
  const QDeadlineTimer deadline(kLongestWaitForWindow);
  for (PumpEvents(); !isMet() && !deadline.hasExpired(); PumpEvents()) std::this_thread::sleep_for(1ms);
}

bool OpenOnDesktop(const std::string& url) {
  if (QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) return true;
  Log::Warning("The desktop could not open a link");
  return false;
}

}  // namespace

// Members are destroyed in reverse order, so the window goes before the QML engine, and both go
// before the application they need.
struct Host::Parts {
  std::unique_ptr<QGuiApplication> application;
  StageObjects objects;
  // Starts at the clock's epoch, so the first step normally finds itself far behind, does not
  // wait, and begins the schedule from now.
  SteadyClock::time_point nextFrame;
  SteadyClock::time_point lastDrawn;
  std::int64_t framesSinceDrawn = 0;
};

namespace {

bool IsCalm() {
  return !Application::WantsEveryFrameDrawn() && Time::FrameCount() - Input::LastEventFrame() > kFramesUntilCalm;
}

}  // namespace

Host::Host(const HostOptions& options) : m_Parts(new Parts{StartQt(options)}) {
  // Must be set before Resize, which finds the window through it.
  stage = &m_Parts->objects;
  stage->qml.setOutputWarningsToStandardError(false);
  QObject::connect(&stage->qml, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) Log::Error("{}", warning.toString().toStdString());
  });

  GameWindow& window = stage->window;
  Resize(options.width, options.height);
  if (!options.window) return;

  Application::SetUrlOpener(OpenOnDesktop);
  window.setTitle(QString::fromStdString(options.title));
  if (Content::Exists(kIcon)) window.setIcon(QIcon(QString::fromStdString(Content::Locate(kIcon))));
  // A window asked for at 320 by 200 gets that as its minimum too, as the usual minimum would
  // force it larger.
  window.setMinimumSize(kSmallestWindow.boundedTo(window.size()));
  window.setVisibility(options.fullscreen ? QWindow::FullScreen : QWindow::Windowed);
  PumpEventsUntil([&] { return window.isExposed(); });
}

Host::~Host() {
  // The scene goes while `stage` still works, and the pump then carries out the deletions it left
  // behind. Only after that can the Qt objects go.
  Scene::Clear();
  PumpEvents();
  Application::SetUrlOpener(nullptr);
  m_Parts.reset();
  stage = nullptr;
  hasWindow = false;
}

bool Host::HasWindow() {
  return hasWindow;
}

void Host::Run() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { wasSignalled = 1; });

  while (!Application::HasQuit()) {
    StepInRealTime();
    // The loop keeps stepping while the window is put away, as Step must still deliver the event
    // that brings it back.
    const bool isPutAway = stage->window.visibility() == QWindow::Minimized ||
                           QGuiApplication::applicationState() == Qt::ApplicationSuspended;
    Application::SetPaused(isPutAway);
  }
}

void Host::StepInRealTime() {
  SteadyClock::time_point& nextFrame = m_Parts->nextFrame;
  std::this_thread::sleep_until(nextFrame);
  // Shorter delays keep the old schedule: at 60 frames a second, a 100 ms delay is followed by
  // about six steps without a wait.
  if (SteadyClock::now() - nextFrame > kLongestCatchUp) nextFrame = SteadyClock::now();
  nextFrame += kFrame;
  Step();

  const auto now = SteadyClock::now();
  const bool hasCaughtUp = now < nextFrame;
  // While behind, drawing is skipped to give the time to steps, but a machine that never catches
  // up still gets a picture about every 250 ms.
  if (Application::HasQuit() || (!hasCaughtUp && now - m_Parts->lastDrawn < kLongestCatchUp)) return;
  // The count returns to zero only after a real drawing. After a still spell it is already past
  // the limit, so the first change is drawn without delay.
  if (++m_Parts->framesSinceDrawn < kCalmFramesPerDrawing && IsCalm()) return;
  GameWindow& window = stage->window;
  if (!hasWindow || !window.isExposed()) return;
  // Qt asks for a drawing only once something shown has changed or moved, and what this frame changes reaches Qt now:
  // it is drawn here or at the next frame that may draw. A still picture costs nothing.
  Scene::Draw();
  if (!window.HasChanged()) return;
  window.DrawNow();
  m_Parts->framesSinceDrawn = 0;
  m_Parts->lastDrawn = SteadyClock::now();
}

void Host::Step() {
  PumpEvents();
  // Comes after the events, which may have closed the window, and before the frame, which still
  // runs once after the quit.
  if (wasSignalled || stage->window.WasClosed()) Application::QuitNow();
  Scene::RunFrame();
}

void Host::Draw() {
  GameWindow& window = stage->window;
  if (!hasWindow || !window.isExposed()) return;
  Scene::Draw();
  window.update();
  window.DrawNow();
}

std::int64_t Host::FramesDrawn() {
  return stage ? stage->window.FramesDrawn() : 0;
}

void Host::Screenshot(const std::string& path) {
  if (!hasWindow) throw std::runtime_error("A screenshot needs a window");
  // Brings the picture up to date first, as the last frame may have gone undrawn.
  Draw();
  if (!stage->window.grabWindow().save(QString::fromStdString(path), "PNG")) {
    throw std::runtime_error("Could not write " + path);
  }
}

void Host::Resize(int width, int height) {
  GameWindow& window = stage->window;
  window.resize(width, height);
  // The window system applies a new size later and may refuse it. The canvas is then fitted to
  // whatever size the window has.
  if (window.isVisible()) PumpEventsUntil([&] { return window.size() == QSize(width, height); });
  window.FitCanvas();
}

bool Stage::Exists() {
  return stage != nullptr;
}

QQmlEngine& Stage::Qml() {
  return TheStage().qml;
}

QQuickWindow& Stage::Window() {
  return TheStage().window;
}

QQuickItem& Stage::WorldLayer() {
  return TheStage().window.WorldLayer();
}

QQuickItem& Stage::ScreenLayer() {
  return TheStage().window.ScreenLayer();
}

}  // namespace clank
