#pragma once
// The demo's main form built from its description for each test, shown on the offscreen
// platform, with helpers to switch pages and read string lists.

#include "f_main.h"

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/core/Strings.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace decor::test {

inline std::vector<std::string> Lines(const platform::TStrings& Strings) {
  std::vector<std::string> Result;
  for (int I = 0; I < Strings.Count(); ++I) Result.push_back(Strings.Strings(I));
  return Result;
}

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    demo::RegisterDemoModule();
    Form = new demo::TMain(nullptr);
    demo::Main = Form;
    Form->Show();
    platform::ProcessEvents();
  }
  void TearDown() override {
    demo::Main = nullptr;
    delete Form;
  }

  void ShowPage(platform::TTabSheet* Page) {
    Form->PageControl1->SetActivePage(Page);
    platform::ProcessEvents();
  }

  demo::TMain* Form = nullptr;
};

}  // namespace decor::test
