/*
 * Passes on Qt's style hints for double clicks: the longest interval in milliseconds and distance
 * in pixels.
 */
#include <DecorLabel/platform/app/DoubleClick.h>

#include <QGuiApplication>
#include <QStyleHints>

namespace decor::platform {

int DoubleClickTime() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

int DoubleClickDistance() { return QGuiApplication::styleHints()->mouseDoubleClickDistance(); }

}  // namespace decor::platform
