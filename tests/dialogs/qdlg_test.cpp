// The dialogs module's value type and the tables it fills when it starts.

#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/core/Exception.h>

#include "support/expect_raises.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace decor {
namespace {

using Kind = TDlgValue::TKind;

// Overload resolution makes a string literal a line, never a boolean.
static_assert(std::is_convertible_v<const char (&)[5], TDlgValue>);

// The kind follows the C++ type passed in, not the value or its size: long is another integer even
// on platforms where it has 32 bits. C++ prefers the built-in conversion from a character pointer
// to bool over one through a class such as std::string, so the literal and char array rows would
// come out as dkBoolean if the type did not take character pointers itself.
TEST(DlgValueTest, EachKindIsToldApart) {
  char Buffer[] = "buffer";
  const std::string Text = "string";
  struct Case {
    const char* Name;
    TDlgValue Value;
    Kind Expected;
  };
  const std::vector<Case> Cases = {
      {"int", 5, TDlgValue::dkInteger},
      {"int32_t", std::int32_t{-7}, TDlgValue::dkInteger},
      {"INT_MIN", INT_MIN, TDlgValue::dkInteger},
      {"string literal", "text", TDlgValue::dkString},
      {"empty literal", "", TDlgValue::dkString},
      {"char array", Buffer, TDlgValue::dkString},
      {"std::string", Text, TDlgValue::dkString},
      {"std::string_view", std::string_view("view"), TDlgValue::dkString},
      {"true", true, TDlgValue::dkBoolean},
      {"false", false, TDlgValue::dkBoolean},
      {"int64_t", std::int64_t{5}, TDlgValue::dkOtherInteger},
      {"long long", 5LL, TDlgValue::dkOtherInteger},
      {"long", 5L, TDlgValue::dkOtherInteger},
      {"int16_t", std::int16_t{5}, TDlgValue::dkOtherInteger},
      {"int8_t", std::int8_t{5}, TDlgValue::dkOtherInteger},
      {"uint8_t", std::uint8_t{5}, TDlgValue::dkOtherInteger},
      {"unsigned", 5u, TDlgValue::dkOtherInteger},
      {"uint32_t", std::uint32_t{5}, TDlgValue::dkOtherInteger},
      {"uint64_t", std::uint64_t{5}, TDlgValue::dkOtherInteger},
      {"char", 'c', TDlgValue::dkOtherInteger},
      {"wchar_t", L'c', TDlgValue::dkOtherInteger},
      {"char32_t", U'c', TDlgValue::dkOtherInteger},
      {"double", 2.5, TDlgValue::dkFloat},
      {"float", 2.5f, TDlgValue::dkFloat},
      {"long double", 2.5L, TDlgValue::dkFloat},
      {"wide literal", L"wide", TDlgValue::dkWideString},
      {"std::wstring", std::wstring(L"wide"), TDlgValue::dkWideString},
      {"std::wstring_view", std::wstring_view(L"wide"), TDlgValue::dkWideString},
      {"std::monostate", std::monostate{}, TDlgValue::dkEmpty},
      {"default", TDlgValue(), TDlgValue::dkEmpty},
  };
  // One line checks the whole table, so the row's name goes into the failure text to tell which
  // type went wrong.
  for (const Case& C : Cases) EXPECT_EQ(C.Value.Kind(), C.Expected) << C.Name;
}

// A reader gives back a value of its own kind and raises for the others tried here, converting
// nothing: "5" does not read as 5, and a 64-bit 5 is refused although it would fit into 32 bits.
TEST(DlgValueTest, ValuesOfTheTwoKindsActedOn) {
  EXPECT_EQ(TDlgValue(INT_MIN).AsInteger(), INT_MIN);
  EXPECT_EQ(TDlgValue(123).AsInteger(), 123);
  EXPECT_EQ(TDlgValue("line").AsString(), "line");
  EXPECT_EQ(TDlgValue(std::string("a\rb")).AsString(), "a\rb");
  // The cast is needed because a bare nullptr has a type of its own. A std::string must not be
  // built from a null pointer, so the null has to be caught before the text is stored.
  EXPECT_EQ(TDlgValue(static_cast<const char*>(nullptr)).AsString(), "");

  struct Case {
    const char* Name;
    // The read is kept as a callable so that the exception is raised inside ExpectRaises, not
    // while the table is built.
    std::function<void()> Read;
    std::string Message;
  };
  const std::vector<Case> Cases = {
      {"string as integer", [] { TDlgValue("5").AsInteger(); },
       "Dialog value is no 32-bit integer but a string"},
      {"64-bit as integer", [] { TDlgValue(std::int64_t{5}).AsInteger(); },
       "Dialog value is no 32-bit integer but a integer of another width"},
      {"integer as string", [] { TDlgValue(5).AsString(); }, "Dialog value is no string but a 32-bit integer"},
      {"boolean as string", [] { TDlgValue(true).AsString(); }, "Dialog value is no string but a boolean"},
      {"wide string as string", [] { TDlgValue(L"w").AsString(); },
       "Dialog value is no string but a wide string"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    test::ExpectRaises<platform::EInvalidOperation>([&] { C.Read(); }, C.Message);
  }
}

TEST(DialogTablesTest, FilledWhenTheModuleStarts) {
  EnsureDialogsStarted();
  EnsureDialogsStarted();  // a second start changes nothing
  using Row = std::array<std::string, 3>;
  // The position is the icon kind given to ShowDlg: kind 3 has the bitmap bmpW and the caption
  // Warning. Entry 0 is empty because kind 0 shows no icon and leaves the caption blank.
  EXPECT_EQ(IconBitmapNames, (std::array<std::string, 5>{"", "bmpI", "bmpQ", "bmpW", "bmpE"}));
  EXPECT_EQ(IconCaptions,
            (std::array<std::string, 5>{"", "Information", "Question", "Warning", "Error"}));
  // The row is the button set and the column the button's place from the left, with empty strings
  // for unused places. This table and ButtonCaptions must stay in step: row 2 pairs bmpOK with
  // &Yes and bmpNo with &No.
  EXPECT_EQ(ButtonGlyphNames, (std::array<Row, 4>{Row{"bmpOK", "", ""}, Row{"bmpOK", "bmpCancel", ""},
                                                  Row{"bmpOK", "bmpNo", ""},
                                                  Row{"bmpOK", "bmpNo", "bmpCancel"}}));
  EXPECT_EQ(ButtonCaptions, (std::array<Row, 4>{Row{"&Ok", "", ""}, Row{"&Ok", "&Cancel", ""},
                                                Row{"&Yes", "&No", ""},
                                                Row{"&Yes", "&No", "&Cancel"}}));
  EXPECT_EQ(InfoForm, nullptr);
}

}  // namespace
}  // namespace decor
