// Fuzz entry for the form-description reader: the input is the text of a description. Any
// input gives a form or a clear error: on EFormError (or an error of a component's own) the
// form holds nothing the read created; a form that was read has no component left loading and
// writes out to a description that reads back without error.

#include <DecorLabel/components/ComponentClasses.h>
#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Shell.h>
#include <DecorLabel/platform/forms/ClassRegistry.h>
#include <DecorLabel/platform/forms/FormDescription.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_check.h"

using namespace decor;
using namespace decor::platform;
using decor::fuzz::Check;

namespace {

// Handlers of every event type the registered classes have, under the names the seeds use.
const THandlerTable& Handlers() {
  static const THandlerTable Table = [] {
    THandlerTable T;
    const TControl::TNotifyEvent Notify = [](TObject*) {};
    for (const char* Name : {"FormCreate", "Click", "Change"}) T.Add(Name, Notify);
    T.Add("AnchorClick", TDecorLabel::TAnchorClickEvent([](TObject*, const std::string&) {}));
    T.Add("GetParameter", TDecorLabel::TGetParameter([](TObject*, std::string&) {}));
    T.Add("MouseDown", TControl::TMouseEvent([](TObject*, TMouseButton, TShiftState, int, int) {}));
    T.Add("MouseMove", TControl::TMouseMoveEvent([](TObject*, TShiftState, int, int) {}));
    return T;
  }();
  return Table;
}

void StartOnce() {
  static bool Started = false;
  if (Started) return;
  Started = true;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!Application.Initialized()) Application.Initialize();
  Application.OnException = [](const std::exception& E) { Check(false, E.what()); };
  SetShellOpener([](const std::string&) { return true; });
  RegisterComponentClasses();
  std::atexit([] { Application.Finalize(); });
}

bool Empty(const TForm& Form) { return Form.ComponentCount() == 0 && Form.ControlCount() == 0; }

// Reads, checks and frees one form; the caller then lets the application handle what the
// forms left for its event loop, as a running program would.
void ReadAndCheck(const std::string& Text) {
  TForm Form(nullptr);
  // Caption warnings point into the text: a line it has, a column within that line.
  TFormReadOptions Options;
  const auto Lines = static_cast<int>(std::count(Text.begin(), Text.end(), '\n')) + 1;
  Options.OnWarning = [&](const TFormWarning& W) {
    Check(W.FileName == "fuzz.yaml" && !W.What.empty(), "a warning without its file or message");
    Check(W.Line >= 1 && W.Line <= Lines && W.Column >= 1 && static_cast<std::size_t>(W.Column) <= Text.size() + 1,
          "a warning outside the text");
  };
  try {
    ReadForm(Form, "TFuzzForm", Text, "fuzz.yaml", Handlers(), Options);
  } catch (const EFormError& E) {
    Check(!E.Message().empty(), "an error without a message");
    Check(E.Message().rfind("fuzz.yaml:", 0) == 0, "an error that does not name the file");
    Check(Empty(Form), "a failed read left components behind");
    return;
  } catch (const Exception&) {
    // A component's own error from Loaded or OnCreate passes through unchanged.
    Check(Empty(Form), "a failed read left components behind");
    return;
  }
  for (int I = 0; I < Form.ComponentCount(); ++I)
    Check(!Form.Components(I)->ComponentState().Contains(csLoading), "a component left loading");

  std::string Written;
  try {
    Written = WriteForm(Form, "TFuzzForm");
  } catch (const EFormError&) {
    return;  // something a description cannot express (e.g. a class written in code)
  }
  // The geometry written is the laid-out one, which automatic sizing and alignment may lay out
  // again otherwise; reading it back must still succeed.
  TForm Again(nullptr);
  try {
    ReadForm(Again, "TFuzzForm", Written, "written.yaml", Handlers());
  } catch (const Exception& E) {
    std::fprintf(stderr, "%s\n--- written:\n%s\n", E.what(), Written.c_str());
    Check(false, "a written form does not read back");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  StartOnce();
  ReadAndCheck(std::string(reinterpret_cast<const char*>(Data), Size));
  ProcessEvents();
  return 0;
}
