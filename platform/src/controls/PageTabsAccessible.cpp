// The tabs of a page control on the desktop's accessibility interfaces: a page tab list whose
// children are the page tabs (then the tab bar's scroll buttons). A tab's press answers the
// screen reader at once and shows the page from the event loop: showing a page runs the
// program's OnChange, which may open a modal dialog.

#include <DecorLabel/platform/controls/PageControl.h>

#include "AccessibilityPrivate.h"
#include "ControlPrivate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <QTabBar>

#include <vector>

namespace decor::platform {

namespace {

class PageTabsAccessible;

// Page tab Index: valid while the tab bar has that many tabs.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PageTabAccessible(PageTabsAccessible* Parent, QTabBar* Tabs, int Index)
      : FParent(Parent), FTabs(Tabs), FIndex(Index) {}

  bool isValid() const override { return FTabs && FIndex < FTabs->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text Kind) const override {
    if (!isValid() || Kind != QAccessible::Name) return {};
    // The page's caption as it stands (the tab shows it without accelerator marks).
    auto* Pages = dynamic_cast<TPageControl*>(ControlAccess::FromWidget(FTabs->parentWidget()));
    if (Pages && FIndex < Pages->PageCount())
      return QString::fromStdString(Pages->Pages(FIndex)->Caption());
    return FTabs->tabText(FIndex);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    return FTabs->tabRect(FIndex).translated(FTabs->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State S;
    if (!isValid()) return S;
    S.selectable = true;
    S.focusable = true;
    S.selected = FIndex == FTabs->currentIndex();
    S.focused = S.selected && FTabs->hasFocus();
    S.disabled = !FTabs->isTabEnabled(FIndex);
    S.invisible = !FTabs->isVisible();
    return S;
  }
  void* interface_cast(QAccessible::InterfaceType Type) override {
    return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& Name) override {
    if (Name != pressAction() || !isValid()) return;
    const QPointer<QTabBar> Tabs(FTabs);
    const int Index = FIndex;
    QMetaObject::invokeMethod(
        FTabs.data(),
        [Tabs, Index] {
          if (Tabs && Index < Tabs->count()) Tabs->setCurrentIndex(Index);
        },
        Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  PageTabsAccessible* FParent;
  QPointer<QTabBar> FTabs;
  int FIndex;
};

// The tab bar: its tabs first, then its own child widgets (the scroll buttons).
class PageTabsAccessible : public QAccessibleWidget {
 public:
  explicit PageTabsAccessible(QTabBar* Tabs) : QAccessibleWidget(Tabs, QAccessible::PageTabList) {}
  ~PageTabsAccessible() override {
    for (QAccessible::Id Id : FTabs) QAccessible::deleteAccessibleInterface(Id);
  }

  QTabBar* Tabs() const { return static_cast<QTabBar*>(widget()); }

  // Called by the page shown, as the tab bar itself is.
  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Name && Tabs()->currentIndex() >= 0)
      if (QAccessibleInterface* Current = child(Tabs()->currentIndex())) return Current->text(Kind);
    return QAccessibleWidget::text(Kind);
  }
  int childCount() const override { return Tabs()->count() + QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int Index) const override {
    if (Index < 0) return nullptr;
    if (Index >= Tabs()->count()) return QAccessibleWidget::child(Index - Tabs()->count());
    while (static_cast<int>(FTabs.size()) <= Index)
      FTabs.push_back(QAccessible::registerAccessibleInterface(new PageTabAccessible(
          const_cast<PageTabsAccessible*>(this), Tabs(), static_cast<int>(FTabs.size()))));
    return QAccessible::accessibleInterface(FTabs[static_cast<std::size_t>(Index)]);
  }
  int indexOfChild(const QAccessibleInterface* Child) const override {
    const int Count = Tabs()->count();
    for (int I = 0; I < Count && I < static_cast<int>(FTabs.size()); ++I)
      if (QAccessible::accessibleInterface(FTabs[static_cast<std::size_t>(I)]) == Child) return I;
    const int Own = QAccessibleWidget::indexOfChild(Child);
    return Own < 0 ? -1 : Count + Own;
  }
  QAccessibleInterface* childAt(int X, int Y) const override {
    for (int I = 0; I < Tabs()->count(); ++I)
      if (child(I)->rect().contains(X, Y)) return child(I);
    return QAccessibleWidget::childAt(X, Y);
  }
  QAccessibleInterface* focusChild() const override {
    return Tabs()->hasFocus() && Tabs()->currentIndex() >= 0 ? child(Tabs()->currentIndex())
                                                             : nullptr;
  }

 private:
  mutable std::vector<QAccessible::Id> FTabs;
};

QWindow* PageTabAccessible::window() const { return FParent->window(); }

QAccessibleInterface* PageTabAccessible::parent() const { return FParent; }

}  // namespace

QAccessibleInterface* PageTabsAccessibleFor(QObject* Object) {
  auto* Tabs = qobject_cast<QTabBar*>(Object);
  if (!Tabs || !dynamic_cast<TPageControl*>(ControlAccess::FromWidget(Tabs->parentWidget())))
    return nullptr;
  return new PageTabsAccessible(Tabs);
}

}  // namespace decor::platform
