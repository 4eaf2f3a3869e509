// A canvas clipped to a rectangle for a while, through its painter's saved state.

#include <DecorLabel/platform/graphics/ClipRecall.h>

#include "CanvasPrivate.h"

namespace decor::platform {

TClipRecall::TClipRecall(TCanvas& Canvas, const TRect& Rect) : FCanvas(Canvas) {
  QPainter* P = CanvasAccess::Painter(Canvas);
  if (!P) return;
  P->save();
  P->setClipRect(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), Qt::IntersectClip);
  FClipped = true;
}

TClipRecall::~TClipRecall() {
  // The painter is the one clipped: a canvas bound to another since never outlives this.
  if (FClipped)
    if (QPainter* P = CanvasAccess::Painter(FCanvas)) P->restore();
}

}  // namespace decor::platform
