#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/platform/Application.h>
#include <DecorLabel/platform/Colors.h>
#include <DecorLabel/platform/Shell.h>

namespace decor {

using namespace platform;

TURLLabel::TURLLabel(TComponent* AOwner) : TLabel(AOwner) {
  Font().SetColor(clHighlight);
  Font().SetStyle(TFontStyles{fsUnderline});
  SetCursor(crHandPoint);
}

void TURLLabel::Loaded() {
  TLabel::Loaded();
  FWasLoaded = true;
  FSavedColor = Font().Color();
  if (ComponentState().Contains(csDesigning)) return;
  if (!Hint().empty()) return;
  SetHint(FURLCommand);
}

void TURLLabel::SetURLCommand(const std::string& Value) {
  if (ComponentState().Contains(csLoading)) {
    FURLCommand = Value;
    return;
  }
  if (Hint() == FURLCommand) SetHint(Value);
  FURLCommand = Value;
}

void TURLLabel::MouseEnter() {
  // A label built in code was never loaded: it remembers the colour it has when the pointer
  // arrives, so that leaving gives back the colour its user chose rather than black.
  if (!FWasLoaded && Font().Color() != clHotLight) FSavedColor = Font().Color();
  Font().SetColor(clHotLight);
}

void TURLLabel::MouseLeave() { Font().SetColor(FSavedColor); }

void TURLLabel::Click() {
  const TComponentGuard Alive(this);
  TLabel::Click();
  // A label freed by its OnClick opens nothing.
  if (Alive.Alive() && !FURLCommand.empty())
    ShellExecute(Application.Handle(), "open", FURLCommand, "", "", SW_SHOWNORMAL);
}

}  // namespace decor
