#pragma once
// A shown, frameless form to put controls on in the platform tests.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/forms/Form.h>

#include "support/expect_raises.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace decor::platform::test {

struct TShownForm {
  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);

  explicit TShownForm(int Width = 400, int Height = 300) {
    Form->SetBorderStyle(bsNone);
    Form->SetBounds(0, 0, Width, Height);
    Form->Show();
    ProcessEvents();
  }

  // A control of class T owned by the form, placed in Parent (the form when nullptr).
  template <class T>
  T* Add(TWinControl* Parent, const TRect& Bounds) {
    auto* C = new T(Form.get());
    C->SetParent(Parent ? Parent : Form.get());
    C->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    return C;
  }
};

// Platform tests call it as test::ExpectRaises.
using decor::test::ExpectRaises;

}  // namespace decor::platform::test
