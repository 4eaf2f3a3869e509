#pragma once
// TPageControl: pages on top of each other with a row of tabs to choose the one shown;
// TTabSheet: one page.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/WinControl.h>

#include <memory>
#include <vector>

namespace decor::platform {

class TPageControl;

// A page of a page control, with its tab.
class DECORLABEL_PLATFORM_EXPORT TTabSheet : public TWinControl {
 public:
  // Its bounds are the page area of its page control; Caption is the tab's plain text.
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;

  // Only a page control (or nullptr) can be the parent: the sheet becomes its last page.
  // Raises EInvalidOperation for any other parent.
  void SetParent(TWinControl* AParent) override;
  // A hidden sheet shows nothing even while it is the active page.
  void SetVisible(bool Value) override;

  // The page control the sheet is a page of; nullptr for none.
  TPageControl* PageControl() const;
  // Place among the pages, left to right; -1 without a page control. Setting it moves the
  // page and its tab (out of range: last).
  int PageIndex() const;
  void SetPageIndex(int Value);

 protected:
  void TextChanged() override;

 private:
  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

class PageControlWidget;

// Pages on top of each other, one shown at a time, chosen by their tabs.
class DECORLABEL_PLATFORM_EXPORT TPageControl : public TWinControl {
 public:
  // 289 x 193, no pages, a tab stop. Clicking a tab or Ctrl+Tab / Ctrl+Shift+Tab (wrapping
  // around) shows another page.
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  // The number of pages.
  int PageCount() const;
  // Raises EInvalidOperation for an index outside 0 .. PageCount - 1.
  TTabSheet* Pages(int Index) const;

  // The page shown; nullptr only while there are no pages (the first page added becomes
  // active). Raises EInvalidOperation for a sheet that is not one of this control's pages.
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* Page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int Value) { SetActivePage(Pages(Value)); }

  // Where the pages lie, in the control's client coordinates.
  TRect DisplayRect() const;
  // The rectangle of a page's tab, in the control's client coordinates.
  TRect TabRect(int Index) const;

  // Raised after the user showed another page (not when the program sets ActivePage).
  TNotifyEvent OnChange;

 protected:
  void Resized() override;
  void FontChanged() override;

 private:
  friend class TTabSheet;
  friend class PageControlWidget;
  void InsertPage(TTabSheet* Page);
  void RemovePage(TTabSheet* Page);
  void MovePage(TTabSheet* Page, int Index);
  void ShowActivePage();
  void LayoutPages();
  void UserSelected(int Index);

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
