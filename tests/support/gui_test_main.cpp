// Test main shared by every test program: starts the application on Qt's offscreen
// platform (unless another one is asked for), with classic text, before any test runs.

#include <DecorLabel/platform/app/Application.h>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  decor::platform::Application.Initialize(argc, argv);
  // Tests count text pixels of exact colours: classic text, unless a test asks for the
  // desktop's (and sets classic back).
  decor::platform::Application.SetTextRendering(decor::platform::trClassic);
  // An exception that escapes an event handler is a test failure, not a message box.
  decor::platform::Application.OnException = [](const std::exception& E) {
    ADD_FAILURE() << "Exception escaped an event handler: " << E.what();
  };
  const int Result = RUN_ALL_TESTS();
  decor::platform::Application.Finalize();
  return Result;
}
