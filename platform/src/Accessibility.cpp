// Controls with links on the desktop's accessibility interfaces: the control's widget is
// described by its IAccessibleLinks (role static text, its plain text as name) and each link
// is a child with the link role and the press action.

#include <DecorLabel/platform/Accessibility.h>
#include <DecorLabel/platform/Control.h>
#include <DecorLabel/platform/Form.h>
#include <DecorLabel/platform/GroupBox.h>
#include <DecorLabel/platform/Image.h>
#include <DecorLabel/platform/Label.h>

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

IAccessibleLinks* LinksOf(QWidget* W) { return dynamic_cast<IAccessibleLinks*>(ControlAccess::FromWidget(W)); }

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
    return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& Name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  bool Link(IAccessibleLinks::TLink& Out) const;

  ControlAccessible* FParent;
  int FIndex;
};

// The screen rectangle around all places of Link, a link of W.
QRect ScreenBounds(const IAccessibleLinks::TLink& Link, const QWidget* W) {
  QRect Bounds;
  for (const TRect& R : Link.Rects) Bounds |= QRect(R.Left, R.Top, R.Width(), R.Height());
  return Bounds.translated(W->mapToGlobal(QPoint(0, 0)));
}

// A control's widget; like Qt's own description of a plain widget unless the control has
// links, is a label (static text named by its caption) or groups controls (a grouping named
// by its caption).
class ControlAccessible : public QAccessibleWidget {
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
      const bool Accelerators = !Label() || Label()->ShowAccelChar();
      // Blanks that pad a caption from its frame are no part of the name.
      return (Accelerators ? WithoutPrefixes(QString::fromStdString(C->Caption()))
                           : QString::fromStdString(C->Caption()))
          .trimmed();
    }
    // A picture is named by its caption, which it does not draw (a dialog's icon by its kind).
    if (Kind == QAccessible::Name && Picture()) return QString::fromStdString(Picture()->Caption());
    return QAccessibleWidget::text(Kind);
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
    if (!Links()) return QAccessibleWidget::child(Index);
    if (Index < 0 || Index >= childCount()) return nullptr;
    return LinkChild(Index);
  }
  int indexOfChild(const QAccessibleInterface* Child) const override {
    if (!Links()) return QAccessibleWidget::indexOfChild(Child);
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

 private:
  // The interface of link place Index (one per place, made once and kept until the widget goes).
  QAccessibleInterface* LinkChild(int Index) const {
    while (static_cast<int>(FChildren.size()) <= Index)
      FChildren.push_back(QAccessible::registerAccessibleInterface(
          new LinkAccessible(const_cast<ControlAccessible*>(this), static_cast<int>(FChildren.size()))));
    return QAccessible::accessibleInterface(FChildren[static_cast<std::size_t>(Index)]);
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
  // Every widget of a control that paints itself, forms too (its class is complete only after
  // Qt may first have asked, so what it is is looked up on every question).
  auto* W = dynamic_cast<ControlWidget*>(Object);
  if (!W) return nullptr;
  return new ControlAccessible(W);
}

}  // namespace

void InstallAccessibility() {
  static bool Installed = false;
  if (Installed) return;
  Installed = true;
  QAccessible::installFactory(ControlFactory);
}

void NotifyAccessibleLinkFocus(TControl& Control, int Index) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* Iface = QAccessible::queryAccessibleInterface(ControlAccess::Widget(Control));
  QAccessibleInterface* Link = Iface ? Iface->child(Index) : nullptr;
  if (!Link) return;
  QAccessibleEvent Event(Link, QAccessible::Focus);
  QAccessible::updateAccessibility(&Event);
}

}  // namespace decor::platform
