// Controls with links on the desktop's accessibility interfaces: the control's widget is
// described by its IAccessibleLinks (role static text, its plain text as name) and each link
// is a child with the link role and the press action. A control that also lays its text out
// itself (IAccessibleTextLayout) tells where each character, line, run and selection is.

#include <DecorLabel/platform/controls/Accessibility.h>
#include <DecorLabel/platform/controls/AccessibleTextLayout.h>
#include <DecorLabel/platform/controls/Control.h>
#include <DecorLabel/platform/controls/GroupBox.h>
#include <DecorLabel/platform/controls/Image.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/controls/Panel.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/forms/Form.h>

#include "AccessibilityPrivate.h"
#include "CanvasPrivate.h"
#include "ControlPrivate.h"
#include "TextPieces.h"
#include "Utf16Text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace decor::platform {

namespace {

// Bumped by every change that may reorder the controls of a container (AccessibleOrderChanged).
std::uint64_t OrderGeneration = 0;
// Bumped whenever a control announces that its text or its links changed.
std::uint64_t TextGeneration = 0;

IAccessibleLinks* LinksOf(QWidget* W) {
  return dynamic_cast<IAccessibleLinks*>(ControlAccess::FromWidget(W));
}

class ControlAccessible;

// One link of a control: valid while the control shows that many links.
class LinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  LinkAccessible(ControlAccessible* Parent, int Index) : FParent(Parent), FIndex(Index) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text Kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Link; }
  QAccessible::State state() const override;
  // A link is labelled by the labels of its control (a caption beside a URL label).
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation Match) const override;
  void* interface_cast(QAccessible::InterfaceType Type) override {
    return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& Name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The link is gone: it stays valid only while its going is announced.
  void SetLeaving() { FLeaving = true; }
  bool Leaving() const { return FLeaving; }
  // Links came or went before it: it is now link Index.
  void SetIndex(int Index) { FIndex = Index; }
  int Index() const { return FIndex; }

 private:
  bool Link(IAccessibleLinks::TLink& Out) const;

  ControlAccessible* FParent;
  int FIndex;
  bool FLeaving = false;
};

// The text attributes of a link's characters (the names the desktop's bridge passes on).
const QString LinkAttributes =
    QStringLiteral("text-underline-style:solid;text-underline-type:single");

// The rectangle around all places of Link, in its control's client coordinates.
QRect LocalBounds(const IAccessibleLinks::TLink& Link) {
  QRect Bounds;
  for (const TRect& R : Link.Rects) Bounds |= QRect(R.Left, R.Top, R.Width(), R.Height());
  return Bounds;
}

// The screen rectangle around all places of Link, a link of W.
QRect ScreenBounds(const IAccessibleLinks::TLink& Link, const QWidget* W) {
  return LocalBounds(Link).translated(W->mapToGlobal(QPoint(0, 0)));
}

// Controls before Other in reading order: a row above, or further left in the same row.
// Counted: the ordering of a container is measured by its comparisons.
bool ReadsBefore(const TControl* C, const TControl* Other) {
  ++AccessibleWork().OrderVisits;
  return C->Top() != Other->Top() ? C->Top() < Other->Top() : C->Left() < Other->Left();
}

// Back in its window, a control whose focus is on one of its links tells readers of the focus
// as that link's: Qt tells it as the whole control's, which readers read out whole, and the
// link goes unnamed. Qt tells it right after the control hears of its focus, through the one
// handler of accessibility news, which stands in front of the desktop's bridge (or of the
// handler installed before it) only until then.
QPointer<QWidget> FocusFromLink;
QAccessible::UpdateHandler Behind = nullptr;
void TellFocusFromLink(QAccessibleEvent* Event);

void StopFocusFromLink() {
  if (!FocusFromLink) return;
  FocusFromLink = nullptr;
  // Another handler installed meanwhile stays.
  const QAccessible::UpdateHandler Current = QAccessible::installUpdateHandler(Behind);
  if (Current != TellFocusFromLink) QAccessible::installUpdateHandler(Current);
  Behind = nullptr;
}

