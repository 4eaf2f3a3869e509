/*
 * Shows one of several pages under a row of tabs. Sheets join and leave through
 * TTabSheet::SetParent or their destructor, which call InsertPage and RemovePage. FPages and the
 * tab bar must keep the same order, since an index into one is used for the other. ShowActivePage
 * brings tabs, page visibility and focus in line with FActivePage. A tab chosen by mouse or keys
 * comes in through UserSelected, which then runs OnChange.
 */
#include <DecorLabel/platform/controls/PageControl.h>
#include <DecorLabel/platform/core/Exception.h>

#include "CanvasPrivate.h"
#include "ControlPrivate.h"
#include "OwnedStrings.h"

#include <QKeyEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

namespace decor::platform {

struct TPageControl::Impl {
  std::vector<TTabSheet*> FPages;
  TTabSheet* FActivePage = nullptr;
  // Set while the code itself changes the tabs, so that UserSelected ignores the tab bar's signal
  // and runs no OnChange.
  bool FSelecting = false;
};

struct TTabSheet::Impl {
  TPageControl* FPageControl = nullptr;
};

namespace {

// Space between the frame of the page area and the pages.
constexpr int PageMargin = 4;

}  // namespace

// The page control's widget: the tab row on top, the frame of the page area, and the
// Ctrl+Tab keys that reach it from any control on its pages.
class PageControlWidget : public ControlWidget {
 public:
  PageControlWidget() : Tabs(new QTabBar(this)) {
    Tabs->setDrawBase(false);
    Tabs->setExpanding(false);
    // Focus given to the page control lands on the tab row.
    setFocusProxy(Tabs);
    QObject::connect(Tabs, &QTabBar::currentChanged, this, [this](int Index) {
      if (auto* P = Control()) Guarded([&] { P->UserSelected(Index); });
    });
  }
  TPageControl* Control() const {
    return dynamic_cast<TPageControl*>(ControlAccess::FromWidget(this));
  }
  // Zero without tabs, so that the frame and the pages then use the full height.
  int TabsHeight() const { return Tabs->count() > 0 ? Tabs->sizeHint().height() : 0; }

  QTabBar* Tabs;

 protected:
  void paintEvent(QPaintEvent*) override {
    TPageControl* P = Control();
    if (!P) return;
    QStylePainter Painter(this);
    Painter.fillRect(rect(), ToQColor(P->Color()));
    QStyleOptionTabWidgetFrame Frame;
    Frame.initFrom(this);
    Frame.rect = QRect(0, TabsHeight(), width(), height() - TabsHeight());
    Painter.drawPrimitive(QStyle::PE_FrameTabWidget, Frame);
  }

  void keyPressEvent(QKeyEvent* Event) override {
    const bool Tab = Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab;
    TPageControl* P = Control();
    if (!P || !Tab || !(Event->modifiers() & Qt::ControlModifier) || P->PageCount() < 2) {
      ControlWidget::keyPressEvent(Event);
      return;
    }
    Event->accept();
    const bool Back = Event->key() == Qt::Key_Backtab || Event->modifiers() & Qt::ShiftModifier;
    const int Count = P->PageCount();
    // Wraps at both ends: with 3 pages, back from 0 gives (0 + 2) % 3 = 2, and forward from 2
    // gives 0. FSelecting is not set here, so this counts as the user's choice and runs OnChange.
    Tabs->setCurrentIndex((Tabs->currentIndex() + (Back ? Count - 1 : 1)) % Count);
  }
};

namespace {

PageControlWidget& WidgetOf(const TPageControl& P) {
  return *static_cast<PageControlWidget*>(ControlAccess::Widget(P));
}

}  // namespace

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner), FImpl(std::make_unique<Impl>()) {}

TTabSheet::~TTabSheet() {
  // RemovePage finds the sheet through PageIndex, which needs FPageControl, so the pointer is
  // cleared only afterwards.
  if (FImpl->FPageControl) FImpl->FPageControl->RemovePage(this);
  FImpl->FPageControl = nullptr;
}

