#include <DecorLabel/platform/controls/Control.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

#include "BitmapPrivate.h"
#include "ControlPrivate.h"

#include <QImage>
#include <QWidget>

namespace decor::platform {

TBitmap RenderControl(TControl& Control) {
  // Painted once, straight into the bitmap's own format: a grab would paint into a pixmap and
  // convert the picture twice more. Unpainted pixels are black, as a grab's transparent ones
  // become in that format.
  QWidget* Widget = ControlAccess::Widget(Control);
  const qreal Ratio = Widget->devicePixelRatioF();
  QImage Image((QSizeF(Widget->size()) * Ratio).toSize(), QImage::Format_RGB32);
  Image.setDevicePixelRatio(Ratio);
  Image.fill(Qt::black);
  Widget->render(&Image, QPoint(), QRegion(),
                 QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
  TBitmap Bitmap;
  BitmapAccess::TakeImage(Bitmap, std::move(Image));
  return Bitmap;
}

}  // namespace decor::platform