void TellFocusFromLink(QAccessibleEvent* Event) {
  QAccessibleInterface* Link = nullptr;
  if (Event->type() == QAccessible::Focus && FocusFromLink && Event->object() == FocusFromLink.data())
    if (QAccessibleInterface* Control = QAccessible::queryAccessibleInterface(FocusFromLink.data()))
      Link = Control->focusChild();
  const QAccessible::UpdateHandler Next = Behind;
  if (Event->type() == QAccessible::Focus) StopFocusFromLink();
  std::optional<QAccessibleEvent> FromLink;
  if (Link) FromLink.emplace(Link, QAccessible::Focus);
  QAccessibleEvent* Told = Link ? &*FromLink : Event;
  if (Next) {
    Next(Told);
    return;
  }
  // To the bridge, past this handler.
  const QAccessible::UpdateHandler Mine = QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(Told);
  QAccessible::installUpdateHandler(Mine);
}

void StartFocusFromLink(QWidget* W) {
  if (!QAccessible::isActive() || !LinksOf(W)) return;
  if (!FocusFromLink) Behind = QAccessible::installUpdateHandler(TellFocusFromLink);
  FocusFromLink = W;
  // Should Qt not tell of the focus after all, the next one is Qt's own again.
  QMetaObject::invokeMethod(qApp, StopFocusFromLink, Qt::QueuedConnection);
}

// Counts the events of a widget after which what it shows may have changed: its links are
// laid out anew by every paint, and move with its size, font and visibility; its children
// come and go. Sees the widget's focus come back with its window.
class ChangeWatch : public QObject {
 public:
  explicit ChangeWatch(QWidget* W) { W->installEventFilter(this); }

  std::uint64_t Shown() const { return FShown; }
  std::uint64_t Children() const { return FChildren; }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    switch (Event->type()) {
      case QEvent::FocusIn:
        if (static_cast<QFocusEvent*>(Event)->reason() == Qt::ActiveWindowFocusReason)
          StartFocusFromLink(static_cast<QWidget*>(Watched));
        break;
      case QEvent::Paint:
      case QEvent::Resize:
      case QEvent::FontChange:
      case QEvent::LayoutDirectionChange:
      case QEvent::Show:
      case QEvent::Hide: ++FShown; break;
      case QEvent::ChildAdded:
      case QEvent::ChildRemoved: ++FChildren; break;
      default: break;
    }
    return false;
  }

 private:
  std::uint64_t FShown = 0;
  std::uint64_t FChildren = 0;
};

// The order in which screen readers meet the controls of Parent: the tab order (tab stops
// without a window of their own first, as Tab visits them), each label just before the control
// it is the label of; the controls outside the tab order in reading order among them.
std::vector<TControl*> AccessibleOrder(const TWinControl& Parent) {
  const std::vector<TControl*> Tabbed = ControlAccess::ChildrenInTabOrder(Parent);
  const std::unordered_set<const TControl*> InTabOrder(Tabbed.begin(), Tabbed.end());
  std::vector<TControl*> Others;
  for (int I = 0; I < Parent.ControlCount(); ++I) {
    ++AccessibleWork().OrderVisits;
    if (!InTabOrder.count(Parent.Controls(I))) Others.push_back(Parent.Controls(I));
  }
  std::stable_sort(Others.begin(), Others.end(), ReadsBefore);
  // The others that are the label of a control in the tab order, by that control; the rest
  // (still in reading order) go where they read among the tab stops.
  std::unordered_map<const TControl*, std::vector<TControl*>> LabelsOf;
  std::vector<TControl*> Reading;
  for (TControl* C : Others) {
    ++AccessibleWork().OrderVisits;
    const auto* L = dynamic_cast<const TCustomLabel*>(C);
    if (L && L->FocusControl() && InTabOrder.count(L->FocusControl()))
      LabelsOf[L->FocusControl()].push_back(C);
    else
      Reading.push_back(C);
  }
  std::vector<TControl*> Result;
  std::size_t Next = 0;
  for (TControl* Stop : Tabbed) {
    // Reading is sorted: the controls that read before Stop and are not placed yet are next.
    while (Next < Reading.size() && ReadsBefore(Reading[Next], Stop)) Result.push_back(Reading[Next++]);
    if (const auto Labels = LabelsOf.find(Stop); Labels != LabelsOf.end())
      Result.insert(Result.end(), Labels->second.begin(), Labels->second.end());
    Result.push_back(Stop);
  }
  Result.insert(Result.end(), Reading.begin() + static_cast<std::ptrdiff_t>(Next), Reading.end());
  return Result;
}

