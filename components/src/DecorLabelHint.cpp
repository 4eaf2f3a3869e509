// TDecorLabel's tooltip: the target of the HREF link under the mouse.

#include <DecorLabel/components/DecorLabel.h>

#include "DecorLabelImpl.h"

namespace decor {

using namespace platform;

std::string TDecorLabel::HintAt(const TPoint& Pos) {
  // The label's own hints (a cut caption's, or the caption copied into the empty Hint of a
  // loaded label) are no choice of the program's: a link's target may show instead.
  const bool Own = FImpl->FAutoHint || FImpl->ShowsEllipsisHint();
  if (!Hint().empty() && !Own) return Hint();
  // Asking for the links lays them out again when anything changed since the last drawing.
  const int Index = AnchorCount() > 0 ? FImpl->AnchorAt(Pos.X, Pos.Y) : -1;
  if (Index == -1 || Anchor(Index).Name != "HREF") return Hint();
  return Anchor(Index).Value;
}

}  // namespace decor
