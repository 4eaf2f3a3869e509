#include <DecorLabel/platform/controls/GraphicControl.h>

namespace decor::platform {

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

TGraphicControl::TGraphicControl(TComponent* AOwner, QWidget* Widget) : TControl(AOwner, Widget) {}

}  // namespace decor::platform