// A control's widget; like Qt's own description of a plain widget unless the control has
// links, is a label (static text named by its caption) or groups controls (a grouping named
// by its caption).
class ControlAccessible : public QAccessibleWidget, public TextPiecesInterface {
 public:
  explicit ControlAccessible(QWidget* W) : QAccessibleWidget(W), FWatch(std::make_unique<ChangeWatch>(W)) {}
  ~ControlAccessible() override {
    for (QAccessible::Id Id : FChildren) QAccessible::deleteAccessibleInterface(Id);
  }

  IAccessibleLinks* Links() const { return LinksOf(widget()); }
  // The layout of a control with links that lays its text out itself; null for others.
  IAccessibleTextLayout* Layout() const {
    return Links() ? dynamic_cast<IAccessibleTextLayout*>(ControlAccess::FromWidget(widget()))
                   : nullptr;
  }
  TCustomLabel* Label() const {
    return dynamic_cast<TCustomLabel*>(ControlAccess::FromWidget(widget()));
  }
  TGroupBox* Group() const { return dynamic_cast<TGroupBox*>(ControlAccess::FromWidget(widget())); }
  TImage* Picture() const { return dynamic_cast<TImage*>(ControlAccess::FromWidget(widget())); }
  TForm* Form() const { return dynamic_cast<TForm*>(ControlAccess::FromWidget(widget())); }
  TPanel* Panel() const { return dynamic_cast<TPanel*>(ControlAccess::FromWidget(widget())); }
  QWidget* Widget() const { return widget(); }

