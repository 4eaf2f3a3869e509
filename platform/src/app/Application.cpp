#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/forms/Form.h>

#include "AccessibilityPrivate.h"
#include "BitmapPrivate.h"
#include "ControlPrivate.h"
#include "DesktopColors.h"
#include "EndSignals.h"
#include "FormWidget.h"

#include <DecorLabel/platform/graphics/Bitmap.h>

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

namespace decor::platform {

TApplication Application;

struct TApplication::Impl {
  TForm* FMainForm = nullptr;
  bool FTerminated = false;
  bool FRunning = false;  // inside Run's message loop
  bool FUseDesktopColors = false;
  bool FFinalized = false;
  bool FToolkitMessages = true;
  std::function<void(const std::string& Reason)> OnStartFailure;
  std::unique_ptr<QApplication> App;
  int Argc = 1;
  std::string Arg0 = "DecorLabel";
  char* Argv[2] = {nullptr, nullptr};
};

TApplication::TApplication() : TComponent(nullptr), FImpl(std::make_unique<Impl>()) {}

TApplication::~TApplication() {
  // Without Finalize (main returned early, or std::exit), Qt's own globals may already be gone
  // at this point: leave the windowing system and the forms, whose destructors need it, to the
  // ending process rather than tear them down half-way.
  if (FImpl->App) {
    static_cast<void>(FImpl->App.release());
    AbandonComponents();
    return;
  }
  DestroyComponents();
}

void TApplication::Finalize() {
  // Forms and their widgets must go while the windowing system is still up, together with
  // the widgets of controls freed by handlers (queued for deletion).
  DestroyComponents();
  FImpl->FMainForm = nullptr;
  EnableDesktopColors(false);
  if (FImpl->App) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FImpl->FFinalized = true;
  // A control that outlives Finalize (a form on main's stack, freed after it) still needs the
  // windowing system to free its window: it is left to the ending process then.
  if (ControlAccess::AnyAlive()) {
    static_cast<void>(FImpl->App.release());
    return;
  }
  FImpl->App.reset();
}

namespace {

// The toolkit's messages while it starts, and where its failure to start goes; the toolkit
// reports that failure as a fatal message, whose handler must not return.
struct TStartWatch {
  QtMessageHandler Previous = nullptr;
  std::string Notices;  // each message so far on a line: the reason the start failed
  const std::function<void(const std::string& Reason)>* OnFailure = nullptr;
};
TStartWatch* StartWatch = nullptr;

void WatchStart(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (Type == QtFatalMsg && *StartWatch->OnFailure)
    (*StartWatch->OnFailure)(StartWatch->Notices + Text.toStdString());
  StartWatch->Notices += Text.toStdString() + '\n';
  StartWatch->Previous(Type, Context, Text);
}

}  // namespace

void TApplication::Initialize() {
  if (QApplication::instance()) return;
  FImpl->Argv[0] = FImpl->Arg0.data();
  Initialize(FImpl->Argc, FImpl->Argv);
}

void TApplication::Initialize(int& Argc, char** Argv) {
  if (QApplication::instance()) return;
  FImpl->FFinalized = false;
  // Sizes are pixels, the same on every screen.
  if (!std::getenv("QT_ENABLE_HIGHDPI_SCALING")) setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);
  TStartWatch Watch{qInstallMessageHandler(WatchStart), {}, &FImpl->OnStartFailure};
  StartWatch = &Watch;
  FImpl->App = std::make_unique<QApplication>(Argc, Argv);
  qInstallMessageHandler(Watch.Previous);
  StartWatch = nullptr;
  // The message loop ends when the main form closes, not when the last window does.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallAccessibility();
  EnableDesktopColors(FImpl->FUseDesktopColors);
}

void TApplication::SetUseDesktopColors(bool Value) {
  FImpl->FUseDesktopColors = Value;
  EnableDesktopColors(Value);
}

void TApplication::SetToolkitMessages(bool Value) {
  FImpl->FToolkitMessages = Value;
  const QtMessageHandler Silent = [](QtMsgType, const QMessageLogContext&, const QString&) {};
  qInstallMessageHandler(Value ? nullptr : Silent);
}

void TApplication::SetStartFailureHandler(std::function<void(const std::string& Reason)> Handler) {
  FImpl->OnStartFailure = std::move(Handler);
}

bool TApplication::Initialized() const { return QApplication::instance() != nullptr; }

namespace {

// A program that has a MAINICON bitmap resource shows it on every window (title bar and task
// bar), its lower-left pixel's colour transparent; without one the desktop's default applies.
void ApplyProgramIcon() {
  TBitmap Icon;
  try {
    Icon.LoadFromResourceName("MAINICON");
  } catch (const EResNotFound&) {
    return;
  }
  QApplication::setWindowIcon(QIcon(TransparentPixmap(Icon)));
}

}  // namespace

void TApplication::Run() {
  if (!FImpl->FMainForm || FImpl->FTerminated) return;
  ApplyProgramIcon();
  FImpl->FMainForm->Show();
  if (FImpl->FTerminated) return;
  FImpl->FRunning = true;
  {
    const TEndSignalScope EndOnSignals;
    QApplication::exec();
  }
  FImpl->FRunning = false;
}

void TApplication::Terminate() {
  FImpl->FTerminated = true;
  // Qt's exit outside its main loop would stop every later event loop before it starts, modal
  // forms' included, even after CancelTerminate: without Run, the modal loops end one by one.
  if (FImpl->FRunning)
    QCoreApplication::exit(0);
  else
    QuitModalLoops();
}

void TApplication::CancelTerminate() { FImpl->FTerminated = false; }

void TApplication::ProcessMessages() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::string TApplication::ExeName() {
  std::error_code Error;
  const auto Path = std::filesystem::read_symlink("/proc/self/exe", Error);
  return Error ? std::string() : Path.string();
}

THandle TApplication::Handle() const {
  return FImpl->FMainForm ? reinterpret_cast<THandle>(ControlAccess::Widget(*FImpl->FMainForm)) : 0;
}

void TApplication::HandleException(const std::exception& E) {
  if (OnException) {
    OnException(E);
    return;
  }
  const auto* Ex = dynamic_cast<const Exception*>(&E);
  const std::string Message = Ex ? Ex->Message() : std::string(E.what());
  if (!QApplication::instance()) {
    std::cerr << Message << '\n';
    return;
  }
  QMessageBox Box(QMessageBox::Critical, QString(), QString::fromStdString(Message),
                  QMessageBox::Ok);
  Box.setTextFormat(Qt::PlainText);
  Box.exec();
}

bool TApplication::Finalized() const { return FImpl->FFinalized; }
TForm* TApplication::MainForm() const { return FImpl->FMainForm; }
bool TApplication::Terminated() const { return FImpl->FTerminated; }
bool TApplication::UseDesktopColors() const { return FImpl->FUseDesktopColors; }
bool TApplication::ToolkitMessages() const { return FImpl->FToolkitMessages; }

void TApplication::FormCreated(TForm* Form) {
  if (!FImpl->FMainForm) FImpl->FMainForm = Form;
}

}  // namespace decor::platform
