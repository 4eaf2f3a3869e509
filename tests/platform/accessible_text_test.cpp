// What a screen reader reads of a label piece by piece: characters (grapheme clusters), words,
// sentences, lines and paragraphs at, before and after every offset, answered at once and
// consistently, at the end of the text and past it too.

#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/ComboBox.h>
#include <DecorLabel/platform/controls/Edit.h>
#include <DecorLabel/platform/controls/Label.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace decor::platform {

static void PrintTo(const TAccessibleTextPiece& Piece, std::ostream* Out) {
  *Out << "[" << Piece.Begin << ", " << Piece.End << ") '" << Piece.Text << "'";
}

namespace {

constexpr TTextUnit Units[] = {TTextUnit::Character, TTextUnit::Word, TTextUnit::Sentence,
                               TTextUnit::Line, TTextUnit::Paragraph, TTextUnit::Whole};
constexpr const char* UnitNames[] = {"character", "word", "sentence", "line", "paragraph", "whole"};
constexpr const char* SideNames[] = {"before", "at", "after"};

class AccessibleTextTest : public ::testing::Test {
 protected:
  AccessibleTextTest() {
    Form.SetBounds(0, 0, 400, 200);
    Label->SetParent(&Form);
    Label->SetName("Label");
    Label->SetBounds(10, 10, 300, 100);
    Form.Show();
  }
  TForm Form{nullptr};
  TLabel* Label = new TLabel(&Form);
};

// What the pieces are where it matters: on blanks, inside a grapheme cluster, at the end of a
// text that ends in a letter, in a line feed, past the text.
TEST_F(AccessibleTextTest, PiecesFollowTheReadersConventions) {
  using S = TTextSide;
  using U = TTextUnit;
  const std::string Words = "One two.  Three\nfour";
  const std::string Marks = "a\xF0\x9F\x98\x80" "e\xCC\x81";  // a, an emoji (two units), e + accent
  const struct {
    std::string Text;
    TTextSide Side;
    TTextUnit Unit;
    int Offset;
    TAccessibleTextPiece Expected;
  } Cases[] = {
      {Words, S::At, U::Word, 0, {0, 3, "One"}},
      {Words, S::At, U::Word, 2, {0, 3, "One"}},
      {Words, S::At, U::Word, 3, {3, 4, " "}},           // a blank between words is a piece
      {Words, S::At, U::Word, 8, {7, 10, ".  "}},        // so is the punctuation with blanks
      {Words, S::At, U::Word, 15, {15, 16, "\n"}},
      {Words, S::At, U::Word, 20, {20, 20, ""}},         // the end of a text ending in a letter
      {Words, S::At, U::Word, 99, {20, 20, ""}},         // past the end: the end
      {Words, S::At, U::Word, -1, {20, 20, ""}},         // -1 is the end
      {Words, S::Before, U::Word, 20, {16, 20, "four"}},
      {Words, S::Before, U::Word, 5, {3, 4, " "}},
      {Words, S::Before, U::Word, 1, {0, 0, ""}},
      {Words, S::After, U::Word, 1, {3, 4, " "}},
      {Words, S::After, U::Word, 17, {20, 20, ""}},
      {Words, S::At, U::Sentence, 4, {0, 10, "One two.  "}},
      {Words, S::At, U::Sentence, 12, {10, 16, "Three\n"}},
      {Words, S::After, U::Sentence, 0, {10, 16, "Three\n"}},
      {Words, S::At, U::Line, 3, {0, 16, "One two.  Three\n"}},
      {Words, S::At, U::Line, 15, {0, 16, "One two.  Three\n"}},  // a line keeps its line feed
      {Words, S::At, U::Line, 16, {16, 20, "four"}},
      {Words, S::At, U::Line, 20, {16, 20, "four"}},     // the last line, also at the end
      {Words, S::Before, U::Line, 18, {0, 16, "One two.  Three\n"}},
      {Words, S::Before, U::Line, 3, {0, 0, ""}},
      {Words, S::After, U::Paragraph, 2, {16, 20, "four"}},
      {Words, S::After, U::Paragraph, 17, {20, 20, ""}},
      {"end\n\nnext", S::At, U::Line, 4, {4, 5, "\n"}},  // an empty line is its line feed
      {Words, S::At, U::Whole, 7, {0, 20, Words}},
      {Words, S::Before, U::Whole, 7, {0, 0, ""}},
      {Words, S::After, U::Whole, 7, {20, 20, ""}},
      {Marks, S::At, U::Character, 2, {1, 3, "\xF0\x9F\x98\x80"}},
      {Marks, S::At, U::Character, 4, {3, 5, "e\xCC\x81"}},
      {Marks, S::Before, U::Character, 3, {1, 3, "\xF0\x9F\x98\x80"}},
      {Marks, S::After, U::Character, 1, {3, 5, "e\xCC\x81"}},
      {Marks, S::At, U::Character, 5, {5, 5, ""}},
      {Marks, S::Before, U::Character, 5, {3, 5, "e\xCC\x81"}},
      {"a  b", S::At, U::Word, 2, {1, 3, "  "}},
      {"a  b", S::Before, U::Word, 2, {0, 1, "a"}},
      {"", S::At, U::Word, 0, {0, 0, ""}},
      {"", S::Before, U::Line, 0, {0, 0, ""}},
  };
  for (const auto& C : Cases) {
    Label->SetCaption(C.Text);
    EXPECT_EQ(AccessibleTextPiece(*Label, C.Side, C.Unit, C.Offset), C.Expected)
        << "'" << C.Text << "', " << SideNames[static_cast<int>(C.Side)] << " "
        << UnitNames[static_cast<int>(C.Unit)] << " " << C.Offset;
  }
}

// At every offset (and past both ends) every unit of Control's text answers: the pieces at the
// offsets follow one another through the whole text (Shown), the piece before is the one that
// ends where the piece at the offset begins, and the piece after the one that begins where it
// ends.
void ExpectPiecesFitTogether(TControl& Control, const std::string& Shown, const std::string& Name,
                             const std::vector<int>& Path = {}) {
  const int Count = AccessibleTextPiece(Control, TTextSide::At, TTextUnit::Whole, 0, Path).End;
  for (int U = 0; U < 6; ++U) {
    const TTextUnit Unit = Units[U];
    const std::string Case = Name + " '" + Shown + "' by " + UnitNames[U];
    const auto Piece = [&](TTextSide Side, int Offset) {
      return AccessibleTextPiece(Control, Side, Unit, Offset, Path);
    };
    std::string Joined;
    for (int Offset = 0; Offset < Count;) {
      const TAccessibleTextPiece At = Piece(TTextSide::At, Offset);
      ASSERT_EQ(At.Begin, Offset) << Case << ": the pieces do not follow one another";
      ASSERT_GT(At.End, At.Begin) << Case << " at " << Offset;
      Joined += At.Text;
      Offset = At.End;
    }
    EXPECT_EQ(Joined, Shown) << Case;
    for (int Offset = -3; Offset <= Count + 3; ++Offset) {
      const int Clamped = Offset == -1 || Offset > Count ? Count : std::max(Offset, 0);
      const std::string Where = Case + " at " + std::to_string(Offset);
      const TAccessibleTextPiece At = Piece(TTextSide::At, Offset);
      EXPECT_TRUE(0 <= At.Begin && At.Begin <= Clamped && Clamped <= At.End && At.End <= Count)
          << Where << ": [" << At.Begin << ", " << At.End << ")";
      EXPECT_EQ(At, Piece(TTextSide::At, At.Begin)) << Where;
      const TAccessibleTextPiece Start{0, 0, ""}, End{Count, Count, ""};
      EXPECT_EQ(Piece(TTextSide::Before, Offset), At.Begin == 0 ? Start : Piece(TTextSide::At, At.Begin - 1))
          << Where;
      EXPECT_EQ(Piece(TTextSide::After, Offset), At.End == Count ? End : Piece(TTextSide::At, At.End))
          << Where;
    }
  }
}

TEST_F(AccessibleTextTest, EveryOffsetHasPiecesThatFitTogether) {
  const std::string Texts[] = {
      "Decor label with a link set to end",  // ends in a letter (readers once waited forever)
      "x",
      "Two sentences. The second!\n\nA paragraph after a blank line",
      "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80 e\xCC\x81 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D end",
  };
  for (const std::string& Text : Texts) {
    Label->SetCaption(Text);
    ExpectPiecesFitTogether(*Label, Text, "label");
  }
}

// The child of a combo box's accessible interface that is its edit line (the list comes first).
constexpr int ComboEditLine = 1;

// Edit boxes and the edit line of combo boxes answer every piece at every offset too (Qt's own
// line edit never came back from the end of some texts): a password field reads nothing.
TEST_F(AccessibleTextTest, EditsAnswerEveryOffsetWithoutHanging) {
  auto* Edit = new TEdit(&Form);
  Edit->SetParent(&Form);
  Edit->SetBounds(10, 120, 200, 24);
  auto* Combo = new TComboBox(&Form);
  Combo->SetParent(&Form);
  Combo->SetBounds(10, 150, 200, 24);
  const struct {
    std::string Text;
    char PasswordChar;
    std::string Shown;
  } Cases[] = {
      {"", 0, ""},
      {" ", 0, " "},                          // a lone blank
      {"PARAM", 0, "PARAM"},                  // ends in a letter
      {"two words", 0, "two words"},
      {"trailing blank ", 0, "trailing blank "},
      {"Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80", 0, "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80"},
      {"se cret", '*', ""},                   // a password is not read out
  };
  for (const auto& C : Cases) {
    Edit->SetPasswordChar(C.PasswordChar);
    Edit->SetText(C.Text);
    ExpectPiecesFitTogether(*Edit, C.Shown, "edit");
    if (C.PasswordChar) continue;
    Combo->SetText(C.Text);
    ExpectPiecesFitTogether(*Combo, C.Shown, "combo box", {ComboEditLine});
  }
}

// A reader finds each character of an edit where it is drawn: as wide as the edit's font
// measures it, the next one beginning where it ends, within the box also when the text is
// scrolled to its end; a point on a character's left half is its offset.
TEST_F(AccessibleTextTest, EditCharactersAreWhereTheyAreDrawn) {
  auto* Edit = new TEdit(&Form);
  Edit->SetParent(&Form);
  Edit->SetBounds(10, 120, 120, 24);
  TCanvas Canvas;
  Canvas.SetFont(Edit->Font());
  const std::string Texts[] = {"PARAM", "Wi i", std::string(40, 'W') + "iiWi"};  // the last scrolls
  for (const std::string& Text : Texts) {
    Edit->SetText(Text);
    Application.ProcessMessages();  // the box scrolls its text to the caret as it paints it
    const int Count = static_cast<int>(Text.size());
    EXPECT_EQ(AccessibleCharacterRect(*Edit, Count).Width(), 0) << Text << ": past the end";
    // The last four characters, which the box shows whatever the length.
    for (int Offset = std::max(Count - 4, 0); Offset < Count; ++Offset) {
      const TRect R = AccessibleCharacterRect(*Edit, Offset);
      const std::string Where = Text + " at " + std::to_string(Offset);
      EXPECT_EQ(R.Width(), Canvas.TextWidth(Text.substr(static_cast<std::size_t>(Offset), 1))) << Where;
      EXPECT_TRUE(R.Left >= 0 && R.Right <= Edit->Width()) << Where << ": " << R.Left << ".." << R.Right;
      if (Offset + 1 < Count) {
        EXPECT_EQ(AccessibleCharacterRect(*Edit, Offset + 1).Left, R.Right) << Where;
      }
      EXPECT_EQ(AccessibleOffsetAt(*Edit, {R.Left + 1, (R.Top + R.Bottom) / 2}), Offset) << Where;
    }
  }
  EXPECT_EQ(AccessibleOffsetAt(*Edit, {-5, 5}), -1);
}

}  // namespace
}  // namespace decor::platform
