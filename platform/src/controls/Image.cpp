/*
 * Shows a bitmap at the control's top left corner, optionally sizing the control to it. A change
 * to the bitmap arrives through its OnChange, which leads to PictureChanged and from there to new
 * bounds and a repaint.
 */
#include <DecorLabel/platform/controls/Image.h>

#include "BitmapPrivate.h"
#include "CanvasPrivate.h"

namespace decor::platform {

struct TImage::Impl {
  TPicture FPicture;
  bool FAutoSize = false;
  bool FTransparent = false;
};

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FImpl(std::make_unique<Impl>()) {
  SetBounds(Left(), Top(), 105, 105);
  FImpl->FPicture.Bitmap().OnChange = [this](TObject*) { PictureChanged(); };
}

// The handler captures this image, so it is detached before the picture is destroyed.
TImage::~TImage() { FImpl->FPicture.Bitmap().OnChange = nullptr; }

void TImage::SetAutoSize(bool Value) {
  FImpl->FAutoSize = Value;
  PictureChanged();
}

void TImage::SetTransparent(bool Value) {
  if (Value == FImpl->FTransparent) return;
  FImpl->FTransparent = Value;
  Invalidate();
}

void TImage::PictureChanged() {
  const TBitmap& B = FImpl->FPicture.Bitmap();
  // An empty bitmap leaves the bounds alone, so the control does not collapse to nothing when its
  // picture is cleared.
  if (FImpl->FAutoSize && !B.Empty()) SetBounds(Left(), Top(), B.Width(), B.Height());
  Invalidate();
}

void TImage::Paint() {
  QPainter* Painter = CanvasAccess::Painter(Canvas());
  const TBitmap& B = FImpl->FPicture.Bitmap();
  if (!Painter || B.Empty()) return;
  if (FImpl->FTransparent)
    Painter->drawPixmap(0, 0, TransparentPixmap(B));
  else
    Painter->drawImage(0, 0, BitmapAccess::Image(B));
}

TPicture& TImage::Picture() { return FImpl->FPicture; }
bool TImage::AutoSize() const { return FImpl->FAutoSize; }
bool TImage::Transparent() const { return FImpl->FTransparent; }

}  // namespace decor::platform
