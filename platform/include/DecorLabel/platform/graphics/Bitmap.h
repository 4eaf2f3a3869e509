#pragma once
// TBitmap: an image in memory with a canvas to draw on.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Object.h>
#include <DecorLabel/platform/core/Types.h>
#include <DecorLabel/platform/graphics/Canvas.h>

#include <functional>
#include <memory>
#include <string>

namespace decor::platform {

class TControl;

// A picture in memory with a canvas to draw on; loads built-in resources and files.
class DECORLABEL_PLATFORM_EXPORT TBitmap : public TPersistent {
 public:
  TBitmap();
  ~TBitmap() override;
  // Moving takes the picture and the Transparent setting, leaving Other empty; OnChange stays
  // with its bitmap (assigning raises it).
  TBitmap(TBitmap&& Other);
  TBitmap& operator=(TBitmap&& Other);
  void Assign(const TPersistent& Source) override;

  // The size in pixels (0 x 0 when empty).
  int Width() const;
  int Height() const;
  // Resizes to Width x Height, filled white.
  void SetSize(int Width, int Height);
  bool Empty() const { return Width() == 0 || Height() == 0; }

  // A canvas that draws into the bitmap.
  TCanvas& Canvas();

  // The colour of a pixel; raises EInvalidOperation naming the point outside the bitmap.
  TColor Pixel(int X, int Y) const;
  // Number of pixels of Color inside R (clipped to the bitmap).
  int CountPixels(const TRect& R, TColor Color) const;

  // Reads a BMP file image (any bit depth, 16-colour included) from a registered resource
  // (Resources.h); raises EResNotFound naming the resource, or EInvalidOperation when the
  // data is no readable bitmap.
  void LoadFromResourceName(const std::string& Name);
  void LoadFromFile(const std::string& Path);
  // Writes a PNG file; raises EWriteError naming the path and the reason (an empty picture, a
  // folder that cannot be written, a full disk) on failure.
  void SaveToPng(const std::string& Path) const;

  // When Transparent, pixels of TransparentColor (by default the lower-left pixel's) are
  // not drawn where the bitmap is drawn.
  bool Transparent() const;
  void SetTransparent(bool Value);
  TColor TransparentColor() const;

  // Raised after the picture was replaced (loaded, resized or assigned); drawing on it through
  // Canvas does not raise it.
  std::function<void(TObject* Sender)> OnChange;

 private:
  friend struct BitmapAccess;
  struct DECORLABEL_PLATFORM_NO_EXPORT Impl;
  std::unique_ptr<Impl> FImpl;
};

// What Control (with its children) paints, as a bitmap of its size.
DECORLABEL_PLATFORM_EXPORT TBitmap RenderControl(TControl& Control);

}  // namespace decor::platform
