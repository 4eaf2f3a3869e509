// TDecorLabel links for the keyboard, screen readers and the context menu: focus moves from
// link to link, the focused link is framed and activated by Enter or Space, screen readers
// see the text and the links, and a right click offers to open or copy a link (and on a
// selectable label to copy the selection or select all).

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/app/Clipboard.h>
#include <DecorLabel/platform/controls/PopupMenu.h>
#include <DecorLabel/platform/core/SysUtils.h>

#include "DecorLabelImpl.h"

namespace decor {

using namespace platform;

bool TDecorLabel::TabStop() const {
  return FImpl->FTabStop && (FImpl->FHasLinks || FImpl->FSelectable);
}

void TDecorLabel::SetTabStop(bool Value) {
  FImpl->FTabStop = Value;
  TabStopChanged();
}

std::vector<TDecorLabel::Impl::TLinkSpan> TDecorLabel::Impl::LinkSpans() const {
  std::vector<TLinkSpan> Spans;
  for (int I = 0; I < FAnchor.Records.Count(); ++I) {
    if (Spans.empty() || !FAnchor.Records.Items(I)->Continued)
      Spans.push_back({I, 1});
    else
      ++Spans.back().Count;
  }
  return Spans;
}

std::vector<TDecorLabel::Impl::TLinkSpan> TDecorLabel::Impl::DrawnLinks() {
  // A measuring emptied the records, or a change waits to be painted: paint now.
  if (FLabel.CanFocus()) {
    if (FAnchorsDrawn)
      FLabel.Update();
    else
      FLabel.Repaint();
  } else {
    // Not on the screen (a page never shown, a hidden form, a disabled label): the links are
    // laid out without painting.
    LayOutLinks();
  }
  return LinkSpans();
}

std::string TDecorLabel::Impl::LinkText(const TLinkSpan& Span) const {
  std::string Text;
  for (int I = Span.First; I < Span.First + Span.Count; ++I) {
    // The pieces of a wrapped link are one text, one blank where it wrapped.
    if (!Text.empty() && Text.back() != ' ') Text += ' ';
    Text += FAnchor.Records.Items(I)->Text;
  }
  return Trim(Text);
}

void TDecorLabel::Impl::FocusLink(int Index) {
  FFocusedLink = Index;
  FLabel.Invalidate();
  NotifyAccessibleLinkFocus(FLabel, Index);
}

void TDecorLabel::TabEntered(bool Backward) {
  const auto Links = FImpl->DrawnLinks();
  // A Selectable label without links takes the focus as a whole.
  if (!Links.empty()) FImpl->FocusLink(Backward ? static_cast<int>(Links.size()) - 1 : 0);
}

void TDecorLabel::Impl::ActivateLink(int Index) {
  const auto Links = DrawnLinks();
  if (Index < 0 || Index >= static_cast<int>(Links.size())) return;
  FAnchor.Current = FAnchor.Records.Items(Links[static_cast<std::size_t>(Index)].First);
  if (OpenTarget(FAnchor.Current->Name, FAnchor.Current->Value)) FLabel.TLabel::Click();
}

void TDecorLabel::KeyDown(TKeyCode& Key, TShiftState Shift) {
  if (FImpl->FSelectable && FImpl->SelectionKey(Key, Shift)) {
    Key = 0;
    return;
  }
  const bool Plain = !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt);
  const auto Links = FImpl->DrawnLinks();
  const int Count = static_cast<int>(Links.size());
  const bool Valid = FImpl->FFocusedLink >= 0 && FImpl->FFocusedLink < Count;
  if (Key == VK_TAB && Plain) {
    const bool Back = Shift.Contains(ssShift);
    // Without a focused link (the focus came by SetFocus) the first step enters the links.
    const int Next = !Valid ? (Back ? Count - 1 : 0) : FImpl->FFocusedLink + (Back ? -1 : 1);
    if (Next < 0 || Next >= Count) return;  // on to the next or previous control
    FImpl->FocusLink(Next);
    Key = 0;
  } else if ((Key == VK_RETURN || Key == VK_SPACE) && Plain && Valid) {
    Key = 0;
    FImpl->ActivateLink(FImpl->FFocusedLink);
  } else if ((Key == VK_APPS || (Key == VK_F10 && Shift.Contains(ssShift))) &&
             FImpl->ShowKeyboardMenu(Links)) {
    Key = 0;
  }
}

void TDecorLabel::ContextPopup(const TPoint& MousePos, bool& Handled) {
  const auto Links = FImpl->DrawnLinks();
  if (MousePos.X == -1 && MousePos.Y == -1) {
    Handled = Focused() && FImpl->ShowKeyboardMenu(Links);
    return;
  }
  const int Link = FImpl->LinkAt(MousePos.X, MousePos.Y);
  // Beside the links only a Selectable label has a menu.
  if (Link == -1 && !FImpl->FSelectable) return;
  Handled = true;
  FImpl->ShowLinkMenu(Link == -1 ? Impl::TLinkSpan{0, 0} : Links[static_cast<std::size_t>(Link)], MousePos);
}

bool TDecorLabel::Impl::ShowKeyboardMenu(const std::vector<TLinkSpan>& Links) {
  if (ShowFocusedLinkMenu(Links)) return true;
  if (!FSelectable) return false;
  const std::vector<TRect> Selected = SelectionRects();
  ShowLinkMenu({0, 0}, Selected.empty() ? TPoint{0, 0} : TPoint{Selected.front().Left, Selected.front().Bottom});
  return true;
}

