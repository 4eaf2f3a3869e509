// Draws the dialog bitmaps and the demo's program icon and writes them as 16-colour BMP files.
//
// Not part of the build: the generated .bmp files are committed where they are embedded.
// Rebuild them with:
//   g++ -std=c++17 -O2 tools/make_bitmaps.cpp && ./a.out dialogs/resources demo/resources
//
// Shapes are signed distance functions (negative inside) in pixel coordinates with y pointing
// down; a pixel takes a shape's colour when at least half of its 4 x 4 sub-samples fall inside.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Indices into the standard 16-colour palette.
enum Colour : std::uint8_t {
  Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver,
  Gray, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White
};

const std::uint8_t Palette[16][3] = {  // R, G, B
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

struct Vec {
  double X, Y;
};
Vec operator-(Vec A, Vec B) { return {A.X - B.X, A.Y - B.Y}; }
Vec operator*(Vec A, double K) { return {A.X * K, A.Y * K}; }
double Dot(Vec A, Vec B) { return A.X * B.X + A.Y * B.Y; }
double Length(Vec A) { return std::sqrt(Dot(A, A)); }

using Shape = std::function<double(Vec)>;

Shape Circle(Vec C, double R) {
  return [=](Vec P) { return Length(P - C) - R; };
}

// Close enough to a true distance for the gently flattened ellipses drawn here.
Shape Ellipse(Vec C, double Rx, double Ry) {
  return [=](Vec P) {
    Vec Q{(P.X - C.X) / Rx, (P.Y - C.Y) / Ry};
    return (Length(Q) - 1.0) * std::min(Rx, Ry);
  };
}

// A line from A to B, Width thick, with round ends.
Shape Line(Vec A, Vec B, double Width) {
  return [=](Vec P) {
    Vec AB = B - A;
    double T = std::clamp(Dot(P - A, AB) / Dot(AB, AB), 0.0, 1.0);
    return Length(P - A - AB * T) - Width / 2;
  };
}

// A closed polygon of any winding.
Shape Polygon(std::vector<Vec> V) {
  return [=](Vec P) {
    double D = Dot(P - V[0], P - V[0]);
    double Sign = 1;
    for (std::size_t I = 0, J = V.size() - 1; I < V.size(); J = I++) {
      Vec E = V[J] - V[I];
      Vec W = P - V[I];
      Vec B = W - E * std::clamp(Dot(W, E) / Dot(E, E), 0.0, 1.0);
      D = std::min(D, Dot(B, B));
      bool C1 = P.Y >= V[I].Y, C2 = P.Y < V[J].Y, C3 = E.X * W.Y > E.Y * W.X;
      if ((C1 && C2 && C3) || (!C1 && !C2 && !C3)) Sign = -Sign;
    }
    return Sign * std::sqrt(D);
  };
}

// A circular arc of radius R around C, Width thick, from angle From to angle To (degrees,
// clockwise on screen from the positive x axis), with round ends.
Shape Arc(Vec C, double R, double From, double To, double Width) {
  const double Pi = 3.14159265358979323846;
  return [=](Vec P) {
    Vec D = P - C;
    double A = std::atan2(D.Y, D.X) * 180 / Pi;
    while (A < From) A += 360;
    if (A <= To) return std::fabs(Length(D) - R) - Width / 2;
    auto End = [&](double Deg) {
      return Vec{C.X + R * std::cos(Deg * Pi / 180), C.Y + R * std::sin(Deg * Pi / 180)};
    };
    return std::min(Length(P - End(From)), Length(P - End(To))) - Width / 2;
  };
}

Shape Union(Shape A, Shape B) {
  return [=](Vec P) { return std::min(A(P), B(P)); };
}

// The shape grown (positive) or shrunk (negative) by Amount.
Shape Grow(Shape S, double Amount) {
  return [=](Vec P) { return S(P) - Amount; };
}

// Only the part of A that lies inside B.
Shape Intersect(Shape A, Shape B) {
  return [=](Vec P) { return std::max(A(P), B(P)); };
}

class Picture {
 public:
  Picture(int Width, int Height, Colour Background)
      : FWidth(Width), FHeight(Height), FPixels(Width * Height, Background) {}

  void Fill(const Shape& S, Colour C) {
    const std::vector<bool> Inside = Mask(S);
    for (std::size_t I = 0; I < Inside.size(); ++I)
      if (Inside[I]) FPixels[I] = C;
  }

  // Fills S with Inner and draws its boundary pixels (those with a side neighbour outside S)
  // in Outline, which gives a one-pixel outline without gaps or doubled steps.
  void FillOutlined(const Shape& S, Colour Outline, Colour Inner) {
    const std::vector<bool> Inside = Mask(S);
    auto In = [&](int X, int Y) {
      return X >= 0 && Y >= 0 && X < FWidth && Y < FHeight && Inside[Y * FWidth + X];
    };
    for (int Y = 0; Y < FHeight; ++Y)
      for (int X = 0; X < FWidth; ++X)
        if (In(X, Y))
          FPixels[Y * FWidth + X] =
              In(X - 1, Y) && In(X + 1, Y) && In(X, Y - 1) && In(X, Y + 1) ? Inner : Outline;
  }

  // A 4-bit BI_RGB bitmap, rows bottom-up, each row padded to 4 bytes.
  bool Save(const std::string& Path) const {
    const std::uint32_t RowBytes = (FWidth * 4 + 31) / 32 * 4;
    const std::uint32_t ImageSize = RowBytes * FHeight;
    const std::uint32_t Offset = 14 + 40 + 16 * 4;
    std::vector<std::uint8_t> Out;
    auto U16 = [&](std::uint32_t V) { Out.push_back(V & 0xFF); Out.push_back((V >> 8) & 0xFF); };
    auto U32 = [&](std::uint32_t V) { U16(V & 0xFFFF); U16(V >> 16); };
    Out.push_back('B');
    Out.push_back('M');
    U32(Offset + ImageSize);
    U32(0);  // reserved
    U32(Offset);
    U32(40);  // BITMAPINFOHEADER
    U32(FWidth);
    U32(FHeight);  // positive: bottom-up
    U16(1);        // planes
    U16(4);        // bits per pixel
    U32(0);        // BI_RGB
    U32(ImageSize);
    U32(2835);  // 72 dpi
    U32(2835);
    U32(16);  // colours used
    U32(0);   // all important
    for (const auto& Rgb : Palette) {
      Out.push_back(Rgb[2]);
      Out.push_back(Rgb[1]);
      Out.push_back(Rgb[0]);
      Out.push_back(0);
    }
    for (int Y = FHeight - 1; Y >= 0; --Y) {
      std::vector<std::uint8_t> Row(RowBytes, 0);
      for (int X = 0; X < FWidth; ++X)
        Row[X / 2] |= FPixels[Y * FWidth + X] << (X % 2 == 0 ? 4 : 0);
      Out.insert(Out.end(), Row.begin(), Row.end());
    }
    std::FILE* F = std::fopen(Path.c_str(), "wb");
    if (!F) return false;
    bool Ok = std::fwrite(Out.data(), 1, Out.size(), F) == Out.size();
    return std::fclose(F) == 0 && Ok;
  }

 private:
  // The pixels at least half covered by S, judged on 4 x 4 sub-samples.
  std::vector<bool> Mask(const Shape& S) const {
    const int N = 4;
    std::vector<bool> Inside(FPixels.size());
    for (int Y = 0; Y < FHeight; ++Y)
      for (int X = 0; X < FWidth; ++X) {
        int Hits = 0;
        for (int Sy = 0; Sy < N; ++Sy)
          for (int Sx = 0; Sx < N; ++Sx)
            if (S({X + (Sx + 0.5) / N, Y + (Sy + 0.5) / N}) < 0) ++Hits;
        Inside[Y * FWidth + X] = 2 * Hits >= N * N;
      }
    return Inside;
  }

  int FWidth, FHeight;
  std::vector<Colour> FPixels;
};

// A balloon with its tail at the lower left, shared by the information and question icons.
Shape Balloon() {
  return Union(Ellipse({16, 13}, 15, 12), Polygon({{8, 19}, {15, 23}, {4, 30}}));
}

Picture Information() {
  Picture P(32, 32, Olive);
  P.FillOutlined(Balloon(), Black, White);
  P.Fill(Circle({16, 6}, 2.2), Blue);
  P.Fill(Polygon({{13.5, 10}, {17.5, 10}, {17.5, 18.5}, {19, 18.5},
                  {19, 20.5}, {13, 20.5}, {13, 18.5}, {14.5, 18.5}, {14.5, 12}, {13.5, 12}}),
         Blue);
  return P;
}

Picture Question() {
  Picture P(32, 32, Olive);
  P.FillOutlined(Balloon(), Black, White);
  P.Fill(Union(Arc({16, 8.5}, 3.8, 185, 430, 2.8), Line({17.3, 12.2}, {16, 14.5}, 2.8)), Blue);
  P.Fill(Line({16, 14.5}, {16, 16.2}, 2.8), Blue);
  P.Fill(Circle({16, 20}, 2.2), Blue);
  return P;
}

Picture Warning() {
  Picture P(32, 32, Olive);
  Shape Triangle = Grow(Polygon({{16, 3.5}, {29.5, 27.5}, {2.5, 27.5}}), 1.5);
  P.FillOutlined(Triangle, Black, Yellow);
  P.Fill(Polygon({{14.2, 10}, {17.8, 10}, {16.9, 20}, {15.1, 20}}), Black);
  P.Fill(Circle({16, 23.5}, 1.8), Black);
  return P;
}

Picture Error() {
  Picture P(32, 32, Olive);
  P.FillOutlined(Circle({16, 16}, 15), Maroon, Red);
  P.Fill(Union(Line({10.5, 10.5}, {21.5, 21.5}, 3.6), Line({21.5, 10.5}, {10.5, 21.5}, 3.6)),
         White);
  return P;
}

Picture Ok() {
  Picture P(18, 18, Fuchsia);
  P.Fill(Union(Line({3.5, 9.5}, {7.5, 13.5}, 3.2), Line({7.5, 13.5}, {14.5, 4.5}, 3.2)), Green);
  return P;
}

Picture Cancel() {
  Picture P(18, 18, Fuchsia);
  P.Fill(Union(Line({4.5, 4.5}, {13.5, 13.5}, 3), Line({13.5, 4.5}, {4.5, 13.5}, 3)), Red);
  return P;
}

Picture No() {
  Picture P(18, 18, Fuchsia);
  Shape Ring = [](Vec Pt) { return std::fabs(Length(Pt - Vec{9, 9}) - 6) - 1.4; };
  P.Fill(Union(Ring, Intersect(Line({4.5, 4.5}, {13.5, 13.5}, 3.2), Circle({9, 9}, 6.5))), Red);
  return P;
}

// The program icon: a label tag with three lines of formatted text (bold, underlined, red).
Picture MainIcon() {
  Picture P(32, 32, Fuchsia);
  const Shape Tag = Polygon({{1, 16}, {9, 4}, {31, 4}, {31, 28}, {9, 28}});
  P.FillOutlined(Tag, Navy, Yellow);
  P.Fill(Circle({7.5, 16}, 2), Fuchsia);
  P.Fill(Polygon({{12, 8}, {28, 8}, {28, 11}, {12, 11}}), Black);
  P.Fill(Polygon({{12, 14}, {26, 14}, {26, 16}, {12, 16}}), Blue);
  P.Fill(Polygon({{12, 18}, {26, 18}, {26, 19}, {12, 19}}), Blue);
  P.Fill(Polygon({{12, 22}, {23, 22}, {23, 24}, {12, 24}}), Red);
  return P;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <dialogs folder> <demo folder>\n", argv[0]);
    return 2;
  }
  const std::string Dialogs = std::string(argv[1]) + "/";
  const std::string Demo = std::string(argv[2]) + "/";
  const struct {
    const std::string& Dir;
    const char* Name;
    Picture (*Draw)();
  } Bitmaps[] = {{Dialogs, "BMPI", Information}, {Dialogs, "BMPQ", Question},
                 {Dialogs, "BMPW", Warning},     {Dialogs, "BMPE", Error},
                 {Dialogs, "BMPOK", Ok},         {Dialogs, "BMPCANCEL", Cancel},
                 {Dialogs, "BMPNO", No},         {Demo, "MAINICON", MainIcon}};
  for (const auto& B : Bitmaps) {
    const std::string Path = B.Dir + B.Name + ".bmp";
    if (!B.Draw().Save(Path)) {
      std::fprintf(stderr, "cannot write %s\n", Path.c_str());
      return 1;
    }
  }
  return 0;
}