  QAccessible::Role role() const override {
    // A form is a frame; shown modally, a dialog that says so. A message is an alert, which
    // readers read whole; a status a notification, which they read as it shows.
    if (TForm* F = Form()) {
      if (F->Kind() == fkMessage) return QAccessible::AlertMessage;
      if (F->Kind() == fkStatus) return QAccessible::Notification;
      return F->Modal() ? QAccessible::Dialog : QAccessible::Window;
    }
    // A panel that shows a caption (a status window's text) reads as a label does.
    if (Links() || Label() || (Panel() && !Panel()->Caption().empty())) return QAccessible::StaticText;
    if (Group()) return QAccessible::Grouping;
    if (Picture()) return QAccessible::Graphic;
    return QAccessibleWidget::role();
  }
  QString text(QAccessible::Text Kind) const override {
    IAccessibleLinks* L = Links();
    if (L && Kind == QAccessible::Name) return QString::fromStdString(L->AccessibleText());
    if (Kind == QAccessible::Name && (Label() || Group())) {
      const TControl* C = Label() ? static_cast<TControl*>(Label()) : Group();
      return CaptionAsRead(C->Caption(), !Label() || Label()->ShowAccelChar());
    }
    if (Kind == QAccessible::Name && Panel()) return QString::fromStdString(Panel()->Caption());
    // A picture is named by its caption, which it does not draw (a dialog's icon by its kind).
    if (Kind == QAccessible::Name && Picture()) return QString::fromStdString(Picture()->Caption());
    return QAccessibleWidget::text(Kind);
  }
  void* interface_cast(QAccessible::InterfaceType Type) override {
    // Labels are read by character and word, and say where their links sit in their text.
    if (Type == QAccessible::TextInterface && (Links() || Label()))
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  // The text interface: the label's text as shown, without a cursor; a selection (one at
  // most) where the control's layout has one.
  void selection(int Index, int* Start, int* End) const override {
    std::size_t Begin = 0, Finish = 0;
    if (Index != 0 || !Selected(Begin, Finish)) {
      *Start = *End = 0;
      return;
    }
    *Start = TextAndLinks().Text.UnitAt(Begin);
    *End = TextAndLinks().Text.UnitAt(Finish);
  }
  int selectionCount() const override {
    std::size_t Begin = 0, End = 0;
    return Selected(Begin, End) ? 1 : 0;
  }
  // A new selection takes the place of the one there is.
  void addSelection(int Start, int End) override { Select(Start, End); }
  void removeSelection(int Index) override {
    if (IAccessibleTextLayout* T = Layout(); T && Index == 0) T->SetAccessibleSelection(0, 0);
  }
  void setSelection(int Index, int Start, int End) override {
    if (Index == 0) Select(Start, End);
  }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int Start, int End) const override {
    const QString All = ShownText();
    Start = std::clamp(Start, 0, static_cast<int>(All.size()));
    End = std::clamp(End < 0 ? static_cast<int>(All.size()) : End, Start,
                     static_cast<int>(All.size()));
    return All.mid(Start, End - Start);
  }
  int characterCount() const override { return static_cast<int>(ShownText().size()); }
  // A character is where the control's layout draws it (none when it is not drawn); without a
  // layout, a character of a link is where its link is drawn, any other the label as a whole.
  QRect characterRect(int Offset) const override {
    if (IAccessibleTextLayout* T = Layout()) {
      if (Offset < 0 || Offset >= characterCount()) return {};
      const TRect R = T->AccessibleCharacterRect(TextAndLinks().Text.ByteAt(Offset));
      if (R == TRect{}) return {};
      return OnScreen(QRect(R.Left, R.Top, R.Width(), R.Height()));
    }
    const std::size_t Before = Links() ? LinksBeginningBy(Offset) : 0;
    if (Before == 0) return rect();
    const TLinkText& Link = TextAndLinks().Links[TextAndLinks().InText[Before - 1]];
    return Offset < Link.End ? OnScreen(Link.Local) : rect();
  }
  int offsetAtPoint(const QPoint& Point) const override {
    if (!Links()) return -1;
    const QPoint Local = widget()->mapFromGlobal(Point);
    if (IAccessibleTextLayout* T = Layout()) {
      const std::size_t At = T->AccessibleOffsetAt(TPoint{Local.x(), Local.y()});
      return At == std::string::npos ? -1 : TextAndLinks().Text.UnitAt(At);
    }
    for (const TLinkText& Link : TextAndLinks().Links)
      if (Link.Begin >= 0 && Link.Local.contains(Local)) return Link.Begin;
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  // The runs of the control's layout, with their attributes as drawn. Without a layout, a
  // link's characters are one run, underlined (as drawn), and the text around them has no
  // attributes of its own. Readers find the links' places in the text by these runs.
  QString attributes(int Offset, int* Start, int* End) const override {
    const int Count = characterCount();
    if (Offset < 0 || Offset >= Count) {
      *Start = *End = -1;
      return {};
    }
    if (IAccessibleTextLayout* T = Layout()) {
      const TUtf16Text& Text = TextAndLinks().Text;
      std::size_t Begin = 0, Finish = 0;
      const auto Attributes = T->AccessibleAttributes(Text.ByteAt(Offset), Begin, Finish);
      *Start = Text.UnitAt(Begin);
      *End = Text.UnitAt(Finish);
      return AttributesAsRead(Attributes);
    }
    *Start = 0;
    *End = Count;
    if (!Links()) return {};
    const TTextCache& Cache = TextAndLinks();
    const std::size_t Before = LinksBeginningBy(Offset);
    if (Before > 0) {
      const TLinkText& Link = Cache.Links[Cache.InText[Before - 1]];
      if (Offset < Link.End) {
        *Start = Link.Begin;
        *End = Link.End;
        return LinkAttributes;
      }
      *Start = Link.End;
    }
    // The plain run reaches to the next link.
    if (Before < Cache.InText.size()) *End = Cache.Links[Cache.InText[Before]].Begin;
    return {};
  }

  // A label is the label of its FocusControl.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation Match) const override {
    auto Result = QAccessibleWidget::relations(Match);
    TCustomLabel* L = Label();
    if ((Match & QAccessible::Labelled) && L && L->FocusControl())
      if (QAccessibleInterface* Named =
              QAccessible::queryAccessibleInterface(ControlAccess::Widget(*L->FocusControl())))
        Result.append({Named, QAccessible::Labelled});
    return Result;
  }

