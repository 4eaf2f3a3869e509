#pragma once
// TCustomLabel / TLabel: a control that shows a caption, sizing itself to it.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/GraphicControl.h>

#include <memory>
#include <string>

namespace decor::platform {

class TControl;

// A control that shows a caption, sizing itself to it; TLabel is the one form descriptions create.
class DECORLABEL_PLATFORM_EXPORT TCustomLabel : public TGraphicControl {
 public:
  // 65 x 17, AutoSize and ShowAccelChar on, left aligned, top layout, no word wrap.
  explicit TCustomLabel(TComponent* AOwner);
  ~TCustomLabel() override;

  // Whether the label takes the size of its text.
  bool AutoSize() const;
  // Stores the value and re-measures when it differs from the old one.
  virtual void SetAutoSize(bool Value);
  bool WordWrap() const;
  void SetWordWrap(bool Value);
  TAlignment Alignment() const;
  void SetAlignment(TAlignment Value);
  TTextLayout Layout() const;
  void SetLayout(TTextLayout Value);
  bool ShowAccelChar() const;
  void SetShowAccelChar(bool Value);
  // A transparent label does not fill its background.
  bool Transparent() const;
  void SetTransparent(bool Value);
  // The control the label names (none by default): a windowed control, or one that takes the
  // focus without a window (a URL label). Screen readers call that control by the label's
  // text and read the label as its label, and the label's accelerator key (Alt and the
  // letter marked with "&") gives it the focus. Nothing once that control is freed.
  TControl* FocusControl() const;
  void SetFocusControl(TControl* Value);
  // The accelerator letter of the caption, lower case; 0 when it has none or ShowAccelChar is
  // off.
  char32_t Accelerator() const;

  // The text the label shows; the caption unless a subclass prepares it.
  virtual std::string GetLabelText();
  // Draws the label text into R with DrawText Flags, or with DT_CALCRECT measures it into R.
  // Disabled labels are drawn twice: clBtnHighlight one pixel right and down, then
  // clBtnShadow in place.
  virtual void DoDrawText(TRect& R, unsigned Flags);
  // The size the label's text takes within Width pixels (where word wrap breaks its lines;
  // without word wrap a line may be wider), as a label that wide would draw it.
  virtual TRect MeasureText(int Width);
  // With AutoSize on and not loading: measures the text and takes its size (a right-aligned
  // label keeps its right edge).
  virtual void AdjustBounds();

 protected:
  void Paint() override;
  void Loaded() override;
  void FontChanged() override;
  void TextChanged() override;

 private:
  // Screen readers call FocusControl by the label's caption (as shown), and the accelerator
  // key gives it the focus.
  void NameFocusControl();

  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

class DECORLABEL_PLATFORM_EXPORT TLabel : public TCustomLabel {
 public:
  using TCustomLabel::TCustomLabel;
};

}  // namespace decor::platform
