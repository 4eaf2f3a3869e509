// TDecorLabel: fields, property writers and lifecycle.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Screen.h>

#include "DecorLabelImpl.h"

#include <exception>

namespace decor {

using namespace platform;

void TDecorLabelStrings::Changed() {
  TStringList::Changed();
  // Every change, even inside an update bracket: the label follows its list line by line.
  FLabel->AdjustBounds();
  FLabel->Invalidate();
}

TDecorLabel::TImpl::TImpl(TDecorLabel& Label)
    : FCaptionStrings(std::make_unique<TDecorLabelStrings>(&Label)), FLabel(Label) {}

TDecorLabel::TDecorLabel(TComponent* AOwner)
    : TLabel(AOwner), FImpl(std::make_unique<TImpl>(*this)) {}

TDecorLabel::~TDecorLabel() {
  // The hand shown over a hot link goes with the link.
  if (FImpl->FAnchor.Hot != -1) Screen.SetCursor(crDefault);
  FImpl->FCaptionStrings.reset();
  ClearAnchors();
  FImpl->FAnchor.DiscardFontRecall();
}

TStrings& TDecorLabel::CaptionStrings() { return *FImpl->FCaptionStrings; }
TEllipsisType TDecorLabel::EllipsisType() const { return FImpl->FEllipsisType; }
bool TDecorLabel::FormattedEllipsis() const { return FImpl->FFormattedEllipsis; }
bool TDecorLabel::ParametersAsText() const { return FImpl->FParametersAsText; }
bool TDecorLabel::ShowText3D() const { return FImpl->FShowText3D; }
bool TDecorLabel::ShowBeveled() const { return FImpl->FShowBeveled; }
std::uint8_t TDecorLabel::InnerSpace() const { return FImpl->FInnerSpace; }
int TDecorLabel::AnchorCount() const { return FImpl->FAnchor.Records.Count(); }
const TAnchorInfo& TDecorLabel::Anchor(int Index) const {
  return *FImpl->FAnchor.Records.Items(Index);
}
int TDecorLabel::HotAnchor() const { return FImpl->FAnchor.Hot; }
bool TDecorLabel::UseColors() const { return FImpl->FUseColors; }
bool TDecorLabel::InAnchor() const { return FImpl->FAnchor.Open; }
const std::string& TDecorLabel::AnchorTag() const { return FImpl->FAnchor.Tag; }
const TAnchorInfo* TDecorLabel::CurAnchor() const { return FImpl->FAnchor.Current; }
bool TDecorLabel::AutoHint() const { return FImpl->FAutoHint; }
int TDecorLabel::FocusedLink() const { return FImpl->FFocusedLink; }

void TDecorLabel::Loaded() {
  TLabel::Loaded();
  FImpl->FAutoHint = Hint().empty();
}

TDecorLabel::TImpl::TBusyScope::TBusyScope(TDecorLabel& Label, bool Preparing)
    : FLabel(Label),
      FAlive(&Label),
      FPreparing(Preparing),
      FExceptions(std::uncaught_exceptions()) {
  ++FLabel.FImpl->FBusy;
  if (FPreparing) FLabel.FImpl->FPreparing = true;
}

TDecorLabel::TImpl::TBusyScope::~TBusyScope() noexcept(false) {
  if (!FAlive.Alive()) return;  // a handler freed the label
  if (FPreparing) FLabel.FImpl->FPreparing = false;
  if (--FLabel.FImpl->FBusy > 0 || !FLabel.FImpl->FAdjustPending) return;
  FLabel.FImpl->FAdjustPending = false;
  // Once only: a handler that changes the caption each time it is asked would otherwise keep
  // the label re-measuring for ever.
  if (FLabel.FImpl->FFollowingUp || std::uncaught_exceptions() > FExceptions) return;
  FLabel.FImpl->FFollowingUp = true;
  try {
    FLabel.AdjustBounds();
  } catch (...) {
    FLabel.FImpl->FFollowingUp = false;
    throw;
  }
  FLabel.FImpl->FFollowingUp = false;
  FLabel.Invalidate();
}

void TDecorLabel::AdjustBounds() {
  if (FImpl->FBusy > 0) {
    FImpl->FAdjustPending = true;
    return;
  }
  TImpl::TBusyScope Busy(*this, false);
  TLabel::AdjustBounds();
}

void TDecorLabel::PreparePaint() {
  FImpl->FPaintText.reset();  // else GetLabelText would give back the last paint's text
  FImpl->FPaintText = GetLabelText();
}

void TDecorLabel::Paint() {
  // The measuring and drawing passes of the paint read the text prepared for it (GetLabelText
  // returns it) and ask no handler again.
  if (FImpl->FBusy > 0) {
    FImpl->FPaintText.reset();
    Invalidate();
    return;
  }
  TImpl::TBusyScope Busy(*this, false);
  TLabel::Paint();
  FImpl->FPaintText.reset();
  FImpl->FAnchorsDrawn = true;
  FImpl->FHasLinks = AnchorCount() > 0;
  FImpl->DrawFocusFrame();
}

void TDecorLabel::SetCaptionStrings(const TStrings& Value) {
  FImpl->FCaptionStrings->Assign(Value);
  SetCaption("");
}

void TDecorLabel::SetEllipsisType(TEllipsisType Value) {
  FImpl->FEllipsisType = Value;
  if (Value != etNone) SetAutoSize(false);
  Invalidate();
}

void TDecorLabel::SetFormattedEllipsis(bool Value) {
  FImpl->FFormattedEllipsis = Value;
  if (!Value)
    FImpl->UpdateEllipsisHint(FImpl->FLayout.Text, false);  // nothing is hidden by it any more
  Invalidate();
}

void TDecorLabel::SetParametersAsText(bool Value) {
  FImpl->FParametersAsText = Value;
  AdjustBounds();
  Invalidate();
}

void TDecorLabel::SetAutoSize(bool Value) {
  if (Value) SetEllipsisType(etNone);
  TLabel::SetAutoSize(Value);
}

void TDecorLabel::SetShowText3D(bool Value) {
  FImpl->FShowText3D = Value;
  Invalidate();
}

void TDecorLabel::SetShowBeveled(bool Value) {
  FImpl->FShowBeveled = Value;
  Invalidate();
}

void TDecorLabel::SetInnerSpace(std::uint8_t Value) {
  FImpl->FInnerSpace = Value;
  Invalidate();
}

void TDecorLabel::ClearAnchors() {
  FImpl->FAnchor.Records.Clear();
  FImpl->FAnchor.Pending.reset();
  FImpl->FAnchor.Current = nullptr;
  FImpl->FAnchor.Open = false;
  FImpl->FAnchor.Tag.clear();
  // A font saved by an anchor of an earlier drawing must not be written back into this one.
  FImpl->FAnchor.DiscardFontRecall();
}

void TDecorLabel::TImpl::TAnchorState::DiscardFontRecall() {
  if (!FontRecall) return;
  FontRecall->Forget();
  FontRecall.reset();
}

void TDecorLabel::TImpl::TAnchorState::Close() {
  Open = false;
  if (Pending->Text.empty()) {
    Pending.reset();
    Current = nullptr;
    return;
  }
  Records.Add(Pending.release());  // Current still refers to it
  ++Pieces;
}

}  // namespace decor
