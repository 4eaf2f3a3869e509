#pragma once
// The cursor shapes of controls as Qt cursor shapes, and back.

#include <DecorLabel/platform/core/Types.h>

#include <Qt>

namespace decor::platform {

// The Qt shape for a cursor (the arrow for crDefault and shapes without a Qt one).
Qt::CursorShape ToQtCursor(TCursor Cursor);
// The cursor a Qt shape shows (crDefault for shapes of no cursor here).
TCursor FromQtCursor(Qt::CursorShape Shape);

}  // namespace decor::platform
