/*
 * Turns a label into one of three fixed samples, so that benchmarks can share captions and sizes.
 * SetUpSample applies the common settings, then the chosen case sets the bounds and look and
 * appends its lines to the label's own caption list. Nothing is cleared first, so a label set up
 * twice keeps its earlier lines too.
 */
#pragma once
// The demo's three formatted sample labels at their sizes in the demo's form, shared by the
// benchmarks.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Colors.h>

#include <string>

namespace decor::bench {

inline const std::string MixedText =
    "Any normal text <B>Any bold text</B> <U>Any underline text</U> <Color=Maroon>Any colored "
    "text</Color> <A NAME=Link>Any hypertext link</A>";

enum TSample { smTest, smFormats, smInfo };

inline void SetUpSample(TDecorLabel& Label, TSample Sample) {
  using namespace platform;
  // A new label is auto-sized and would re-measure itself as its caption changes; with this off,
  // the bounds set below stay.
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
      // The string carries the name in and the value out: the p1 inside the VAR tags is drawn as
      // PARAM, while the plain p1 before it never reaches the handler.
      Label.OnGetParameter = [](TObject*, std::string& ParamStr) {
        if (ParamStr == "p1") ParamStr = "PARAM";
      };
      Lines.Add("<B>DecorLabel support also anchor and parameter tags:</B>");
      Lines.Add("<COLOR=Maroon>User defined link:</COLOR> Click to <A Name=detail>details and "
                "settings</A> for more information.");
      Lines.Add("<COLOR=Maroon>Web link:</COLOR> More info on <A "
                "HREF=https://example.org/decorlabel/>my web pages</A>; <COLOR=Maroon>File "
                "link:</COLOR> More info in <A HREF=file:test.txt>readme file</A>");
      Lines.Add("This is the last line and has parameter p1: <VAR>p1</VAR>.");
      break;
    case smFormats:
      Label.SetBounds(5, 81, 512, 50);
      Label.SetAlignment(taCenter);
      Label.SetLayout(tlCenter);
      Lines.Add("<BIG><U>DecorLabel</U> can show one caption with more format:</BIG>");
      Lines.Add("<B>Bold</B>; <I>Italic</I>; <U>Underline</U>; or combination, i.e. <B><U>Bold "
                "Underline</B></U>");
      Lines.Add("and in any color, i.e. <B><Color=Red>Red; <Color=Blue>Blue; "
                "<COLOR=Yellow>Yellow</B>");
      break;
    case smInfo:
      Label.SetBounds(5, 385, 515, 80);
      Label.SetColor(clInfoBk);
      Label.SetShowBeveled(true);
      Lines.Add("Informative label with Info Background and word wrapping");
      // Each copy closes its own tags, so no style runs on into the next.
      Lines.Add(MixedText + " " + MixedText + " " + MixedText);
      break;
  }
}

}  // namespace decor::bench