  QAccessible::State state() const override {
    QAccessible::State S = QAccessibleWidget::state();
    if (TForm* F = Form()) S.modal = F->Modal();
    // The layout cannot say whether the control can select; one with a selection evidently can.
    std::size_t Begin = 0, End = 0;
    if (Selected(Begin, End)) S.selectableText = true;
    return S;
  }
  int childCount() const override {
    return static_cast<int>(Links() ? TextAndLinks().Links.size() : Ordered().Children.size());
  }
  QAccessibleInterface* child(int Index) const override {
    if (Index < 0 || Index >= childCount()) return nullptr;
    return Links() ? LinkChild(Index) : Ordered().Children[static_cast<std::size_t>(Index)];
  }
  int indexOfChild(const QAccessibleInterface* Child) const override {
    if (!Links()) {
      const auto& Index = Ordered().Index;
      const auto At = Index.find(Child);
      return At == Index.end() ? -1 : At->second;
    }
    // A link child knows its place.
    const auto* Link = dynamic_cast<const LinkAccessible*>(Child);
    const bool Mine = Link && Link->parent() == static_cast<const QAccessibleInterface*>(this);
    return Mine && Link->Index() < childCount() ? Link->Index() : -1;
  }
  QAccessibleInterface* childAt(int X, int Y) const override {
    if (!Links()) return QAccessibleWidget::childAt(X, Y);
    const QPoint Local = widget()->mapFromGlobal(QPoint(X, Y));
    const std::vector<TLinkText>& All = TextAndLinks().Links;
    for (std::size_t I = 0; I < All.size(); ++I)
      if (All[I].Local.contains(Local)) return LinkChild(static_cast<int>(I));
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    IAccessibleLinks* L = Links();
    if (!L) return QAccessibleWidget::focusChild();
    const int Focused = L->AccessibleFocusedLink();
    return Focused >= 0 ? child(Focused) : nullptr;
  }

  // The links a change gave and took: the interfaces of the links gone (kept until they are
  // announced) and of the new ones.
  struct TLinkChange {
    std::vector<QAccessible::Id> Gone;
    std::vector<QAccessible::Id> Came;
  };

  // Removed links from link First on went and Added new ones took their place: the children
  // are changed at once, so that a link asked for before the change is announced (a focused
  // link of a label laid out just now) is one of the new ones; the rest are renumbered.
  TLinkChange ChangeLinks(std::size_t First, std::size_t Removed, std::size_t Added) {
    // A reader may know of links it never asked about (by their count): every link up to the
    // change has a child, so that each keeps its index.
    if (First + Removed > 0) LinkChild(static_cast<int>(First + Removed - 1));
    TLinkChange Change;
    const auto At = FChildren.begin() + static_cast<std::ptrdiff_t>(First);
    const auto End = At + static_cast<std::ptrdiff_t>(Removed);
    Change.Gone.assign(At, End);
    for (QAccessible::Id Id : Change.Gone)
      static_cast<LinkAccessible*>(QAccessible::accessibleInterface(Id))->SetLeaving();
    const auto Rest = FChildren.erase(At, End);
    for (std::size_t I = 0; I < Added; ++I)
      Change.Came.push_back(QAccessible::registerAccessibleInterface(
          new LinkAccessible(const_cast<ControlAccessible*>(this), 0)));
    FChildren.insert(Rest, Change.Came.begin(), Change.Came.end());
    for (std::size_t I = 0; I < FChildren.size(); ++I)
      static_cast<LinkAccessible*>(QAccessible::accessibleInterface(FChildren[I]))
          ->SetIndex(static_cast<int>(I));
    return Change;
  }

  // The children gone are announced and forgotten, the new ones still there announced.
  static void AnnounceLinks(const TLinkChange& Change) {
    for (QAccessible::Id Id : Change.Gone) {
      QAccessibleEvent Gone(QAccessible::accessibleInterface(Id), QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&Gone);
      QAccessible::deleteAccessibleInterface(Id);
    }
    for (QAccessible::Id Id : Change.Came) {
      // A later change may have taken it again.
      QAccessibleInterface* Link = QAccessible::accessibleInterface(Id);
      if (!Link || static_cast<LinkAccessible*>(Link)->Leaving()) continue;
      QAccessibleEvent Came(Link, QAccessible::ObjectCreated);
      QAccessible::updateAccessibility(&Came);
    }
  }

