/*
 * Resizes or moves a rectangle in place; inflating changes the width by twice Dx and the height by
 * twice Dy, and negative values shrink it.
 */
#include <DecorLabel/platform/core/Types.h>

namespace decor::platform {

void InflateRect(TRect& R, int Dx, int Dy) {
  R.Left -= Dx;
  R.Right += Dx;
  R.Top -= Dy;
  R.Bottom += Dy;
}

void OffsetRect(TRect& R, int Dx, int Dy) {
  R.Left += Dx;
  R.Right += Dx;
  R.Top += Dy;
  R.Bottom += Dy;
}

}  // namespace decor::platform
