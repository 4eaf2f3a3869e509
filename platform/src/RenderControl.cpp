/*
 * Grabs a control's widget, child widgets included, as an image and hands it to a bitmap.
 */
#include <DecorLabel/platform/Bitmap.h>
#include <DecorLabel/platform/Control.h>

#include "BitmapPrivate.h"
#include "ControlPrivate.h"

namespace decor::platform {

TBitmap RenderControl(TControl& Control) {
  TBitmap Bitmap;
  BitmapAccess::TakeImage(Bitmap, ControlAccess::Widget(Control)->grab().toImage());
  return Bitmap;
}

}  // namespace decor::platform
