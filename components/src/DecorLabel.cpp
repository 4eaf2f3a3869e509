// TDecorLabel: fields, property writers and lifecycle.

#include <DecorLabel/components/DecorLabel.h>

namespace decor {

using namespace platform;

void TDecorLabelStrings::Changed() {
  TStringList::Changed();
  // Every change, even inside an update bracket: the label follows its list line by line.
  FLabel->AdjustBounds();
  FLabel->Invalidate();
}

TDecorLabel::TDecorLabel(TComponent* AOwner)
    : TLabel(AOwner), FCaptionStrings(std::make_unique<TDecorLabelStrings>(this)) {}

TDecorLabel::~TDecorLabel() {
  FCaptionStrings.reset();
  ClearAnchors();
  DiscardAnchorFontRecall();
}

void TDecorLabel::Loaded() {
  TLabel::Loaded();
  FAutoHint = Hint().empty();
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
  FAnchors.Clear();
  FPendingAnchor.reset();
  FCurAnchor = nullptr;
  FInAnchor = false;
  FAnchorTag.clear();
  // A font saved by an anchor of an earlier drawing must not be written back into this one.
  DiscardAnchorFontRecall();
}

void TDecorLabel::DiscardAnchorFontRecall() {
  if (!FAnchorFontRecall) return;
  FAnchorFontRecall->Forget();
  FAnchorFontRecall.reset();
}

}  // namespace decor
