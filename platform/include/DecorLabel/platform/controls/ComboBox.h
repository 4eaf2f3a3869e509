#pragma once
// TComboBox: an edit field with a drop-down list of items to pick its text from.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/core/Strings.h>

#include <memory>
#include <string>

namespace decor::platform {

// An edit field with a drop-down list of items to pick from.
class DECORLABEL_PLATFORM_EXPORT TComboBox : public TWinControl {
 public:
  // 145 x 21, editable, no items, 8 rows in the open list, rows 13 high, a tab stop.
  explicit TComboBox(TComponent* AOwner);
  ~TComboBox() override;

  // What the edit field shows: a picked item or typed text, always plain text.
  std::string Text() const;
  void SetText(const std::string& Value);

  // The lines of the drop-down list, plain text; the list follows every change. Typing never
  // adds an item.
  TStrings& Items();
  void SetItems(const TStrings& Value);

  // The item that Text equals (the first such), -1 when none. Setting it shows that item's
  // text (-1: an empty text); raises EInvalidOperation for an index outside -1 .. Count - 1.
  int ItemIndex() const;
  void SetItemIndex(int Value);

  // How many rows the open list shows before it scrolls (at least 1).
  int DropDownCount() const;
  void SetDropDownCount(int Value);
  // The height of a row of the open list, in pixels (at least 1).
  int ItemHeight() const;
  void SetItemHeight(int Value);

  // Raised after the user typed into the edit field or picked an item (not when the program
  // sets Text, Items or ItemIndex).
  TNotifyEvent OnChange;

 private:
  void ItemsChanged();

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