void TTabSheet::SetParent(TWinControl* AParent) {
  auto* Pages = dynamic_cast<TPageControl*>(AParent);
  if (AParent && !Pages)
    throw EInvalidOperation("The parent of tab sheet " + Name() + " must be a page control, not " +
                            AParent->Name());
  if (Pages == FImpl->FPageControl) return;
  // The order matters: the old page control lets go while FPageControl still points to it, the
  // parent changes while the sheet belongs to none, and InsertPage comes last, when the sheet can
  // find its index.
  if (FImpl->FPageControl) FImpl->FPageControl->RemovePage(this);
  FImpl->FPageControl = nullptr;
  TWinControl::SetParent(AParent);
  FImpl->FPageControl = Pages;
  if (FImpl->FPageControl) FImpl->FPageControl->InsertPage(this);
}

void TTabSheet::SetVisible(bool Value) {
  TWinControl::SetVisible(Value);
  // Being visible is not enough to be seen: ShowActivePage hides the sheet again unless it is the
  // active page.
  if (FImpl->FPageControl) FImpl->FPageControl->ShowActivePage();
}

int TTabSheet::PageIndex() const {
  if (!FImpl->FPageControl) return -1;
  const auto& List = FImpl->FPageControl->FImpl->FPages;
  return static_cast<int>(std::find(List.begin(), List.end(), this) - List.begin());
}

void TTabSheet::SetPageIndex(int Value) {
  if (FImpl->FPageControl) FImpl->FPageControl->MovePage(this, Value);
}

void TTabSheet::TextChanged() {
  if (FImpl->FPageControl)
    WidgetOf(*FImpl->FPageControl).Tabs->setTabText(PageIndex(), LiteralMnemonicText(Caption()));
}

TPageControl::TPageControl(TComponent* AOwner)
    : TWinControl(AOwner, new PageControlWidget), FImpl(std::make_unique<Impl>()) {
  SetTabStop(true);
  SetBounds(Left(), Top(), 289, 193);
}

TPageControl::~TPageControl() {
  // The pages go first: each takes itself out of the pages.
  while (!FImpl->FPages.empty()) delete FImpl->FPages.back();
}

TTabSheet* TPageControl::Pages(int Index) const {
  if (Index < 0 || Index >= PageCount())
    throw EInvalidOperation("Page index " + std::to_string(Index) + " out of range (" +
                            std::to_string(PageCount()) + " pages) in " + Name());
  return FImpl->FPages[static_cast<std::size_t>(Index)];
}

void TPageControl::SetActivePage(TTabSheet* Page) {
  if (Page && Page->PageControl() != this)
    throw EInvalidOperation("Tab sheet " + Page->Name() + " is not a page of " + Name());
  // Null is allowed and hides every page. A page set here runs no OnChange.
  FImpl->FActivePage = Page;
  ShowActivePage();
}

int TPageControl::ActivePageIndex() const {
  return FImpl->FActivePage ? FImpl->FActivePage->PageIndex() : -1;
}

TRect TPageControl::DisplayRect() const {
  TRect R = ClientRect();
  R.Top += WidgetOf(*this).TabsHeight();
  // With a client area of 289 by 193 and tabs 21 high, the pages get left 4, top 25, right 285 and
  // bottom 189.
  InflateRect(R, -PageMargin, -PageMargin);
  return R;
}

TRect TPageControl::TabRect(int Index) const {
  Pages(Index);  // raises for a wrong index
  const QTabBar* Tabs = WidgetOf(*this).Tabs;
  // The tab bar gives positions relative to itself; they are moved into the page control's
  // coordinates.
  const QRect R = Tabs->tabRect(Index).translated(Tabs->pos());
  return Bounds(R.x(), R.y(), R.width(), R.height());
}

void TPageControl::Resized() {
  LayoutPages();
  TWinControl::Resized();
}

void TPageControl::FontChanged() {
  TWinControl::FontChanged();
  LayoutPages();
}

void TPageControl::InsertPage(TTabSheet* Page) {
  // The sheet is listed before its tab is added, because adding the first tab selects it and
  // UserSelected then looks up the page by index.
  FImpl->FPages.push_back(Page);
  WidgetOf(*this).Tabs->addTab(LiteralMnemonicText(Page->Caption()));
  if (!FImpl->FActivePage) FImpl->FActivePage = Page;
  LayoutPages();
  ShowActivePage();
}

