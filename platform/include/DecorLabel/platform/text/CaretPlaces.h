#pragma once
// Where the characters of a drawn text lie: the edges of its grapheme clusters, for hit-testing,
// selections and screen readers' character places.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <string_view>
#include <vector>

namespace decor::platform {

// The edges of Text's grapheme clusters as DrawText draws Text (one line) in Canvas's font
// with Format (DT_RTLREADING: read right to left; DT_EXPANDTABS: tabs expanded from TabOrigin
// as DrawText expands them): one entry per byte and one for the end. A byte that begins a
// cluster gets the x offset from Text's left where the cluster starts (its right edge when read
// right to left), a byte inside one gets -1; the end's entry is the far edge of the last one.
DECORLABEL_PLATFORM_EXPORT std::vector<int> ClusterEdges(const TCanvas& Canvas,
                                                         std::string_view Text, unsigned Format,
                                                         int TabOrigin);

}  // namespace decor::platform
