#pragma once
// TBitmap: an image in memory with a canvas to draw on.

#include <DecorLabel/platform/Canvas.h>
#include <DecorLabel/platform/Object.h>
#include <DecorLabel/platform/Types.h>

#include <functional>
#include <memory>
#include <string>

namespace decor::platform {

class TBitmap : public TPersistent {
 public:
  TBitmap();
  ~TBitmap() override;
  void Assign(const TPersistent& Source) override;

  int Width() const;
  int Height() const;
  // Resizes to Width x Height, filled white.
  void SetSize(int Width, int Height);
  bool Empty() const { return Width() == 0 || Height() == 0; }

  // A canvas that draws into the bitmap.
  TCanvas& Canvas();

  TColor Pixel(int X, int Y) const;

  // Reads a BMP file image (any bit depth, 16-colour included) from a registered resource
  // (Resources.h); raises EResNotFound naming the resource, or EInvalidOperation when the
  // data is no readable bitmap.
  void LoadFromResourceName(const std::string& Name);
  void LoadFromFile(const std::string& Path);
  // Writes a PNG file; raises EInvalidOperation naming the path on failure.
  void SaveToPng(const std::string& Path) const;

  // When Transparent, pixels of TransparentColor (by default the lower-left pixel's) are
  // not drawn where the bitmap is drawn.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value) { FTransparent = Value; }
  TColor TransparentColor() const;

  // Raised after the picture was replaced (loaded, resized or assigned); drawing on it through
  // Canvas does not raise it.
  std::function<void(TObject* Sender)> OnChange;

  struct Impl;
  Impl& Private() const { return *FImpl; }

 private:
  std::unique_ptr<Impl> FImpl;
  bool FTransparent = false;
};

}  // namespace decor::platform
