#pragma once
// TApplication: starts the windowing system, owns the forms and runs the message loop.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Component.h>
#include <DecorLabel/platform/core/Types.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace decor::platform {

class TForm;

// The program's application: see the file's description; the one instance is Application.
class DECORLABEL_PLATFORM_EXPORT TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // Starts the windowing system; call once before any control is created.
  void Initialize();
  void Initialize(int& Argc, char** Argv);
  bool Initialized() const;
  // Frees every form and shuts the windowing system down; call once after Run, before the
  // program returns from main. Controls that still exist then (a form on main's stack) keep
  // the windowing system up for their destructors, until the process ends.
  void Finalize();
  // Finalize has run (and Initialize not again since).
  bool Finalized() const;

  // Builds a form owned by the application; the first one becomes the main form.
  template <class TFormClass>
  void CreateForm(TFormClass*& Reference) {
    Reference = new TFormClass(this);
    FormCreated(Reference);
  }
  TForm* MainForm() const;

  // Shows the main form and runs the message loop until it is closed or Terminate is called;
  // SIGTERM and SIGINT end it as Terminate does.
  void Run();
  // Asks the message loop to end; Terminated is true from then on.
  void Terminate();
  bool Terminated() const;
  // Forgets an earlier Terminate, so that the message loop can run again.
  void CancelTerminate();
  // Handles pending events (painting, input) and returns.
  void ProcessMessages();

  // Full file name of the running program.
  static std::string ExeName();
  // The window that owns shell requests; 0 before the main form exists.
  THandle Handle() const;

  // Whether system colours (clBtnFace, clWindowText, clHighlight, ...) come from the desktop's
  // current palette, dark ones included, and follow it when it changes; off by default: one
  // built-in light scheme, the same on every machine. May be set before Initialize.
  bool UseDesktopColors() const;
  void SetUseDesktopColors(bool Value);

  // How text of ours is drawn (Canvas.h): trDesktop, the default, follows the desktop's font
  // settings (antialiasing, hinting, subpixel order) as Qt's own widgets do; trClassic keeps
  // aliased, fully hinted text whose pixels are exactly the font colour. Best set before any
  // form is created: controls take a new mode when their font is set next.
  TTextRendering TextRendering() const { return platform::TextRendering(); }
  void SetTextRendering(TTextRendering Value) { platform::SetTextRendering(Value); }

  // Whether the windowing toolkit's own messages (font, platform and session notices) reach
  // standard error; on by default. A command-line tool turns them off to keep its output its
  // own. May be set before Initialize.
  bool ToolkitMessages() const;
  void SetToolkitMessages(bool Value);

  // What Initialize does when the windowing system cannot start (an unknown platform, no
  // display to connect to): by default the toolkit's message and an abort. A handler set here
  // is called instead with the toolkit's reason and ends the program itself (a command-line
  // tool prints the reason and exits); the abort follows if it returns. Set before Initialize.
  void SetStartFailureHandler(std::function<void(const std::string& Reason)> Handler);

  // Default handling of an exception that escaped an event handler: OnException when
  // assigned, otherwise a message box with the exception's message. The application carries on.
  void HandleException(const std::exception& E);
  std::function<void(const std::exception& E)> OnException;

 private:
  // The first form created becomes the main form.
  void FormCreated(TForm* Form);

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

// The program's application.
extern DECORLABEL_PLATFORM_EXPORT TApplication Application;

}  // namespace decor::platform
