#pragma once
// Drawing limited to a rectangle for a while: a selection's text drawn in its own colour over
// the same text in its usual one.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Types.h>
#include <DecorLabel/platform/graphics/Canvas.h>

namespace decor::platform {

// Limits what Canvas draws to Rect (within what it may draw already) until released; does
// nothing while the canvas is not drawing.
class DECORLABEL_PLATFORM_EXPORT TClipRecall {
 public:
  // Clips Canvas to Rect now; the destructor lifts it.
  TClipRecall(TCanvas& Canvas, const TRect& Rect);
  ~TClipRecall();
  TClipRecall(const TClipRecall&) = delete;
  TClipRecall& operator=(const TClipRecall&) = delete;

 private:
  TCanvas& FCanvas;
  bool FClipped = false;
};

}  // namespace decor::platform
