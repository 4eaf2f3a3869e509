/*
 * Shows a label as a link: a mouse click, Enter, Space or an accessibility request all end in
 * Click, which runs the inherited click first and then hands the stored command to the shell. Impl
 * keeps the command and the normal font colour, which MouseEnter replaces and MouseLeave puts
 * back. While a form is loading, SetURLCommand only stores its value, and Loaded afterwards
 * decides whether the command also becomes the hint.
 */
#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/app/Shell.h>
#include <DecorLabel/platform/graphics/Colors.h>

namespace decor {

struct TURLLabel::Impl {
  platform::TColor FSavedColor = 0;
  std::string FURLCommand;
  bool FWasLoaded = false;
  bool FTabStop = true;
};

using namespace platform;

TURLLabel::TURLLabel(TComponent* AOwner) : TLabel(AOwner), FImpl(std::make_unique<Impl>()) {
  Font().SetColor(clHighlight);
  Font().SetStyle(TFontStyles{fsUnderline});
  SetCursor(crHandPoint);
  TabStopChanged();
}

void TURLLabel::Loaded() {
  TLabel::Loaded();
  FImpl->FWasLoaded = true;
  FImpl->FSavedColor = Font().Color();
  if (ComponentState().Contains(csDesigning)) return;
  // A hint read from the form is kept; only an empty one is filled with the command.
  if (!Hint().empty()) return;
  SetHint(FImpl->FURLCommand);
}

void TURLLabel::SetURLCommand(const std::string& Value) {
  if (ComponentState().Contains(csLoading)) {
    FImpl->FURLCommand = Value;
    return;
  }
  // The hint follows the command only while both are equal: with both "a", setting "b" changes
  // both, but a hint "Visit us" stays. The test needs the old command, so it precedes the
  // assignment.
  if (Hint() == FImpl->FURLCommand) SetHint(Value);
  FImpl->FURLCommand = Value;
}

void TURLLabel::MouseEnter() {
  // A label built in code was never loaded: it remembers the colour it has when the pointer
  // arrives, so that leaving gives back the colour its user chose rather than black.
  if (!FImpl->FWasLoaded && Font().Color() != clHotLight) FImpl->FSavedColor = Font().Color();
  Font().SetColor(clHotLight);
}

void TURLLabel::MouseLeave() { Font().SetColor(FImpl->FSavedColor); }

void TURLLabel::Click() {
  const TComponentGuard Alive(this);
  TLabel::Click();
  // A label freed by its OnClick opens nothing.
  if (Alive.Alive() && !FImpl->FURLCommand.empty())
    ShellExecute(Application.Handle(), "open", FImpl->FURLCommand, "", "", SW_SHOWNORMAL);
}

void TURLLabel::Paint() {
  TLabel::Paint();
  if (!Focused()) return;
  TCanvas& C = Canvas();
  TPenRecall SavedPen(C.Pen());
  C.Pen().SetColor(Font().Color());
  C.DrawFocusRect(ClientRect());
}

void TURLLabel::TextChanged() {
  TLabel::TextChanged();
  NotifyAccessibleLinksChanged(*this, 0, 1, 1);
}

void TURLLabel::KeyDown(TKeyCode& Key, TShiftState Shift) {
  // Shift alone does not block activation; Ctrl and Alt do.
  if ((Key != VK_RETURN && Key != VK_SPACE) || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
  Key = 0;
  Click();
}

std::vector<IAccessibleLinks::TLink> TURLLabel::AccessibleLinks() {
  return {TLink{Caption(), FImpl->FURLCommand, {ClientRect()}, 0, Caption().size()}};
}

void TURLLabel::SetTabStop(bool Value) {
  FImpl->FTabStop = Value;
  TabStopChanged();
}

void TURLLabel::TabEntered(bool Backward) {
  TLabel::TabEntered(Backward);
  NotifyAccessibleLinkFocus(*this, 0);
}

void TURLLabel::AccessibleActivateLink(int Index) {
  // AccessibleLinks returns a single link, so 0 is the only valid index.
  if (Index == 0) Click();
}

const std::string& TURLLabel::URLCommand() const { return FImpl->FURLCommand; }
bool TURLLabel::TabStop() const { return FImpl->FTabStop; }

TURLLabel::~TURLLabel() = default;

}  // namespace decor
