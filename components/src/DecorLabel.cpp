// TDecorLabel: fields, property writers and lifecycle.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/PopupMenu.h>
#include <DecorLabel/platform/Screen.h>

#include "DecorLabelTags.h"

#include <exception>

namespace decor {

using namespace platform;

void TDecorLabelStrings::Changed() {
  TStringList::Changed();
  // Every change, even inside an update bracket: the label follows its list line by line.
  FLabel->AdjustBounds();
  FLabel->Invalidate();
}

TDecorLabel::TDecorLabel(TComponent* AOwner)
    : TLabel(AOwner),
      FCaptionStrings(std::make_unique<TDecorLabelStrings>(this)),
      FTagSearch(std::make_unique<TForwardSearch>()),
      FArgumentEnds(std::make_unique<TForwardSearch>()) {}

TDecorLabel::~TDecorLabel() {
  // The hand shown over a hot link goes with the link.
  if (FAnchor.Hot != -1) Screen.SetCursor(crDefault);
  FCaptionStrings.reset();
  ClearAnchors();
  FAnchor.DiscardFontRecall();
}

void TDecorLabel::Loaded() {
  TLabel::Loaded();
  FAutoHint = Hint().empty();
}

TDecorLabel::TBusyScope::TBusyScope(TDecorLabel& Label, bool Preparing)
    : FLabel(Label), FAlive(&Label), FPreparing(Preparing),
      FExceptions(std::uncaught_exceptions()) {
  ++FLabel.FBusy;
  if (FPreparing) FLabel.FPreparing = true;
}

TDecorLabel::TBusyScope::~TBusyScope() noexcept(false) {
  if (!FAlive.Alive()) return;  // a handler freed the label
  if (FPreparing) FLabel.FPreparing = false;
  if (--FLabel.FBusy > 0 || !FLabel.FAdjustPending) return;
  FLabel.FAdjustPending = false;
  // Once only: a handler that changes the caption each time it is asked would otherwise keep
  // the label re-measuring for ever.
  if (FLabel.FFollowingUp || std::uncaught_exceptions() > FExceptions) return;
  FLabel.FFollowingUp = true;
  try {
    FLabel.AdjustBounds();
  } catch (...) {
    FLabel.FFollowingUp = false;
    throw;
  }
  FLabel.FFollowingUp = false;
  FLabel.Invalidate();
}

void TDecorLabel::AdjustBounds() {
  if (FBusy > 0) {
    FAdjustPending = true;
    return;
  }
  TBusyScope Busy(*this, false);
  TLabel::AdjustBounds();
}

void TDecorLabel::PreparePaint() {
  FPaintText.reset();  // else GetLabelText would give back the last paint's text
  FPaintText = GetLabelText();
}

void TDecorLabel::Paint() {
  // The measuring and drawing passes of the paint read the text prepared for it (GetLabelText
  // returns it) and ask no handler again.
  if (FBusy > 0) {
    FPaintText.reset();
    Invalidate();
    return;
  }
  TBusyScope Busy(*this, false);
  TLabel::Paint();
  FPaintText.reset();
  FAnchorsDrawn = true;
  FHasLinks = AnchorCount() > 0;
  DrawFocusFrame();
}

void TDecorLabel::SetCaptionStrings(const TStrings& Value) {
  FCaptionStrings->Assign(Value);
  SetCaption("");
}

void TDecorLabel::SetEllipsisType(TEllipsisType Value) {
  FEllipsisType = Value;
  if (Value != etNone) SetAutoSize(false);
  Invalidate();
}

void TDecorLabel::SetFormattedEllipsis(bool Value) {
  FFormattedEllipsis = Value;
  if (!Value) UpdateEllipsisHint(FLayout.Text, false);  // nothing is hidden by it any more
  Invalidate();
}

void TDecorLabel::SetParametersAsText(bool Value) {
  FParametersAsText = Value;
  AdjustBounds();
  Invalidate();
}

void TDecorLabel::SetAutoSize(bool Value) {
  if (Value) SetEllipsisType(etNone);
  TLabel::SetAutoSize(Value);
}

void TDecorLabel::SetShowText3D(bool Value) {
  FShowText3D = Value;
  Invalidate();
}

void TDecorLabel::SetShowBeveled(bool Value) {
  FShowBeveled = Value;
  Invalidate();
}

void TDecorLabel::SetInnerSpace(std::uint8_t Value) {
  FInnerSpace = Value;
  Invalidate();
}

void TDecorLabel::ClearAnchors() {
  FAnchor.Records.Clear();
  FAnchor.Pending.reset();
  FAnchor.Current = nullptr;
  FAnchor.Open = false;
  FAnchor.Tag.clear();
  // A font saved by an anchor of an earlier drawing must not be written back into this one.
  FAnchor.DiscardFontRecall();
}

void TDecorLabel::TAnchorState::DiscardFontRecall() {
  if (!FontRecall) return;
  FontRecall->Forget();
  FontRecall.reset();
}

void TDecorLabel::TAnchorState::Close() {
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
