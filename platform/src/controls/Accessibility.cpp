// Controls with links on the desktop's accessibility interfaces: the control's widget is
// described by its IAccessibleLinks (role static text, its plain text as name) and each link
// is a child with the link role and the press action.

#include <DecorLabel/platform/controls/Accessibility.h>
#include <DecorLabel/platform/controls/Control.h>
#include <DecorLabel/platform/controls/GroupBox.h>
#include <DecorLabel/platform/controls/Image.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/forms/Form.h>

#include "AccessibilityPrivate.h"
#include "CanvasPrivate.h"
#include "ControlPrivate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace decor::platform {

namespace {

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
  void* interface_cast(QAccessible::InterfaceType Type) override {
    return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& Name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The link is gone: it stays valid only while its going is announced.
  void SetLeaving() { FLeaving = true; }
  // Links came or went before it: it is now link Index.
  void SetIndex(int Index) { FIndex = Index; }

 private:
  bool Link(IAccessibleLinks::TLink& Out) const;

  ControlAccessible* FParent;
  int FIndex;
  bool FLeaving = false;
};

// The screen rectangle around all places of Link, a link of W.
// The text attributes of a link's characters (the names the desktop's bridge passes on).
const QString LinkAttributes =
    QStringLiteral("text-underline-style:solid;text-underline-type:single");

QRect ScreenBounds(const IAccessibleLinks::TLink& Link, const QWidget* W) {
  QRect Bounds;
  for (const TRect& R : Link.Rects) Bounds |= QRect(R.Left, R.Top, R.Width(), R.Height());
  return Bounds.translated(W->mapToGlobal(QPoint(0, 0)));
}

// Controls before Other in reading order: a row above, or further left in the same row.
bool ReadsBefore(const TControl* C, const TControl* Other) {
  return C->Top() != Other->Top() ? C->Top() < Other->Top() : C->Left() < Other->Left();
}

// The order in which screen readers meet the controls of Parent: the tab order (tab stops
// without a window of their own first, as Tab visits them), each label just before the control
// it is the label of; the controls outside the tab order in reading order among them.
std::vector<TControl*> AccessibleOrder(const TWinControl& Parent) {
  const std::vector<TControl*> Tabbed = ControlAccess::ChildrenInTabOrder(Parent);
  std::vector<TControl*> Others;
  for (int I = 0; I < Parent.ControlCount(); ++I)
    if (std::find(Tabbed.begin(), Tabbed.end(), Parent.Controls(I)) == Tabbed.end())
      Others.push_back(Parent.Controls(I));
  std::stable_sort(Others.begin(), Others.end(), ReadsBefore);
  // The control in the tab order that each of the others is the label of; nullptr for none.
  std::vector<const TControl*> LabelOf(Others.size(), nullptr);
  for (std::size_t I = 0; I < Others.size(); ++I)
    if (auto* L = dynamic_cast<const TCustomLabel*>(Others[I]); L && L->FocusControl())
      if (std::find(Tabbed.begin(), Tabbed.end(), L->FocusControl()) != Tabbed.end())
        LabelOf[I] = L->FocusControl();
  std::vector<TControl*> Result;
  std::vector<bool> Placed(Others.size(), false);
  const auto Place = [&](std::size_t I) {
    Result.push_back(Others[I]);
    Placed[I] = true;
  };
  for (TControl* Stop : Tabbed) {
    for (std::size_t I = 0; I < Others.size(); ++I)
      if (!Placed[I] && !LabelOf[I] && ReadsBefore(Others[I], Stop)) Place(I);
    for (std::size_t I = 0; I < Others.size(); ++I)
      if (!Placed[I] && LabelOf[I] == Stop) Place(I);
    Result.push_back(Stop);
  }
  for (std::size_t I = 0; I < Others.size(); ++I)
    if (!Placed[I]) Place(I);
  return Result;
}

// A control's widget; like Qt's own description of a plain widget unless the control has
// links, is a label (static text named by its caption) or groups controls (a grouping named
// by its caption).
class ControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ControlAccessible(QWidget* W) : QAccessibleWidget(W) {}
  ~ControlAccessible() override {
    for (QAccessible::Id Id : FChildren) QAccessible::deleteAccessibleInterface(Id);
  }

  IAccessibleLinks* Links() const { return LinksOf(widget()); }
  TCustomLabel* Label() const {
    return dynamic_cast<TCustomLabel*>(ControlAccess::FromWidget(widget()));
  }
  TGroupBox* Group() const { return dynamic_cast<TGroupBox*>(ControlAccess::FromWidget(widget())); }
  TImage* Picture() const { return dynamic_cast<TImage*>(ControlAccess::FromWidget(widget())); }
  TForm* Form() const { return dynamic_cast<TForm*>(ControlAccess::FromWidget(widget())); }
  QWidget* Widget() const { return widget(); }

