// Grapheme clusters of UTF-8 text: GraphemeAt, which looks only at a window around the place
// asked for, agrees at every byte with Qt's boundary finder run over the whole text, for
// clusters longer than any window and for runs of regional indicators, which pair from the
// start of their run however long it is.

#include <DecorLabel/platform/core/Utf8.h>
#include <DecorLabel/platform/text/Graphemes.h>

#include <QString>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace decor::platform {
namespace {

std::string Times(const std::string& Unit, int Count) {
  std::string Text;
  for (int I = 0; I < Count; ++I) Text += Unit;
  return Text;
}

// For each byte of Text: the cluster that holds it, as the finder reads the whole text.
std::vector<TGrapheme> WholeTextClusters(const std::string& Text) {
  const QString S = QString::fromStdString(Text);
  std::vector<std::size_t> ByteAt;  // the byte where each UTF-16 code unit starts, and the end
  for (std::size_t Pos = 0; Pos < Text.size(); Pos += Utf8CharLength(Text, Pos)) {
    ByteAt.push_back(Pos);
    if (Utf8CharLength(Text, Pos) == 4) ByteAt.push_back(Pos);  // a surrogate pair
  }
  ByteAt.push_back(Text.size());
  EXPECT_EQ(ByteAt.size(), static_cast<std::size_t>(S.size()) + 1) << "the text is well-formed";
  std::vector<TGrapheme> Clusters(Text.size());
  QTextBoundaryFinder Finder(QTextBoundaryFinder::Grapheme, S);
  std::size_t Start = 0;
  for (qsizetype B = Finder.toNextBoundary(); B >= 0; B = Finder.toNextBoundary()) {
    const std::size_t End = ByteAt[static_cast<std::size_t>(B)];
    for (std::size_t Pos = Start; Pos < End; ++Pos) Clusters[Pos] = {Start, End};
    Start = End;
  }
  return Clusters;
}

const std::string Indicator = "\xF0\x9F\x87\xA9";  // regional indicator D
const std::string Man = "\xF0\x9F\x91\xA8";
const std::string Joiner = "\xE2\x80\x8D";
const std::string Acute = "\xCC\x81";

TEST(GraphemesTest, ClustersAgreeWithTheWholeTextAtEveryByte) {
  struct TCase {
    std::string Name;
    std::string Text;
  };
  std::vector<TCase> Cases = {
      {"41 regional indicators", Times(Indicator, 41)},
      {"40 regional indicators", Times(Indicator, 40)},
      {"an odd run of indicators between letters", "abc" + Times(Indicator, 41) + "def"},
      {"an even run of indicators between letters", "abc" + Times(Indicator, 40) + "def"},
      {"an odd run behind a long text", Times("word ", 30) + Times(Indicator, 33) + "!"},
      {"runs parted by a letter", Times(Indicator, 21) + "x" + Times(Indicator, 19)},
      {"a run behind a joiner", Man + Joiner + Times(Indicator, 25)},
      {"100 men joined by zero-width joiners",
       "abc" + Times(Man + Joiner, 100) + Man + "def"},
      {"a joined sequence behind a long text", Times("ab ", 40) + Times(Man + Joiner, 30) + Man},
      {"joined sequences side by side", Times(Times(Man + Joiner, 12) + Man, 3)},
      {"an e with 200 acute accents", "x" + std::string("e") + Times(Acute, 200) + "y"},
      {"joined sequences with skin tones",
       Times("\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBD" + Joiner + "\xF0\x9F\x94\xAC" + " ", 12)},
      {"conjoining jamo", Times("\xE1\x84\x80", 40) + "\xE1\x85\xA1\xE1\x86\xA8" + "x"},
      {"Devanagari conjuncts", Times("\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xBF ", 20)},
      {"CR LF pairs", Times("\xC3\xA4\r\n", 40)},
  };
  // An e whose accents end at every place around the window's end: never "e" alone before them.
  for (int Accents = 24; Accents <= 40; ++Accents)
    Cases.push_back({"an e with " + std::to_string(Accents) + " accents behind a letter",
                     "\xC3\xA4" + std::string("e") + Times(Acute, Accents) + "z"});
  for (int Lead = 58; Lead <= 70; ++Lead)
    Cases.push_back({"an accented e behind " + std::to_string(Lead) + " letters",
                     "\xC3\xA4" + std::string(static_cast<std::size_t>(Lead), 'x') + "e" + Acute + "y"});
  for (const TCase& C : Cases) {
    const std::vector<TGrapheme> Whole = WholeTextClusters(C.Text);
    int Wrong = 0;
    for (std::size_t Pos = 0; Pos < C.Text.size(); ++Pos) {
      const TGrapheme Found = GraphemeAt(C.Text, Pos);
      if (Found.Start == Whole[Pos].Start && Found.End == Whole[Pos].End) continue;
      if (++Wrong <= 3)
        ADD_FAILURE() << C.Name << ": byte " << Pos << " of " << C.Text.size() << " lies in ["
                      << Found.Start << ", " << Found.End << "), the whole text says ["
                      << Whole[Pos].Start << ", " << Whole[Pos].End << ")";
    }
    EXPECT_EQ(Wrong, 0) << C.Name << ": bytes whose cluster differs";
  }
}

}  // namespace
}  // namespace decor::platform