 private:
  // The interface of link place Index (one per place, made once and kept until the widget goes).
  QAccessibleInterface* LinkChild(int Index) const {
    while (static_cast<int>(FChildren.size()) <= Index)
      FChildren.push_back(QAccessible::registerAccessibleInterface(new LinkAccessible(
          const_cast<ControlAccessible*>(this), static_cast<int>(FChildren.size()))));
    return QAccessible::accessibleInterface(FChildren[static_cast<std::size_t>(Index)]);
  }

  // The children in reading order and the place of each, kept until the order of the controls
  // or the widget's children change.
  struct TOrderCache {
    std::uint64_t Generation = 0;
    std::uint64_t ChildChanges = 0;
    std::vector<QAccessibleInterface*> Children;
    std::unordered_map<const QAccessibleInterface*, int> Index;
  };
  const TOrderCache& Ordered() const {
    if (FOrder && FOrder->Generation == OrderGeneration &&
        FOrder->ChildChanges == FWatch->Children())
      return *FOrder;
    TOrderCache Cache{OrderGeneration, FWatch->Children(), OrderedChildren(), {}};
    for (std::size_t I = 0; I < Cache.Children.size(); ++I)
      Cache.Index.emplace(Cache.Children[I], static_cast<int>(I));
    FOrder = std::move(Cache);
    return *FOrder;
  }

  // Qt's children of the widget (its child widgets that are no windows of their own), the
  // controls among them (in the places Qt gives them) in the order screen readers meet them.
  std::vector<QAccessibleInterface*> OrderedChildren() const {
    std::vector<QAccessibleInterface*> All;
    for (QObject* Object : widget()->children()) {
      ++AccessibleWork().OrderVisits;
      auto* W = qobject_cast<QWidget*>(Object);
      if (W && !W->isWindow())
        if (QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(W))
          All.push_back(Iface);
    }
    auto* Container = dynamic_cast<TWinControl*>(ControlAccess::FromWidget(widget()));
    if (!Container) return All;
    const std::vector<TControl*> Order = AccessibleOrder(*Container);
    std::unordered_map<const TControl*, std::size_t> PlaceOf;
    for (std::size_t I = 0; I < Order.size(); ++I) PlaceOf.emplace(Order[I], I);
    // The slots of the controls among Qt's children, and the controls by their places.
    std::vector<std::size_t> Slots;
    std::vector<std::pair<std::size_t, QAccessibleInterface*>> Controls;
    for (std::size_t I = 0; I < All.size(); ++I) {
      ++AccessibleWork().OrderVisits;
      if (const auto At = PlaceOf.find(ControlAccess::FromWidget(All[I]->object()));
          At != PlaceOf.end()) {
        Slots.push_back(I);
        Controls.emplace_back(At->second, All[I]);
      }
    }
    std::sort(Controls.begin(), Controls.end(), [](const auto& A, const auto& B) {
      ++AccessibleWork().OrderVisits;
      return A.first < B.first;
    });
    for (std::size_t I = 0; I < Slots.size(); ++I) All[Slots[I]] = Controls[I].second;
    return All;
  }

  // The text a screen reader reads of the label: its links' text among the rest.
  QString ShownText() const { return Links() ? TextAndLinks().Text.Text() : text(QAccessible::Name); }
  QString PieceText() const override { return ShownText(); }
  std::vector<int> PieceLineStarts() const override {
    return Layout() ? TextAndLinks().LineStarts : std::vector<int>{};
  }

  // The selection of the control's layout, in bytes of its text: false when there is none.
  bool Selected(std::size_t& Begin, std::size_t& End) const {
    IAccessibleTextLayout* T = Layout();
    return T && T->AccessibleSelection(Begin, End) && Begin < End;
  }
  // Selects the characters [Start, End) (UTF-16 offsets, either way round, -1 the end).
  void Select(int Start, int End) {
    IAccessibleTextLayout* T = Layout();
    if (!T) return;
    const TUtf16Text& Text = TextAndLinks().Text;
    const auto Byte = [&](int Unit) { return Text.ByteAt(Unit == -1 ? characterCount() : Unit); };
    T->SetAccessibleSelection(std::min(Byte(Start), Byte(End)), std::max(Byte(Start), Byte(End)));
  }

