#pragma once
// The demo's three formatted sample labels, set up as the demo's form has them (bounds
// included), shared by the benchmarks and the sample picture.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <string>

#include "support/samples.h"

namespace decor::samples {

enum TSample { smTest, smFormats, smInfo };

inline void SetUpSample(TDecorLabel& Label, TSample Sample) {
  using namespace platform;
  Label.SetAutoSize(false);
  Label.SetWordWrap(true);
  Label.SetInnerSpace(3);
  TStrings& Lines = Label.CaptionStrings();
  switch (Sample) {
    case smTest:
      Label.SetBounds(2, 15, 521, 281);
      Label.SetAlignment(taCenter);
      Label.SetLayout(tlCenter);
      Label.SetShowBeveled(true);
      Label.OnGetParameter = [](TObject*, std::string& ParamStr) {
        if (ParamStr == "p1") ParamStr = "PARAM";
      };
      for (const std::string& Line : Anchors) Lines.Add(Line);
      break;
    case smFormats:
      Label.SetBounds(5, 81, 512, 50);
      Label.SetAlignment(taCenter);
      Label.SetLayout(tlCenter);
      for (const std::string& Line : Formats) Lines.Add(Line);
      break;
    case smInfo:
      Label.SetBounds(5, 385, 515, 80);
      Label.SetColor(clInfoBk);
      Label.SetShowBeveled(true);
      for (const std::string& Line : Info) Lines.Add(Line);
      break;
  }
}

}  // namespace decor::samples
