/*
 * Builds a graphic control on TControl's default widget, a ControlWidget.
 */
#include <DecorLabel/platform/GraphicControl.h>

namespace decor::platform {

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

}  // namespace decor::platform