  // Where a link sits in the text (UTF-16 offsets; -1 when its text is not found there) and in
  // the control.
  struct TLinkText {
    int Begin = -1;
    int End = -1;
    QRect Local;
  };
  // The text and every link (in drawing order), with the links found in the text by their
  // places in it, and the drawn lines of a control's layout; kept until the control shows
  // something else or says its text or links changed.
  struct TTextCache {
    std::uint64_t Generation = 0;
    std::uint64_t Shown = 0;
    TUtf16Text Text;
    std::vector<TLinkText> Links;
    std::vector<std::size_t> InText;  // indexes of Links found in the text, by Begin
    std::vector<int> LineStarts;      // where the drawn lines begin (UTF-16 offsets)
  };
  const TTextCache& TextAndLinks() const {
    IAccessibleLinks* L = Links();
    if (FText && FText->Generation == TextGeneration && FText->Shown == FWatch->Shown())
      return *FText;
    // Gathering the links may paint the control first (and announce changes): the cache is
    // marked with what holds after it.
    const std::vector<IAccessibleLinks::TLink> All = L->AccessibleLinks();
    TTextCache Cache;
    Cache.Text = TUtf16Text(L->AccessibleText());
    for (const IAccessibleLinks::TLink& Link : All) {
      ++AccessibleWork().LinkTexts;
      TLinkText Place{-1, -1, LocalBounds(Link)};
      if (Link.TextBegin != std::string::npos) {
        Place.Begin = Cache.Text.UnitAt(Link.TextBegin);
        Place.End = Cache.Text.UnitAt(Link.TextEnd);
        Cache.InText.push_back(Cache.Links.size());
      }
      Cache.Links.push_back(Place);
    }
    if (IAccessibleTextLayout* T = Layout())
      for (const IAccessibleTextLayout::TLineRange& Line : T->AccessibleLines())
        Cache.LineStarts.push_back(Cache.Text.UnitAt(Line.Begin));
    std::sort(Cache.InText.begin(), Cache.InText.end(), [&](std::size_t A, std::size_t B) {
      return Cache.Links[A].Begin < Cache.Links[B].Begin;
    });
    Cache.Generation = TextGeneration;
    Cache.Shown = FWatch->Shown();
    FText = std::move(Cache);
    return *FText;
  }
  // How many of the links found in the text begin at or before Offset.
  std::size_t LinksBeginningBy(int Offset) const {
    const TTextCache& Cache = TextAndLinks();
    return static_cast<std::size_t>(
        std::upper_bound(Cache.InText.begin(), Cache.InText.end(), Offset,
                         [&](int At, std::size_t I) { return At < Cache.Links[I].Begin; }) -
        Cache.InText.begin());
  }
  QRect OnScreen(const QRect& Local) const { return Local.translated(widget()->mapToGlobal(QPoint(0, 0))); }

  std::unique_ptr<ChangeWatch> FWatch;
  mutable std::optional<TOrderCache> FOrder;
  mutable std::optional<TTextCache> FText;
  mutable std::vector<QAccessible::Id> FChildren;
};

bool LinkAccessible::Link(IAccessibleLinks::TLink& Out) const {
  IAccessibleLinks* L = FParent->Links();
  if (!L) return false;
  const std::vector<IAccessibleLinks::TLink> All = L->AccessibleLinks();
  if (FIndex >= static_cast<int>(All.size())) return false;
  Out = All[static_cast<std::size_t>(FIndex)];
  return true;
}

bool LinkAccessible::isValid() const {
  if (FLeaving) return FParent->isValid();
  IAccessibleLinks* L = FParent->Links();
  return FParent->isValid() && L && FIndex < static_cast<int>(L->AccessibleLinks().size());
}

QWindow* LinkAccessible::window() const { return FParent->window(); }

QAccessibleInterface* LinkAccessible::parent() const { return FParent; }

