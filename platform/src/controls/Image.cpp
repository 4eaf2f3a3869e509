#include <DecorLabel/platform/controls/Image.h>

#include "BitmapPrivate.h"
#include "CanvasPrivate.h"

namespace decor::platform {

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(Left(), Top(), 105, 105);
  FPicture.Bitmap().OnChange = [this](TObject*) { PictureChanged(); };
}

TImage::~TImage() { FPicture.Bitmap().OnChange = nullptr; }

void TImage::SetAutoSize(bool Value) {
  FAutoSize = Value;
  PictureChanged();
}

void TImage::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  Invalidate();
}

void TImage::PictureChanged() {
  const TBitmap& B = FPicture.Bitmap();
  if (FAutoSize && !B.Empty()) SetBounds(Left(), Top(), B.Width(), B.Height());
  Invalidate();
}

void TImage::Paint() {
  QPainter* Painter = CanvasAccess::Painter(Canvas());
  const TBitmap& B = FPicture.Bitmap();
  if (!Painter || B.Empty()) return;
  if (FTransparent)
    Painter->drawPixmap(0, 0, TransparentPixmap(B));
  else
    Painter->drawImage(0, 0, BitmapAccess::Image(B));
}

}  // namespace decor::platform
