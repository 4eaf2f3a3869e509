// Grapheme clusters in TDecorLabel: a letter is never parted from its combining marks, nor an
// emoji sequence split, by the label's own wrapping or by an ellipsis, in formatted and in
// plain captions.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/graphics/Bitmap.h>

#include <algorithm>
#include <string>
#include <vector>

#include "decorlabel_test_support.h"
#include "support/pixels.h"

namespace decor::test {
namespace {

// A word of Count copies of one cluster: its cluster boundaries are the multiples of the
// cluster's length.
struct TClusterWord {
  const char* Name;
  std::string Cluster;
  int Count;
  std::string Word() const {
    std::string W;
    for (int I = 0; I < Count; ++I) W += Cluster;
    return W;
  }
};

const std::vector<TClusterWord> Words = {
    {"e and a combining acute", "e\xCC\x81", 14},
    {"a with two combining marks", "a\xCC\x88\xCC\x81", 12},
    {"a family joined by zero-width joiners",
     "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 5},
    {"a flag of two regional indicators", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", 6},
    {"a thumb with a skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 6},
    {"a letter with a variation selector", "\xE2\x9C\x8C\xEF\xB8\x8F", 8},
    // A break character that carries a mark is no place to cut.
    {"a point with a combining acute", ".\xCC\x81", 14},
};

class GraphemesTest : public DecorLabelTest {
 protected:
  GraphemesTest() : Reference(*new TDecorLabel(&Form)) {
    Reference.SetParent(&Form);
    for (TDecorLabel* L : {&Label, &Reference}) {
      L->SetColor(clWhite);
      L->Font().SetColor(clBlack);
      L->Font().SetHeight(-16);
    }
  }

  // Whether Image equals the reference label showing Prefix(K) for some K of the word's
  // clusters, through the same placement and settings.
  bool ShowsWholeClusters(const TBitmap& Image, const TClusterWord& W, const std::string& Before,
                          const std::string& After) {
    Reference.SetAutoSize(false);
    Reference.SetWordWrap(Label.WordWrap());
    Reference.SetBounds(Label.Left(), Label.Top(), Label.Width(), Label.Height());
    std::string Prefix;
    for (int K = 0; K <= W.Count; ++K) {
      Reference.SetCaption(Before + Prefix + After);
      if (DifferingPixels(Image, RenderControl(Reference)) == 0) return true;
      Prefix += W.Cluster;
    }
    return false;
  }

  TDecorLabel& Reference;
};

// At every width, each visual line of a wrapped link ends between clusters: the pieces of
// the link join at multiples of the cluster's length and make up the whole word.
TEST_F(GraphemesTest, WrappingNeverPartsACluster) {
  Label.SetWordWrap(true);
  for (const TClusterWord& W : Words) {
    const std::string Word = W.Word();
    const int Whole = TextWidthIn(Word, {fsUnderline});
    for (int Width = 12; Width < Whole + 8; Width += 3) {
      Place(0, 0, Width, 400, "<A NAME=w>" + Word + "</A>");
      RenderControl(Label);
      std::string Joined;
      for (int I = 0; I < Label.AnchorCount(); ++I) {
        EXPECT_EQ(Joined.size() % W.Cluster.size(), 0u) << W.Name << " at width " << Width << ", piece " << I;
        Joined += Label.Anchor(I).Text;
      }
      EXPECT_EQ(Joined, Word) << W.Name << " at width " << Width;
    }
  }
}

// A cluster longer than any window the label looks through (a hundred men joined by
// zero-width joiners) is never parted by wrapping: a link of it and the letters before it
// wraps, if at all, only between the letters and the cluster, and a bold caption of it is
// at most two lines high.
TEST_F(GraphemesTest, WrappingNeverPartsAClusterLongerThanAnyWindow) {
  std::string Cluster;
  for (int I = 0; I < 100; ++I) Cluster += "\xF0\x9F\x91\xA8\xE2\x80\x8D";
  Cluster += "\xF0\x9F\x91\xA8";
  Label.SetWordWrap(true);
  for (int Width : {60, 100, 160}) {
    Place(0, 0, Width, 400, "<A NAME=w>abc" + Cluster + "</A>");
    RenderControl(Label);
    std::vector<std::string> Pieces;
    for (int I = 0; I < Label.AnchorCount(); ++I) Pieces.push_back(Label.Anchor(I).Text);
    const std::vector<std::vector<std::string>> Allowed = {{"abc" + Cluster}, {"abc", Cluster}};
    EXPECT_NE(std::find(Allowed.begin(), Allowed.end(), Pieces), Allowed.end())
        << "at width " << Width << ": " << Pieces.size() << " pieces";

    Place(0, 0, Width, 400, "<B>abc" + Cluster + "</B>");
    const TRect R = Measure();
    EXPECT_LE(R.Bottom - R.Top, 2 * LineHeight({fsBold}) + 2) << "at width " << Width;
  }
}

// An ellipsis keeps whole clusters before its "...": the picture is that of some number of
// whole clusters and the dots, never of a letter without its marks.
TEST_F(GraphemesTest, EllipsesCutWholeClusters) {
  struct TMode {
    const char* Name;
    bool Formatted;
  };
  for (const TMode& Mode : {TMode{"plain caption, end ellipsis", false}, TMode{"formatted caption", true}}) {
    Label.SetWordWrap(false);
    Label.SetEllipsisType(Mode.Formatted ? etNone : etEnd);
    Label.SetFormattedEllipsis(Mode.Formatted);
    const std::string Before = Mode.Formatted ? "<B></B>" : "";
    for (const TClusterWord& W : Words) {
      const std::string Word = W.Word();
      const int Whole = TextWidthIn(Word);
      int Cut = 0;
      for (int Width = 16; Width < Whole; Width += 2) {
        Place(0, 0, Width, LineHeight() + 4, Before + Word);
        const TBitmap Image = RenderControl(Label);
        // The dots go where the text ends: a formatted cut carries them in its run's style.
        const std::string After = Mode.Formatted ? "<I></I>..." : "...";
        const bool Kept = ShowsWholeClusters(Image, W, Before, After);
        EXPECT_TRUE(Kept) << Mode.Name << ", " << W.Name << " at width " << Width;
        Cut += Kept ? 1 : 0;
      }
      EXPECT_GT(Cut, 0) << Mode.Name << ", " << W.Name;
    }
  }
}

}  // namespace
}  // namespace decor::test