QString LinkAccessible::text(QAccessible::Text Kind) const {
  IAccessibleLinks::TLink L;
  if (!Link(L)) return {};
  if (Kind == QAccessible::Name) return QString::fromStdString(L.Name);
  if (Kind == QAccessible::Description) return QString::fromStdString(L.Description);
  return {};
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> LinkAccessible::relations(
    QAccessible::Relation Match) const {
  if (!(Match & QAccessible::Label)) return {};
  return FParent->relations(QAccessible::Label);
}

QRect LinkAccessible::rect() const {
  // Like its control, a link not shown (on a page behind another) has no place on the screen.
  if (!FParent->Widget()->isVisible()) return {};
  IAccessibleLinks::TLink L;
  if (!Link(L)) return {};
  return ScreenBounds(L, FParent->Widget());
}

QAccessible::State LinkAccessible::state() const {
  QAccessible::State S;
  S.focusable = true;
  S.linked = true;
  IAccessibleLinks* L = FParent->Links();
  // The control keeps its focus while another window has the keyboard: the link has it only
  // while its own window (or none) is the active one.
  const QWidget* Active = QApplication::activeWindow();
  S.focused = L && L->AccessibleFocusedLink() == FIndex &&
              (!Active || Active == FParent->Widget()->window());
  S.invisible = !FParent->Widget()->isVisible();
  return S;
}

void LinkAccessible::doAction(const QString& Name) {
  if (!FParent->Links() || Name != pressAction() || !isValid()) return;
  // The request is answered at once and the link activated from the event loop: a link may
  // open a modal dialog, whose loop would otherwise hold the screen reader's request until
  // the dialog closes. The control may be gone by then.
  const QPointer<QWidget> Widget(FParent->Widget());
  const int Index = FIndex;
  QMetaObject::invokeMethod(
      Widget.data(),
      [Widget, Index] {
        IAccessibleLinks* L = Widget ? LinksOf(Widget.data()) : nullptr;
        if (L) Guarded([&] { L->AccessibleActivateLink(Index); });
      },
      Qt::QueuedConnection);
}

QAccessibleInterface* ControlFactory(const QString&, QObject* Object) {
  // A page control's tabs, single-line edits, and every widget of a control that paints itself,
  // forms too (its class is complete only after Qt may first have asked, so what it is is
  // looked up on every question).
  if (QAccessibleInterface* Tabs = PageTabsAccessibleFor(Object)) return Tabs;
  if (QAccessibleInterface* Edit = EditAccessibleFor(Object)) return Edit;
  auto* W = qobject_cast<QWidget*>(Object);
  if (!W || !dynamic_cast<PaintsControl*>(W)) return nullptr;
  return new ControlAccessible(W);
}

}  // namespace

void InstallAccessibility() {
  static bool Installed = false;
  if (Installed) return;
  Installed = true;
  QAccessible::installFactory(ControlFactory);
}

void AccessibleOrderChanged() { ++OrderGeneration; }

TAccessibleWork& AccessibleWork() {
  static TAccessibleWork Work;
  return Work;
}

void NotifyAccessibleTextChanged(TControl& Control) {
  ++TextGeneration;
  if (!QAccessible::isActive()) return;
  QWidget* W = ControlAccess::Widget(Control);
  QAccessibleEvent Name(W, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&Name);
}

void NotifyAccessibleLinksChanged(TControl& Control, std::size_t First, std::size_t Removed,
                                  std::size_t Added) {
  if (Removed + Added > 0) ++TextGeneration;
  if (!QAccessible::isActive() || Removed + Added == 0) return;
  auto* Iface = dynamic_cast<ControlAccessible*>(
      QAccessible::queryAccessibleInterface(ControlAccess::Widget(Control)));
  if (!Iface) return;
  // Announced from the event loop: a reader asking about the links now would paint the control
  // again. The links gone are kept until then; if the control goes first, they go unannounced.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [Widget = QPointer<QWidget>(ControlAccess::Widget(Control)),
       Change = Iface->ChangeLinks(First, Removed, Added)] {
        if (Widget) {
          ControlAccessible::AnnounceLinks(Change);
          return;
        }
        for (QAccessible::Id Id : Change.Gone) QAccessible::deleteAccessibleInterface(Id);
      },
      Qt::QueuedConnection);
}

void NotifyAccessibleLinkFocus(TControl& Control, int Index) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* Iface =
      QAccessible::queryAccessibleInterface(ControlAccess::Widget(Control));
  QAccessibleInterface* Link = Iface ? Iface->child(Index) : nullptr;
  if (!Link) return;
  QAccessibleEvent Event(Link, QAccessible::Focus);
  QAccessible::updateAccessibility(&Event);
}

}  // namespace decor::platform
