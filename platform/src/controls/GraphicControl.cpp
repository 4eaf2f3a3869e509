/*
 * Adds a drawing surface to a control: the canvas is created and destroyed with the control, and
 * labels and images paint through this one object.
 */
#include <DecorLabel/platform/controls/GraphicControl.h>

namespace decor::platform {

struct TGraphicControl::Impl {
  TCanvas FCanvas;
};

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FImpl(std::make_unique<Impl>()) {}

TGraphicControl::TGraphicControl(TComponent* AOwner, QWidget* Widget)
    : TControl(AOwner, Widget), FImpl(std::make_unique<Impl>()) {}

TCanvas& TGraphicControl::Canvas() { return FImpl->FCanvas; }

TGraphicControl::~TGraphicControl() = default;

}  // namespace decor::platform
