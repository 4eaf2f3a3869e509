#pragma once
// Gives back, at the end of a test, the text rendering the test found, whichever renderings
// the test switched between.

#include <DecorLabel/platform/graphics/Canvas.h>

namespace decor::test {

struct TTextRenderingGuard {
  platform::TTextRendering Saved = platform::TextRendering();
  ~TTextRenderingGuard() { platform::SetTextRendering(Saved); }
};

}  // namespace decor::test
