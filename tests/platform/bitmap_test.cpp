/*
 * Checks the life of a bitmap: sizing, reading and drawing pixels, copying, moving, loading from
 * resources and files, and saving as PNG. The tests draw through the bitmap's canvas and read back
 * with Pixel, so drawing and reading are checked against each other. Each test builds its own
 * bitmaps; what outlasts a test is the resources it registers, which therefore have distinct
 * names. The BMP input is assembled byte by byte in memory, so its expected pixels can be worked
 * out from the code.
 */
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Resources.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/Font.h>

#include "support/expect_raises.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace decor::platform {
namespace {

// Appends the lowest Bytes bytes of Value, least significant first, as BMP headers store numbers:
// 3780 (0x0EC4) in 4 bytes becomes C4 0E 00 00. Bytes must not exceed 4, since shifting a 32-bit
// value by 32 or more is undefined.
void PutLE(std::vector<unsigned char>& Out, std::uint32_t Value, int Bytes) {
  for (int I = 0; I < Bytes; ++I) Out.push_back(static_cast<unsigned char>(Value >> (8 * I)));
}

// A 16-colour BMP file of 4 x 2 pixels: top row red, lime, blue, white; bottom row white,
// white, red, red.
const std::vector<unsigned char>& SixteenColourBmp() {
  static const std::vector<unsigned char> File = [] {
    // Four pixels of 4 bits fill 2 bytes, and BMP pads each row to a multiple of 4, hence RowSize
    // 4. The pixels start after the 14-byte file header, the 40-byte info header and 64 bytes of
    // palette, at 118.
    const std::uint32_t PaletteSize = 16 * 4, RowSize = 4, PixelOffset = 14 + 40 + PaletteSize;
    std::vector<unsigned char> F;
    F.push_back('B');
    F.push_back('M');
    // The size of the whole file: 118 + 2 * 4 = 126 bytes.
    PutLE(F, PixelOffset + 2 * RowSize, 4);
    PutLE(F, 0, 4);
    PutLE(F, PixelOffset, 4);
    PutLE(F, 40, 4);  // BITMAPINFOHEADER
    PutLE(F, 4, 4);   // width
    PutLE(F, 2, 4);   // height, rows stored bottom-up
    PutLE(F, 1, 2);   // planes
    PutLE(F, 4, 2);   // bits per pixel
    PutLE(F, 0, 4);   // no compression
    PutLE(F, 2 * RowSize, 4);
    PutLE(F, 3780, 4);
    PutLE(F, 3780, 4);
    PutLE(F, 16, 4);
    PutLE(F, 0, 4);
    // Palette entries are blue, green, red, 0: black, red, lime, blue, white, then black.
    const unsigned char Palette[5][4] = {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {255, 255, 255, 0}};
    for (int I = 0; I < 16; ++I)
      for (int K = 0; K < 4; ++K) F.push_back(I < 5 ? Palette[I][K] : 0);
    F.insert(F.end(), {0x44, 0x11, 0x00, 0x00});  // bottom row
    // The high half of a byte is the left pixel: 0x12 0x34 gives entries 1, 2, 3, 4, which are
    // red, lime, blue, white. The two zero bytes are padding.
    F.insert(F.end(), {0x12, 0x34, 0x00, 0x00});  // top row
    return F;
  }();
  return File;
}

TEST(Bitmap, NewBitmapIsEmpty) {
  TBitmap B;
  EXPECT_TRUE(B.Empty());
  EXPECT_EQ(B.Width(), 0);
  EXPECT_EQ(B.Height(), 0);
  EXPECT_FALSE(B.Transparent());
  EXPECT_EQ(B.TransparentColor(), clNone);
}

TEST(Bitmap, SetSizeGivesAWhiteImage) {
  TBitmap B;
  B.SetSize(7, 3);
  EXPECT_FALSE(B.Empty());
  EXPECT_EQ(B.Width(), 7);
  EXPECT_EQ(B.Height(), 3);
  for (int Y = 0; Y < 3; ++Y)
    for (int X = 0; X < 7; ++X) EXPECT_EQ(B.Pixel(X, Y), clWhite) << X << "," << Y;
  B.Canvas().SetPixel(1, 1, clRed);
  B.SetSize(2, 2);
  // The red pixel lay inside both sizes, so white here shows that resizing discards the old
  // drawing.
  EXPECT_EQ(B.Pixel(1, 1), clWhite);
  // One zero side is enough to make the bitmap empty, and unlike a negative side it is no error.
  B.SetSize(0, 5);
  EXPECT_TRUE(B.Empty());
}

TEST(Bitmap, InvalidSizeAndPixelAreErrors) {
  TBitmap B;
  test::ExpectRaises<EInvalidOperation>([&] { B.SetSize(-1, 4); }, "Invalid bitmap size -1 x 4");
  B.SetSize(3, 2);
  // Valid columns run from 0 to Width - 1, so 3 is the first one outside.
  test::ExpectRaises<EInvalidOperation>([&] { B.Pixel(3, 0); },
                                        "Pixel (3, 0) lies outside the 3 x 2 bitmap");
  EXPECT_THROW(B.Pixel(0, -1), EInvalidOperation);
}

TEST(Bitmap, CanvasKeepsDrawingAcrossReadsAndResizes) {
  TBitmap B;
  B.SetSize(4, 4);
  TCanvas& C = B.Canvas();
  C.SetPixel(0, 0, clRed);
  EXPECT_EQ(B.Pixel(0, 0), clRed);
  C.SetPixel(1, 0, clBlue);
  EXPECT_EQ(B.Pixel(1, 0), clBlue);
  // C was obtained before this resize and must still draw on the new image.
  B.SetSize(6, 6);
  C.SetPixel(5, 5, clLime);
  EXPECT_EQ(B.Pixel(5, 5), clLime);
}

TEST(Bitmap, AssignMakesAnIndependentCopy) {
  TBitmap A;
  A.SetSize(3, 2);
  A.Canvas().SetPixel(2, 1, clRed);
  A.SetTransparent(true);
  TBitmap B;
  B.Assign(A);
  EXPECT_EQ(B.Width(), 3);
  EXPECT_EQ(B.Height(), 2);
  EXPECT_EQ(B.Pixel(2, 1), clRed);
  EXPECT_TRUE(B.Transparent());
  // Drawing on either one leaves the other alone, and the copy's canvas draws on the copy.
  A.Canvas().SetPixel(0, 0, clBlue);
  B.Canvas().SetPixel(1, 0, clLime);
  EXPECT_EQ(B.Pixel(0, 0), clWhite);
  EXPECT_EQ(A.Pixel(1, 0), clWhite);
  EXPECT_EQ(B.Pixel(1, 0), clLime);

  TFont F;
  EXPECT_THROW(B.Assign(F), EConvertError);
}

TEST(Bitmap, MovingTakesThePictureAndTheTransparentSetting) {
  TBitmap Source;
  Source.SetSize(3, 2);
  Source.Canvas().SetPixel(2, 1, clRed);
  Source.SetTransparent(true);
  TBitmap Moved(std::move(Source));
  EXPECT_EQ(Moved.Width(), 3);
  EXPECT_EQ(Moved.Pixel(2, 1), clRed);
  EXPECT_TRUE(Moved.Transparent());
  EXPECT_EQ(Source.Width(), 0);  // NOLINT(bugprone-use-after-move): moving leaves it empty

  TBitmap Target;
  Target.SetSize(1, 1);
  int Changes = 0;
  // Set after SetSize, so the count covers the move assignment alone.
  Target.OnChange = [&](TObject*) { ++Changes; };
  Target = std::move(Moved);
  EXPECT_EQ(Target.Width(), 3);
  EXPECT_EQ(Target.Pixel(2, 1), clRed);
  EXPECT_TRUE(Target.Transparent());
  EXPECT_EQ(Changes, 1);
  // The canvas draws on the picture taken.
  Target.Canvas().SetPixel(0, 0, clBlue);
  EXPECT_EQ(Target.Pixel(0, 0), clBlue);
}

TEST(Bitmap, LoadsASixteenColourBmpResource) {
  const auto& File = SixteenColourBmp();
  RegisterResource("BitmapTest16", File.data(), File.size());
  TBitmap B;
  // Differs in case from the registered name: the lookup must ignore case.
  B.LoadFromResourceName("bitmaptest16");
  ASSERT_EQ(B.Width(), 4);
  ASSERT_EQ(B.Height(), 2);
  const TColor Top[] = {clRed, clLime, clBlue, clWhite};
  const TColor Bottom[] = {clWhite, clWhite, clRed, clRed};
  for (int X = 0; X < 4; ++X) {
    EXPECT_EQ(B.Pixel(X, 0), Top[X]) << X;
    EXPECT_EQ(B.Pixel(X, 1), Bottom[X]) << X;
  }
  // White is the bottom left pixel, while the top left one is red, so the two corners cannot be
  // confused here.
  EXPECT_EQ(B.TransparentColor(), clWhite);
  // A loaded bitmap can be drawn on.
  B.Canvas().SetPixel(0, 0, clBlack);
  EXPECT_EQ(B.Pixel(0, 0), clBlack);
}

TEST(Bitmap, ResourceErrorsNameTheResource) {
  TBitmap B;
  test::ExpectRaises<EResNotFound>([&] { B.LoadFromResourceName("NoSuchBitmap"); },
                                   "Resource NoSuchBitmap not found");
  // Starts with the BMP signature, so the loader has to reject it for what follows. Being static,
  // the bytes outlive the test along with their registration.
  static const unsigned char NotABitmap[] = "BM this is not a bitmap";
  RegisterResource("BitmapTestBroken", NotABitmap, sizeof NotABitmap);
  test::ExpectRaises<EInvalidOperation>([&] { B.LoadFromResourceName("BitmapTestBroken"); },
                                        "Resource \"BitmapTestBroken\" is not a readable bitmap");
}

TEST(Bitmap, PngRoundTrip) {
  TBitmap A;
  A.SetSize(5, 4);
  A.Canvas().SetPixel(4, 3, clPurple);
  // Three different components, so swapped colour channels would show.
  A.Canvas().SetPixel(0, 0, RGB(1, 2, 3));
  const std::filesystem::path Path = std::filesystem::temp_directory_path() / "decorlabel_bitmap_test.png";
  A.SaveToPng(Path.string());
  TBitmap B;
  B.LoadFromFile(Path.string());
  // Removed before the ASSERTs, which leave the test at once when they fail.
  std::filesystem::remove(Path);
  ASSERT_EQ(B.Width(), 5);
  ASSERT_EQ(B.Height(), 4);
  EXPECT_EQ(B.Pixel(4, 3), clPurple);
  EXPECT_EQ(B.Pixel(0, 0), RGB(1, 2, 3));
  EXPECT_EQ(B.Pixel(2, 2), clWhite);
}

TEST(Bitmap, FileErrorsNameThePath) {
  TBitmap B;
  B.SetSize(2, 2);
  const std::string BadPath = "/nonexistent-folder/out.png";
  test::ExpectRaises<EWriteError>(
      [&] { B.SaveToPng(BadPath); },
      "Cannot write the PNG file \"" + BadPath + "\": No such file or directory");
  // A full disk shows only when the data is written: it is no success.
  test::ExpectRaises<EWriteError>(
      [&] { B.SaveToPng("/dev/full"); },
      "Cannot write the PNG file \"/dev/full\": No space left on device");
  test::ExpectRaises<EWriteError>([&] { TBitmap().SaveToPng(testing::TempDir() + "/empty.png"); },
                                  "Cannot write the PNG file \"" + testing::TempDir() +
                                      "/empty.png\": the picture is empty (0 x 0 pixels)");
  test::ExpectRaises<EInvalidOperation>(
      [&] { B.LoadFromFile("/nonexistent-folder/in.bmp"); },
      "Cannot read the image file \"/nonexistent-folder/in.bmp\"");
  EXPECT_EQ(B.Width(), 2) << "a failed load keeps the image";
}

}  // namespace
}  // namespace decor::platform
