#pragma once
// Platform-internal view of a bitmap: its image, for drawing it onto other surfaces and for
// taking a picture into it.

#include <DecorLabel/platform/graphics/Bitmap.h>

#include <QImage>
#include <QPixmap>

namespace decor::platform {

struct BitmapAccess {
  // The pixels of Bitmap (a null image when it is empty).
  static const QImage& Image(const TBitmap& Bitmap);
  // Replaces the picture of Bitmap by Image (as RGB32), raising OnChange. An image handed
  // over with std::move is taken without a copy.
  static void TakeImage(TBitmap& Bitmap, QImage Image);
};

// Bitmap with every pixel of its TransparentColor made fully transparent, whatever its
// Transparent setting (a button glyph is always drawn so).
QPixmap TransparentPixmap(const TBitmap& Bitmap);

}  // namespace decor::platform
