#pragma once
// Platform-internal view of a bitmap: its image, for drawing it onto other surfaces.

#include <DecorLabel/platform/Bitmap.h>

#include <QImage>
#include <QPixmap>

namespace decor::platform {

// The pixels of Bitmap (a null image when it is empty).
const QImage& BitmapImage(const TBitmap& Bitmap);
// Bitmap with every pixel of its TransparentColor made fully transparent, whatever its
// Transparent setting (a button glyph is always drawn so).
QPixmap TransparentPixmap(const TBitmap& Bitmap);

}  // namespace decor::platform
