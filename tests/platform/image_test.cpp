#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/controls/Image.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>

#include <gtest/gtest.h>

#include <memory>

using namespace decor::platform;

namespace {

// A 20 x 12 olive bitmap (olive in its lower-left pixel) with a red 4 x 4 square at (8, 4).
void DrawPicture(TBitmap& B) {
  B.SetSize(20, 12);
  TCanvas& C = B.Canvas();
  C.Brush().SetColor(clOlive);
  C.FillRect(Rect(0, 0, 20, 12));
  C.Brush().SetColor(clRed);
  C.FillRect(Rect(8, 4, 12, 8));
}

struct ImageOnForm {
  std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
  TImage* Image = new TImage(Form.get());
  ImageOnForm() {
    Form->SetBorderStyle(bsNone);
    Form->SetBounds(0, 0, 60, 40);
    Form->SetColor(clWhite);
    Image->SetParent(Form.get());
    Image->SetBounds(5, 6, 30, 20);
  }
};

TEST(ImageTest, DefaultsAndAutoSizeTakesTheBitmapsSize) {
  TImage Image(nullptr);
  EXPECT_EQ(Image.Width(), 105);
  EXPECT_EQ(Image.Height(), 105);
  EXPECT_FALSE(Image.AutoSize());
  EXPECT_FALSE(Image.Transparent());

  DrawPicture(Image.Picture().Bitmap());
  EXPECT_EQ(Image.Width(), 105) << "without AutoSize the size stays";
  Image.SetAutoSize(true);
  EXPECT_EQ(Image.Width(), 20);
  EXPECT_EQ(Image.Height(), 12);
  // A new picture while AutoSize is on is taken at once.
  Image.Picture().Bitmap().SetSize(7, 9);
  EXPECT_EQ(Image.Width(), 7);
  EXPECT_EQ(Image.Height(), 9);
  Image.SetAutoSize(false);
  Image.Picture().Bitmap().SetSize(30, 30);
  EXPECT_EQ(Image.Width(), 7);
}

TEST(ImageTest, TransparentLeavesTheLowerLeftColourUndrawn) {
  struct Case {
    const char* Name;
    bool Transparent;
    TColor Background;  // where the bitmap has its lower-left colour
  };
  for (const Case& C : {Case{"opaque", false, clOlive}, Case{"transparent", true, clWhite}}) {
    SCOPED_TRACE(C.Name);
    ImageOnForm F;
    DrawPicture(F.Image->Picture().Bitmap());
    F.Image->SetTransparent(C.Transparent);
    const TBitmap R = RenderControl(*F.Form);
    // The bitmap sits at the image's top-left corner, unscaled.
    EXPECT_EQ(R.Pixel(5, 6), C.Background);
    EXPECT_EQ(R.Pixel(5 + 19, 6 + 11), C.Background);
    EXPECT_EQ(R.CountPixels(Rect(13, 10, 17, 14), clRed), 16);
    EXPECT_EQ(R.CountPixels(Rect(0, 0, 60, 40), clRed), 16);
    // Outside the bitmap the parent shows.
    EXPECT_EQ(R.Pixel(5 + 25, 6 + 15), clWhite);
    EXPECT_EQ(R.CountPixels(Rect(0, 0, 60, 40), clOlive), C.Transparent ? 0 : 20 * 12 - 16);
  }
}

}  // namespace
