#pragma once
// TRadioGroup: a group box of radio buttons, one per item, of which at most one is selected.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/GroupBox.h>
#include <DecorLabel/platform/core/Strings.h>

#include <memory>

namespace decor::platform {

// A group box of radio buttons, one per item, of which one at most is checked.
class DECORLABEL_PLATFORM_EXPORT TRadioGroup : public TGroupBox {
 public:
  // No items, nothing selected, one column, a tab stop.
  explicit TRadioGroup(TComponent* AOwner);
  ~TRadioGroup() override;

  // One radio button per line, its text plain. Changing the items rebuilds the buttons; the
  // selection stays on the same index while it exists, else it is cleared.
  TStrings& Items();
  void SetItems(const TStrings& Value);

  // The selected item, -1 for none. The user can move the selection (click, arrow keys) but
  // not clear it. Raises EInvalidOperation for an index outside -1 .. Count - 1; while
  // loading, the index waits for the items and is checked when loading ends.
  int ItemIndex() const;
  void SetItemIndex(int Value);

  // The buttons fill this many columns top to bottom, left to right, spread evenly over the
  // area below the caption (at least 1).
  int Columns() const;
  void SetColumns(int Value);

  // Raises OnClick when the user has just changed the selection; a click on the frame or
  // the caption selects nothing and raises nothing.
  void Click() override;

 protected:
  void Resized() override;
  void FontChanged() override;
  void Loaded() override;

 private:
  void BuildButtons();
  void ArrangeButtons();
  void ShowSelection();

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