void TPageControl::RemovePage(TTabSheet* Page) {
  // The index is taken before the sheet leaves the list; afterwards it could not be found.
  const int Index = Page->PageIndex();
  FImpl->FPages.erase(FImpl->FPages.begin() + Index);
  // The page that took the removed one's place shows next (the new last one at the end).
  if (FImpl->FActivePage == Page)
    FImpl->FActivePage = FImpl->FPages.empty() ? nullptr : Pages(std::min(Index, PageCount() - 1));
  FImpl->FSelecting = true;
  WidgetOf(*this).Tabs->removeTab(Index);
  FImpl->FSelecting = false;
  LayoutPages();
  ShowActivePage();
}

void TPageControl::MovePage(TTabSheet* Page, int Index) {
  const int From = Page->PageIndex();
  // An index out of range means the last place. Moving the first of A, B, C, D to 2 gives B, C, A,
  // D, in the list as in the tab bar.
  const int To = Index < 0 || Index >= PageCount() ? PageCount() - 1 : Index;
  FImpl->FPages.erase(FImpl->FPages.begin() + From);
  FImpl->FPages.insert(FImpl->FPages.begin() + To, Page);
  FImpl->FSelecting = true;
  WidgetOf(*this).Tabs->moveTab(From, To);
  FImpl->FSelecting = false;
  ShowActivePage();
}

void TPageControl::ShowActivePage() {
  QTabBar* Tabs = WidgetOf(*this).Tabs;
  // Asked before any page is hidden, since Qt takes the focus away from a widget that is being
  // hidden.
  const QWidget* Focused = ControlAccess::Widget(*this)->window()->focusWidget();
  const bool FocusHidden =
      Focused && std::any_of(FImpl->FPages.begin(), FImpl->FPages.end(), [&](TTabSheet* P) {
        return P != FImpl->FActivePage && ControlAccess::Widget(*P)->isAncestorOf(Focused);
      });
  FImpl->FSelecting = true;
  Tabs->setCurrentIndex(ActivePageIndex());
  FImpl->FSelecting = false;
  for (TTabSheet* P : FImpl->FPages)
    ControlAccess::Widget(*P)->setVisible(P == FImpl->FActivePage && P->Visible());
  // The focus was on a page now hidden: it goes to the first tab stop of the page shown, or
  // to the tabs when that page has none, rather than wherever the window would send it.
  if (!FocusHidden) return;
  if (FImpl->FActivePage) {
    // Some controls know whether they take the focus only once drawn (a label, whether it
    // shows links): a page shown for the first time is drawn now, before its first stop is
    // looked for.
    ControlAccess::Widget(*FImpl->FActivePage)->repaint();
    FImpl->FActivePage->SelectNext(nullptr, true);
  }
  // SelectNext may have found no tab stop, so the focus is looked up again. CanFocus guards
  // SetFocus, which raises an exception on a hidden or disabled control.
  const QWidget* Now = ControlAccess::Widget(*this)->window()->focusWidget();
  if ((!FImpl->FActivePage || !Now ||
       !ControlAccess::Widget(*FImpl->FActivePage)->isAncestorOf(Now)) &&
      CanFocus())
    SetFocus();
}

void TPageControl::LayoutPages() {
  PageControlWidget& W = WidgetOf(*this);
  W.Tabs->setGeometry(0, 0, Width(), W.TabsHeight());
  const TRect R = DisplayRect();
  // Hidden pages get the same bounds too, so that switching pages needs no new layout.
  for (TTabSheet* P : FImpl->FPages) P->SetBounds(R.Left, R.Top, R.Width(), R.Height());
}

void TPageControl::UserSelected(int Index) {
  // Besides the code's own changes, this drops the index -1 of an empty tab bar and a page that is
  // already active.
  if (FImpl->FSelecting || Index < 0 || Index >= PageCount() || Pages(Index) == FImpl->FActivePage)
    return;
  FImpl->FActivePage = Pages(Index);
  ShowActivePage();
  // Runs last, so that the handler finds the new page active and shown.
  if (OnChange) OnChange(this);
}

TPageControl* TTabSheet::PageControl() const { return FImpl->FPageControl; }

int TPageControl::PageCount() const { return static_cast<int>(FImpl->FPages.size()); }
TTabSheet* TPageControl::ActivePage() const { return FImpl->FActivePage; }

}  // namespace decor::platform