bool TDecorLabel::Impl::ShowFocusedLinkMenu(const std::vector<TLinkSpan>& Links) {
  if (FFocusedLink < 0 || FFocusedLink >= static_cast<int>(Links.size())) return false;
  const TLinkSpan& Span = Links[static_cast<std::size_t>(FFocusedLink)];
  const TRect& First = FAnchor.Records.Items(Span.First)->Bounds;
  ShowLinkMenu(Span, {First.Left, First.Bottom});
  return true;
}

// The menu of the link of Span (a span of no pieces: none) and, on a Selectable label, of the
// selection.
void TDecorLabel::Impl::ShowLinkMenu(const TLinkSpan& Span, const TPoint& At) {
  if (!FLinkMenu) FLinkMenu = std::make_unique<TPopupMenu>(nullptr);
  FLinkMenu->Clear();
  if (Span.Count > 0) {
    // Copies: the records are drawn again before an item is picked.
    const TAnchorInfo& First = *FAnchor.Records.Items(Span.First);
    const std::string Name = First.Name;
    const std::string Value = First.Value;
    FLinkMenu->Add("Open Link", [this, Name, Value](TObject*) { OpenTarget(Name, Value); });
    if (Name == "HREF")
      FLinkMenu->Add("Copy Link Address", [Value](TObject*) { Clipboard().SetAsText(Value); });
    else
      FLinkMenu->Add("Copy Link Text", [Text = LinkText(Span)](TObject*) { Clipboard().SetAsText(Text); });
  }
  if (!FSelection.Empty()) FLinkMenu->Add("Copy", [this](TObject*) { CopySelection(); });
  if (FSelectable) FLinkMenu->Add("Select All", [this](TObject*) { FLabel.SelectAll(); });
  const TPoint Where = FLabel.ClientToScreen(At);
  FLinkMenu->Popup(Where.X, Where.Y);
}

void TDecorLabel::Impl::DrawFocusFrame() {
  if (!FLabel.Focused()) return;
  const auto Links = LinkSpans();
  if (FFocusedLink < 0 || FFocusedLink >= static_cast<int>(Links.size())) return;
  TCanvas& C = FLabel.Canvas();
  TPenRecall SavedPen(C.Pen());
  C.Pen().SetColor(FLabel.Font().Color());
  const TLinkSpan& Span = Links[static_cast<std::size_t>(FFocusedLink)];
  // Around each piece, one pixel out: a frame on the text's own edge would run through its
  // first and last letters and its underline. At the label's edge it stays inside, closed.
  const TRect Client = FLabel.ClientRect();
  for (int I = Span.First; I < Span.First + Span.Count; ++I) {
    TRect R = FAnchor.Records.Items(I)->Bounds;
    InflateRect(R, 1, 1);
    C.DrawFocusRect(Rect(std::max(R.Left, Client.Left), std::max(R.Top, Client.Top),
                         std::min(R.Right, Client.Right), std::min(R.Bottom, Client.Bottom)));
  }
}

std::string TDecorLabel::AccessibleText() { return PlainCaption(GetLabelText()); }

std::vector<IAccessibleLinks::TLink> TDecorLabel::AccessibleLinks() {
  std::vector<TLink> Result;
  const std::vector<Impl::TLinkSpan> Spans = FImpl->DrawnLinks();
  std::vector<TPlainRange> Anchors;
  const std::string Plain = Spans.empty() ? std::string() : PlainCaption(GetLabelText(), Anchors);
  // Each link is the next anchor of the caption that shows its text (anchors that draw
  // nothing are no links); a wrapped one, whose pieces lose the blanks at their ends, is the
  // next anchor with text.
  std::size_t Next = 0;
  for (const Impl::TLinkSpan& Span : Spans) {
    TLink Link;
    Link.Name = FImpl->LinkText(Span);
    // An address is what a link leads to; a link's name means something to the program only.
    if (const auto* First = FImpl->FAnchor.Records.Items(Span.First); First->Name == "HREF")
      Link.Description = First->Value;
    for (int I = Span.First; I < Span.First + Span.Count; ++I)
      Link.Rects.push_back(FImpl->FAnchor.Records.Items(I)->Bounds);
    const auto Shows = [&](const TPlainRange& R) {
      return R.End - R.Begin >= Link.Name.size() &&
             Plain.compare(R.Begin, Link.Name.size(), Link.Name) == 0;
    };
    std::size_t Found = Next;
    while (Found < Anchors.size() && !Shows(Anchors[Found])) ++Found;
    if (Found == Anchors.size()) {
      Found = Next;
      while (Found < Anchors.size() && Anchors[Found].End == Anchors[Found].Begin) ++Found;
    }
    if (Found < Anchors.size()) {
      Link.TextBegin = Anchors[Found].Begin;
      Link.TextEnd = std::min(Anchors[Found].End, Link.TextBegin + Link.Name.size());
      Next = Found + 1;
    }
    Result.push_back(std::move(Link));
  }
  return Result;
}

int TDecorLabel::AccessibleFocusedLink() const { return Focused() ? FImpl->FFocusedLink : -1; }

void TDecorLabel::AccessibleActivateLink(int Index) { FImpl->ActivateLink(Index); }

}  // namespace decor
