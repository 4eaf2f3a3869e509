/*
 * Translates between the cursors of controls and Qt's shapes by searching one small table in
 * either direction, so a pair added there serves both.
 */
#include "Cursors.h"

#include <algorithm>
#include <array>
#include <utility>

namespace decor::platform {

namespace {

// Every cursor with a Qt shape of its own; the rest show the arrow.
constexpr std::array<std::pair<TCursor, Qt::CursorShape>, 3> CursorShapes{{
    {crIBeam, Qt::IBeamCursor},
    {crHourGlass, Qt::WaitCursor},
    {crHandPoint, Qt::PointingHandCursor},
}};

}  // namespace

Qt::CursorShape ToQtCursor(TCursor Cursor) {
  const auto It = std::find_if(CursorShapes.begin(), CursorShapes.end(),
                               [Cursor](const auto& Entry) { return Entry.first == Cursor; });
  return It == CursorShapes.end() ? Qt::ArrowCursor : It->second;
}

// The way back can lose the cursor: one missing from the table becomes the arrow, and the arrow,
// also missing, returns as crDefault.
TCursor FromQtCursor(Qt::CursorShape Shape) {
  const auto It = std::find_if(CursorShapes.begin(), CursorShapes.end(),
                               [Shape](const auto& Entry) { return Entry.second == Shape; });
  return It == CursorShapes.end() ? crDefault : It->first;
}

}  // namespace decor::platform
