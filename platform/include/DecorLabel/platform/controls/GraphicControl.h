#pragma once
// TGraphicControl: a control that paints itself on its canvas.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/Control.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <memory>

namespace decor::platform {

// A control without a window of its own that paints itself on its canvas (labels, images).
class DECORLABEL_PLATFORM_EXPORT TGraphicControl : public TControl {
 public:
  // Owned by AOwner; paints nothing until a subclass's Paint does.
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  // Usable for measuring at any time; draws only while Paint runs.
  TCanvas& Canvas();

 protected:
  // A graphic control drawn on Widget (a widget of the platform's).
  TGraphicControl(TComponent* AOwner, QWidget* Widget);
  // Runs when the window system asks for a paint, before the canvas is bound: what calls a
  // program's handlers or changes the control belongs here, so that Paint only draws.
  virtual void PreparePaint() {}
  // Draws the control on Canvas(), which is bound to the window system's paint while it runs.
  virtual void Paint() {}

 private:
  friend struct ControlAccess;
  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace decor::platform
