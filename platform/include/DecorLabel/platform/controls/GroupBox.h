#pragma once
// TGroupBox: a framed container with a caption in its top edge.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/WinControl.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <memory>

namespace decor::platform {

template <class TOwner>
class CanvasPaintedWidget;

// A frame with a caption that groups the controls inside it.
class DECORLABEL_PLATFORM_EXPORT TGroupBox : public TWinControl {
 public:
  // 185 x 105, no tab stop. The Caption is plain text in the control's own font (bold when
  // that font is), drawn as it stands (no accelerator marks) over the top edge of the frame.
  explicit TGroupBox(TComponent* AOwner);
  ~TGroupBox() override;

  // Usable for measuring at any time; draws only while the group box paints.
  TCanvas& Canvas();

  // How far the aligned children's area lies inside each edge: 2 pixels (the frame) on the
  // left, right and bottom, and the height of a line of the control's font more at the top
  // (the caption line). An 8-point form font thus puts an alClient child of a 525 x 470 box
  // at 2, 15 with 521 x 453.
  static constexpr int FrameInset = 2;

 protected:
  // Fills the box with its colour, draws the etched frame and the caption.
  virtual void Paint();
  TRect AlignArea() const override;
  void TextChanged() override;
  void FontChanged() override;
  // Height of a line of the control's font.
  int CaptionHeight() const;

 private:
  friend class CanvasPaintedWidget<TGroupBox>;
  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
