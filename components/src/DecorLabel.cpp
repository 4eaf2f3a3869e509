// TDecorLabel: fields, property writers and lifecycle.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/app/Screen.h>

#include "DecorLabelImpl.h"

#include <utility>

namespace decor {

using namespace platform;

void TDecorLabelStrings::Changed() {
  TStringList::Changed();
  // Every change, even inside an update bracket: the label follows its list line by line.
  FLabel->AdjustBounds();
  FLabel->Invalidate();
  NotifyAccessibleTextChanged(*FLabel);
}

TDecorLabel::Impl::Impl(TDecorLabel& Label)
    : FCaptionStrings(std::make_unique<TDecorLabelStrings>(&Label)), FLabel(Label) {}

TDecorLabel::TDecorLabel(TComponent* AOwner)
    : TLabel(AOwner), FImpl(std::make_unique<Impl>(*this)) {}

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
int TDecorLabel::AnchorCount() const {
  FImpl->LayOutLinks();
  return FImpl->FAnchor.Records.Count();
}
const TAnchorInfo& TDecorLabel::Anchor(int Index) const {
  FImpl->LayOutLinks();
  return FImpl->Piece(Index);
}
int TDecorLabel::HotAnchor() const { return FImpl->FAnchor.Hot; }
int TDecorLabel::FocusedLink() const { return FImpl->FFocusedLink; }

void TDecorLabel::Loaded() {
  TLabel::Loaded();
  FImpl->FAutoHint = Hint().empty();
}

void TDecorLabel::Impl::RemeasureIfAsked() {
  if (!std::exchange(FRemeasure, false)) return;
  // Once: a handler that changes the caption each time it is asked would otherwise keep the
  // label re-measuring for ever. What it asks for meanwhile waits for the next change.
  const TComponentGuard Alive(&FLabel);
  FLabel.TLabel::AdjustBounds();
  if (!Alive.Alive()) return;
  FRemeasure = false;
  FLabel.Invalidate();
}

TRect TDecorLabel::MeasureText(int Width) {
  FImpl->FMeasureWidth = Width;
  struct TRestore {
    Impl& State;
    ~TRestore() { State.FMeasureWidth.reset(); }
  } Restore{*FImpl};
  return TLabel::MeasureText(Width);
}

void TDecorLabel::AdjustBounds() {
  // A handler that changes the caption while it is being prepared: the preparation running
  // now measures again when it is done, with the caption the handler left.
  if (FImpl->FPreparing) {
    FImpl->FRemeasure = true;
    return;
  }
  FImpl->FRemeasure = false;
  const TComponentGuard Alive(this);
  TLabel::AdjustBounds();
  if (Alive.Alive()) FImpl->RemeasureIfAsked();
}

void TDecorLabel::PreparePaint() {
  FImpl->FPaintText.reset();  // else GetLabelText would give back the last paint's text
  FImpl->FRemeasure = false;
  const TComponentGuard Alive(this);
  std::string Text = GetLabelText();
  if (!Alive.Alive()) return;
  // A caption the handler changed is measured before the paint takes its text (which would
  // be measured instead); the paint its change asked for draws it.
  FImpl->RemeasureIfAsked();
  if (!Alive.Alive()) return;
  FImpl->FPaintText = std::move(Text);
  // The hint of a cut caption is set here, before the painting: a drawing with no picture
  // bound to the canvas finds what the painting will hide.
  if (FImpl->FFormattedEllipsis) {
    FImpl->FHidesText.reset();
    TLabel::Paint();
    if (FImpl->FHidesText) FImpl->UpdateEllipsisHint(*FImpl->FPaintText, *FImpl->FHidesText);
  }
}

void TDecorLabel::Paint() {
  // A handler repainted the label while its caption is being prepared: the caption is not
  // ready to be drawn; the paint asked for now follows.
  if (FImpl->FPreparing) {
    Invalidate();
    return;
  }
  // The measuring and drawing passes read the text prepared for this paint (GetLabelText
  // returns it) and call no handler of the program: nothing re-enters them.
  TLabel::Paint();
  FImpl->FPaintText.reset();
  FImpl->FAnchorsDrawn = true;
  FImpl->FLinksShown = {Width(), Height()};
  if (const bool HasLinks = FImpl->FAnchor.Records.Count() > 0; HasLinks != FImpl->FHasLinks) {
    FImpl->FHasLinks = HasLinks;
    TabStopChanged();
  }
  FImpl->DrawFocusFrame();
  FImpl->AnnounceLinks();
}

void TDecorLabel::Impl::AnnounceLinks() {
  std::vector<std::string> Names;
  for (const TLinkSpan& Span : LinkSpans()) Names.push_back(LinkText(Span));
  if (Names == FAnnouncedLinks) return;
  // The links before and after the change that stayed the same keep their places.
  const std::vector<std::string>& Old = FAnnouncedLinks;
  const std::size_t Common = std::min(Old.size(), Names.size());
  std::size_t Head = 0;
  while (Head < Common && Old[Head] == Names[Head]) ++Head;
  std::size_t Tail = 0;
  while (Tail < Common - Head && Old[Old.size() - 1 - Tail] == Names[Names.size() - 1 - Tail])
    ++Tail;
  NotifyAccessibleLinksChanged(FLabel, Head, Old.size() - Head - Tail, Names.size() - Head - Tail);
  FAnnouncedLinks = std::move(Names);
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

void TDecorLabel::Invalidate() {
  FImpl->FLinksShown.reset();
  TLabel::Invalidate();
}

void TDecorLabel::Impl::LayOutLinks() {
  const bool Shown =
      FLinksShown && FLinksShown->X == FLabel.Width() && FLinksShown->Y == FLabel.Height();
  // While the caption is prepared it cannot be laid out: the records stay as they are.
  if (Shown || FPreparing) return;
  // A drawing with no picture bound to the canvas lays the links out and paints nothing.
  FPaintText.reset();
  FLabel.Paint();
}

void TDecorLabel::ClearAnchors() {
  FImpl->FLinksShown.reset();
  // The placement holds the records' runs: the next drawing places the caption again.
  FImpl->FPlacement.Valid = false;
  FImpl->FAnchor.Records.Clear();
  FImpl->FAnchor.Pending.reset();
  FImpl->FAnchor.Current = nullptr;
  FImpl->FAnchor.Open = false;
  FImpl->FAnchor.Tag = Impl::NoTag;
  FImpl->FAnchor.AppliedTag.clear();
  // A font saved by an anchor of an earlier drawing must not be written back into this one.
  FImpl->FAnchor.DiscardFontRecall();
}

void TDecorLabel::Impl::TAnchorState::DiscardFontRecall() {
  if (!FontRecall) return;
  FontRecall->Forget();
  FontRecall.reset();
}

TAnchorInfo& TDecorLabel::Impl::Piece(int Index) {
  TAnchorInfo& Asked = *FAnchor.Records.Items(Index);
  if (!Asked.Continued || !Asked.Name.empty()) return Asked;
  int First = Index;
  while (First > 0 && FAnchor.Records.Items(First)->Continued) --First;
  const TAnchorInfo& Link = *FAnchor.Records.Items(First);
  for (int I = First + 1; I < FAnchor.Records.Count() && FAnchor.Records.Items(I)->Continued; ++I) {
    TAnchorInfo& Continued = *FAnchor.Records.Items(I);
    if (!Continued.Name.empty()) break;
    Continued.Name = Link.Name;
    Continued.Value = Link.Value;
  }
  return Asked;
}

void TDecorLabel::Impl::TAnchorState::Close() {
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