  QAccessible::Role role() const override {
    // A form is a frame; shown modally, a dialog that says so.
    if (TForm* F = Form()) return F->Modal() ? QAccessible::Dialog : QAccessible::Window;
    if (Links() || Label()) return QAccessible::StaticText;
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

  // The text interface: the label's text as shown, without a cursor or a selection.
  void selection(int, int* Start, int* End) const override { *Start = *End = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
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
  // A character of a link is where its link is drawn; any other, the label as a whole.
  QRect characterRect(int Offset) const override {
    for (const TLinkText& Link : LinkTexts())
      if (Link.Begin <= Offset && Offset < Link.End) return Link.Screen;
    return rect();
  }
  int offsetAtPoint(const QPoint& Point) const override {
    for (const TLinkText& Link : LinkTexts())
      if (Link.Screen.contains(Point)) return Link.Begin;
    return -1;
  }
  void scrollToSubstring(int, int) override {}
  // A link's characters are one run, underlined (as drawn); the text around them has no
  // attributes of its own. Readers find the links' places in the text by these runs.
  QString attributes(int Offset, int* Start, int* End) const override {
    const int Count = characterCount();
    *Start = 0;
    *End = Count;
    if (Offset < 0 || Offset >= Count) {
      *Start = *End = -1;
      return {};
    }
    const std::vector<TLinkText> Texts = LinkTexts();
    for (std::size_t I = 0; I < Texts.size(); ++I) {
      const TLinkText& Link = Texts[I];
      if (Link.Begin <= Offset && Offset < Link.End) {
        *Start = Link.Begin;
        *End = Link.End;
        return LinkAttributes;
      }
      if (Link.End <= Offset) *Start = std::max(*Start, Link.End);
      if (Offset < Link.Begin) *End = std::min(*End, Link.Begin);
    }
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
    return S;
  }
  int childCount() const override {
    IAccessibleLinks* L = Links();
    return L ? static_cast<int>(L->AccessibleLinks().size()) : QAccessibleWidget::childCount();
  }
  QAccessibleInterface* child(int Index) const override {
    if (!Links()) {
      const std::vector<QAccessibleInterface*> All = OrderedChildren();
      return Index >= 0 && Index < static_cast<int>(All.size())
                 ? All[static_cast<std::size_t>(Index)]
                 : nullptr;
    }
    if (Index < 0 || Index >= childCount()) return nullptr;
    return LinkChild(Index);
  }
  int indexOfChild(const QAccessibleInterface* Child) const override {
    if (!Links()) {
      const std::vector<QAccessibleInterface*> All = OrderedChildren();
      const auto At = std::find(All.begin(), All.end(), Child);
      return At == All.end() ? -1 : static_cast<int>(At - All.begin());
    }
    const std::size_t Count = std::min(FChildren.size(), static_cast<std::size_t>(childCount()));
    for (std::size_t I = 0; I < Count; ++I)
      if (QAccessible::accessibleInterface(FChildren[I]) == Child) return static_cast<int>(I);
    return -1;
  }
  QAccessibleInterface* childAt(int X, int Y) const override {
    IAccessibleLinks* L = Links();
    if (!L) return QAccessibleWidget::childAt(X, Y);
    // The links are gathered once: each gathering may paint the label first.
    const std::vector<IAccessibleLinks::TLink> All = L->AccessibleLinks();
    for (std::size_t I = 0; I < All.size(); ++I)
      if (ScreenBounds(All[I], widget()).contains(X, Y)) return LinkChild(static_cast<int>(I));
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    IAccessibleLinks* L = Links();
    if (!L) return QAccessibleWidget::focusChild();
    const int Focused = L->AccessibleFocusedLink();
    return Focused >= 0 ? child(Focused) : nullptr;
  }

  // Removed links from link First on went and Added new ones took their place: the children
  // gone are announced and forgotten, the new ones made and announced, the rest renumbered.
  void AnnounceLinks(std::size_t First, std::size_t Removed, std::size_t Added) {
    // A reader may know of links it never asked about (by their count): every link up to the
    // change has a child, so that each keeps its index.
    if (First + Removed > 0) LinkChild(static_cast<int>(First + Removed - 1));
    for (std::size_t I = First; I < First + Removed; ++I) {
      auto* Link = static_cast<LinkAccessible*>(QAccessible::accessibleInterface(FChildren[I]));
      Link->SetLeaving();
      QAccessibleEvent Gone(Link, QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&Gone);
      QAccessible::deleteAccessibleInterface(FChildren[I]);
    }
    const auto At = FChildren.begin() + static_cast<std::ptrdiff_t>(First);
    const auto Rest = FChildren.erase(At, At + static_cast<std::ptrdiff_t>(Removed));
    std::vector<QAccessible::Id> New;
    for (std::size_t I = 0; I < Added; ++I)
      New.push_back(QAccessible::registerAccessibleInterface(
          new LinkAccessible(const_cast<ControlAccessible*>(this), 0)));
    FChildren.insert(Rest, New.begin(), New.end());
    for (std::size_t I = 0; I < FChildren.size(); ++I)
      static_cast<LinkAccessible*>(QAccessible::accessibleInterface(FChildren[I]))
          ->SetIndex(static_cast<int>(I));
    for (QAccessible::Id Id : New) {
      QAccessibleEvent Came(QAccessible::accessibleInterface(Id), QAccessible::ObjectCreated);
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

  // Qt's children of the widget, the controls among them (in the places Qt gives them) in
  // the order screen readers meet them.
  std::vector<QAccessibleInterface*> OrderedChildren() const {
    std::vector<QAccessibleInterface*> All;
    for (int I = 0, Count = QAccessibleWidget::childCount(); I < Count; ++I)
      All.push_back(QAccessibleWidget::child(I));
    auto* Container = dynamic_cast<TWinControl*>(ControlAccess::FromWidget(widget()));
    if (!Container) return All;
    const std::vector<TControl*> Order = AccessibleOrder(*Container);
    const auto PlaceOf = [&](QAccessibleInterface* Iface) {
      const TControl* C = Iface ? ControlAccess::FromWidget(Iface->object()) : nullptr;
      return static_cast<std::size_t>(std::find(Order.begin(), Order.end(), C) - Order.begin());
    };
    std::vector<std::size_t> Slots;
    std::vector<QAccessibleInterface*> Controls;
    for (std::size_t I = 0; I < All.size(); ++I)
      if (PlaceOf(All[I]) < Order.size()) {
        Slots.push_back(I);
        Controls.push_back(All[I]);
      }
    std::stable_sort(
        Controls.begin(), Controls.end(),
        [&](QAccessibleInterface* A, QAccessibleInterface* B) { return PlaceOf(A) < PlaceOf(B); });
    for (std::size_t I = 0; I < Slots.size(); ++I) All[Slots[I]] = Controls[I];
    return All;
  }

  // The text a screen reader reads of the label: its links' text among the rest.
  QString ShownText() const {
    IAccessibleLinks* L = Links();
    return L ? QString::fromStdString(L->AccessibleText()) : text(QAccessible::Name);
  }
  // Where each link sits in ShownText (UTF-16 offsets) and on the screen.
  struct TLinkText {
    int Begin = 0;
    int End = 0;
    QRect Screen;
  };
  std::vector<TLinkText> LinkTexts() const {
    std::vector<TLinkText> Result;
    IAccessibleLinks* L = Links();
    if (!L) return Result;
    const std::vector<IAccessibleLinks::TLink> All = L->AccessibleLinks();
    const std::string Text = L->AccessibleText();
    const auto Offset = [&](std::size_t Bytes) {
      return static_cast<int>(
          QString::fromUtf8(Text.data(), static_cast<qsizetype>(std::min(Bytes, Text.size())))
              .size());
    };
    for (const IAccessibleLinks::TLink& Link : All) {
      if (Link.TextBegin == std::string::npos) continue;
      Result.push_back(
          {Offset(Link.TextBegin), Offset(Link.TextEnd), ScreenBounds(Link, widget())});
    }
    return Result;
  }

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

QRect LinkAccessible::rect() const {
  IAccessibleLinks::TLink L;
  if (!Link(L)) return {};
  return ScreenBounds(L, FParent->Widget());
}

QAccessible::State LinkAccessible::state() const {
  QAccessible::State S;
  S.focusable = true;
  S.linked = true;
  IAccessibleLinks* L = FParent->Links();
  S.focused = L && L->AccessibleFocusedLink() == FIndex;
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
  // A page control's tabs, and every widget of a control that paints itself, forms too (its
  // class is complete only after Qt may first have asked, so what it is is looked up on every
  // question).
  if (QAccessibleInterface* Tabs = PageTabsAccessibleFor(Object)) return Tabs;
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

void NotifyAccessibleTextChanged(TControl& Control) {
  if (!QAccessible::isActive()) return;
  QWidget* W = ControlAccess::Widget(Control);
  QAccessibleEvent Name(W, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&Name);
}

void NotifyAccessibleLinksChanged(TControl& Control, std::size_t First, std::size_t Removed,
                                  std::size_t Added) {
  if (!QAccessible::isActive() || Removed + Added == 0) return;
  // From the event loop: a reader asking about the links now would paint the control again.
  const QPointer<QWidget> Widget(ControlAccess::Widget(Control));
  if (!Widget) return;
  QMetaObject::invokeMethod(
      Widget.data(),
      [Widget, First, Removed, Added] {
        if (!Widget) return;
        if (auto* Iface = dynamic_cast<ControlAccessible*>(
                QAccessible::queryAccessibleInterface(Widget.data())))
          Iface->AnnounceLinks(First, Removed, Added);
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
