/*
 * Keeps one cursor for the whole program and reports the primary screen's size and density.
 * Measurements are asked of Qt on each call, with fixed fallbacks while there is no application or
 * screen. The cursor and density set by the program live in Impl, apart from Qt's state.
 */
#include <DecorLabel/platform/app/Screen.h>

#include "Cursors.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace decor::platform {

struct TScreen::Impl {
  TCursor FCursor = crDefault;
  int FPixelsPerInch = 0;
};

TScreen::TScreen() : FImpl(std::make_unique<Impl>()) {}

TScreen::~TScreen() = default;

TScreen Screen;

void TScreen::SetCursor(TCursor Value) {
  FImpl->FCursor = Value;
  // Without Qt the value is only remembered, for Cursor() to return.
  if (!QGuiApplication::instance()) return;
  // Qt keeps a stack of override cursors; this keeps at most one on it.
  if (Value == crDefault) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  } else if (QGuiApplication::overrideCursor()) {
    QGuiApplication::changeOverrideCursor(QCursor(ToQtCursor(Value)));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(ToQtCursor(Value)));
  }
}

int TScreen::Width() const {
  const QScreen* S = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
  return S ? S->geometry().width() : 0;
}

int TScreen::Height() const {
  const QScreen* S = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
  return S ? S->geometry().height() : 0;
}

int TScreen::PixelsPerInch() const {
  // A positive value set by the program wins; zero or less means the screen's logical density,
  // rounded (95.6 gives 96).
  if (FImpl->FPixelsPerInch > 0) return FImpl->FPixelsPerInch;
  const QScreen* S = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
  return S ? qRound(S->logicalDotsPerInch()) : 96;
}

TCursor TScreen::Cursor() const { return FImpl->FCursor; }
void TScreen::SetPixelsPerInch(int Value) { FImpl->FPixelsPerInch = Value; }

}  // namespace decor::platform
