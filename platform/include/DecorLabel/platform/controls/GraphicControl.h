#pragma once
// TGraphicControl: a control that paints itself on its canvas.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/controls/Control.h>
#include <DecorLabel/platform/graphics/Canvas.h>

namespace decor::platform {

class DECORLABEL_PLATFORM_EXPORT TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
  // Usable for measuring at any time; draws only while Paint runs.
  TCanvas& Canvas() { return FCanvas; }

 protected:
  // A graphic control drawn on Widget (a widget of the platform's).
  TGraphicControl(TComponent* AOwner, QWidget* Widget);
  // Runs when the window system asks for a paint, before the canvas is bound: what calls a
  // program's handlers or changes the control belongs here, so that Paint only draws.
  virtual void PreparePaint() {}
  virtual void Paint() {}

 private:
  friend struct ControlAccess;
  TCanvas FCanvas;
};

}  // namespace decor::platform
