#include "../../dialogs/src/DialogResources.h"

#include <DecorLabel/platform/core/Resources.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace decor {
namespace {

using platform::TColor;

class DialogResources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterDialogBitmaps();
    RegisterDialogStrings();
  }
};

struct PixelCheck {
  int X, Y;
  TColor Color;
};

struct BitmapCase {
  std::string Name;  // as the dialogs request it
  int Size;
  TColor Background;
  std::vector<PixelCheck> Picture;
};

const std::vector<BitmapCase>& BitmapCases() {
  using namespace platform;
  static const std::vector<BitmapCase> Cases = {
      // balloon outline, balloon, the letter's stem
      {"bmpI", 32, clOlive, {{1, 12, clBlack}, {6, 12, clWhite}, {15, 14, clBlue}}},
      // balloon, the question mark's hook and its dot
      {"bmpQ", 32, clOlive, {{6, 12, clWhite}, {19, 8, clBlue}, {16, 19, clBlue}}},
      // triangle, its outline at the base, the exclamation mark
      {"bmpW", 32, clOlive, {{8, 25, clYellow}, {16, 28, clBlack}, {16, 12, clBlack}}},
      // disc, centre of the cross
      {"bmpE", 32, clOlive, {{4, 16, clRed}, {16, 5, clRed}, {16, 16, clWhite}}},
      // the tick's short and long strokes
      {"bmpOK", 18, clFuchsia, {{4, 10, clGreen}, {13, 5, clGreen}, {10, 13, clFuchsia}}},
      // centre and ends of the cross, gap between two arms
      {"bmpCancel", 18, clFuchsia, {{8, 8, clRed}, {3, 3, clRed}, {14, 14, clRed}, {8, 3, clFuchsia}}},
      // ring, bar, inside the ring beside the bar
      {"bmpNo", 18, clFuchsia, {{3, 9, clRed}, {9, 9, clRed}, {11, 7, clFuchsia}, {5, 10, clFuchsia}}},
  };
  return Cases;
}

TEST_F(DialogResources, BitmapsLoadWithSizeBackgroundAndPicture) {
  for (const BitmapCase& C : BitmapCases()) {
    SCOPED_TRACE(C.Name);
    platform::TBitmap Bitmap;
    Bitmap.LoadFromResourceName(C.Name);
    ASSERT_EQ(Bitmap.Width(), C.Size);
    ASSERT_EQ(Bitmap.Height(), C.Size);
    EXPECT_EQ(Bitmap.Pixel(0, C.Size - 1), C.Background);
    EXPECT_EQ(Bitmap.TransparentColor(), C.Background);
    // The background fills the corners; the picture stays clear of them.
    EXPECT_EQ(Bitmap.Pixel(0, 0), C.Background);
    EXPECT_EQ(Bitmap.Pixel(C.Size - 1, 0), C.Background);
    EXPECT_EQ(Bitmap.Pixel(C.Size - 1, C.Size - 1), C.Background);
    for (const PixelCheck& P : C.Picture)
      EXPECT_EQ(Bitmap.Pixel(P.X, P.Y), P.Color) << "pixel " << P.X << "," << P.Y;
  }
}

std::uint32_t LittleEndian(const unsigned char* Bytes, int Count) {
  std::uint32_t Value = 0;
  for (int I = Count - 1; I >= 0; --I) Value = Value << 8 | Bytes[I];
  return Value;
}

// The bitmaps are 16-colour device-independent bitmaps: a file header, a 40-byte info header
// with 4 bits per pixel and no compression, and a palette of 16 entries.
TEST_F(DialogResources, BitmapsAreUncompressedSixteenColourFiles) {
  for (const BitmapCase& C : BitmapCases()) {
    SCOPED_TRACE(C.Name);
    platform::TResourceData Res = platform::FindResource(C.Name);
    ASSERT_GE(Res.Size, 14u + 40u + 16u * 4u);
    const unsigned char* D = Res.Data;
    EXPECT_EQ(D[0], 'B');
    EXPECT_EQ(D[1], 'M');
    EXPECT_EQ(LittleEndian(D + 2, 4), Res.Size);
    EXPECT_EQ(LittleEndian(D + 14, 4), 40u);                               // biSize
    EXPECT_EQ(LittleEndian(D + 18, 4), static_cast<std::uint32_t>(C.Size));  // biWidth
    EXPECT_EQ(LittleEndian(D + 22, 4), static_cast<std::uint32_t>(C.Size));  // biHeight, bottom-up
    EXPECT_EQ(LittleEndian(D + 28, 2), 4u);                                // biBitCount
    EXPECT_EQ(LittleEndian(D + 30, 4), 0u);                                // BI_RGB
    const std::uint32_t ClrUsed = LittleEndian(D + 46, 4);
    EXPECT_TRUE(ClrUsed == 0 || ClrUsed == 16) << "biClrUsed " << ClrUsed;
    const auto Size = static_cast<std::uint32_t>(C.Size);
    const std::uint32_t RowBytes = (Size * 4 + 31) / 32 * 4;
    EXPECT_EQ(LittleEndian(D + 10, 4) + RowBytes * Size, Res.Size) << "pixel data size";
  }
}

// The texts under their names, and the names on the identifiers the program's string table
// has always used (65316 to 65327, one each).
TEST_F(DialogResources, StringTable) {
  const std::vector<std::tuple<TDialogString, int, std::string>> Strings = {
      {sErrorDescription, 65316, "Error description:"},
      {sInputError, 65317, "Error in input parameters."},
      {sBadNumberFormat, 65318, "Bad number format."},
      {sInformation, 65319, "Information"},
      {sQuestion, 65320, "Question"},
      {sWarning, 65321, "Warning"},
      {sInput, 65322, "Input"},
      {sError, 65323, "Error"},
      {sOk, 65324, "&Ok"},
      {sYes, 65325, "&Yes"},
      {sNo, 65326, "&No"},
      {sCancel, 65327, "&Cancel"},
  };
  for (const auto& [Name, Ident, Text] : Strings) {
    EXPECT_EQ(static_cast<int>(Name), Ident) << Text;
    EXPECT_EQ(platform::LoadStr(Name), Text) << Ident;
  }
}

}  // namespace
}  // namespace decor
