// The formatted label side by side with other text engines, in one process, the engines
// interleaved round by round: ours (measure as automatic sizing does, then paint into an
// image), Qt's rich-text QLabel at the same width, Pango markup drawn with cairo into an image
// surface (the stack of another toolkit's labels), and a QTextLayout of the same characters
// without formatting as a floor. Same font (Liberation Sans 11 px, no kerning), width,
// wrapping and content. The main table is the rendering users get (the desktop's: every engine
// antialiased and hinted as fontconfig says); the classic rendering (aliased, fully hinted) of
// ours, Pango and the floor is timed in the same run. Prints the median time per cycle and the
// ratios, the growth from 10 KB to 1 MB, the memory of a cycle (bytes and allocations
// requested, counted in malloc, and how far the heap grew above where the cycle began), and
// the repaints that need no new layout: a new font colour, and the mouse moving onto a link
// and off it.
//
// Usage: peers [rounds] [case-name-filter] [ours | ours-classic]   (one label alone, to profile)

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

#include <malloc.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/sample_labels.h"

// Every allocation of the process goes through malloc (operator new included), so counting
// there counts all engines alike. The heap in use is followed through free as well (by the
// usable size of each block), and its highest point since the last reset is kept.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

namespace {
std::atomic<unsigned long long> AllocatedBytes{0};
std::atomic<unsigned long long> Allocations{0};
std::atomic<long long> HeapInUse{0};
std::atomic<long long> HeapPeak{0};

void Count(size_t Bytes) {
  AllocatedBytes.fetch_add(Bytes, std::memory_order_relaxed);
  Allocations.fetch_add(1, std::memory_order_relaxed);
}

void Grown(long long Bytes) {
  const long long Now = HeapInUse.fetch_add(Bytes, std::memory_order_relaxed) + Bytes;
  long long Peak = HeapPeak.load(std::memory_order_relaxed);
  while (Now > Peak && !HeapPeak.compare_exchange_weak(Peak, Now, std::memory_order_relaxed)) {
  }
}

void* Taken(void* P, size_t Size) {
  Count(Size);
  if (P) Grown(static_cast<long long>(malloc_usable_size(P)));
  return P;
}
}  // namespace

void* malloc(size_t Size) { return Taken(__libc_malloc(Size), Size); }
void* calloc(size_t N, size_t Size) { return Taken(__libc_calloc(N, Size), N * Size); }
void* realloc(void* P, size_t Size) {
  const long long Old = P ? static_cast<long long>(malloc_usable_size(P)) : 0;
  void* R = __libc_realloc(P, Size);
  Count(Size);
  // A failed realloc leaves the old block; realloc(P, 0) frees it.
  if (R || Size == 0) Grown((R ? static_cast<long long>(malloc_usable_size(R)) : 0) - Old);
  return R;
}
void free(void* P) {
  if (P) HeapInUse.fetch_sub(static_cast<long long>(malloc_usable_size(P)), std::memory_order_relaxed);
  __libc_free(P);
}
// Aligned blocks are freed through free too, so they are followed as well.
void* memalign(size_t Alignment, size_t Size) { return Taken(__libc_memalign(Alignment, Size), Size); }
void* aligned_alloc(size_t Alignment, size_t Size) { return memalign(Alignment, Size); }
int posix_memalign(void** Out, size_t Alignment, size_t Size) {
  void* P = memalign(Alignment, Size);
  if (!P) return ENOMEM;
  *Out = P;
  return 0;
}
}

using namespace decor;
using namespace decor::platform;

namespace {

using TClock = std::chrono::steady_clock;

constexpr int FontPixels = 11;
// Paintings go into an image no taller than this; the text below is still laid out.
constexpr int ImageCap = 1024;

struct TCase {
  std::string Name;
  std::string Caption;  // our markup, lines separated by CR LF
  int Width = 515;
  int Height = 0;       // fixed height (the demo's samples); 0: as measured
  TAlignment Alignment = taLeftJustify;
  int InnerSpace = 0;
  bool Beveled = false;
  bool Disabled3D = false;
  bool Parameter = false;
  bool AddLines = false;  // the caption's lines are added to the caption list one by one
};

// ---- our markup as Pango markup, Qt rich text and plain characters ----

struct TStyle {
  bool Bold = false, Italic = false, Underline = false;
  int Points = 8;
  std::string Color;  // "#RRGGBB" or empty
};

bool StartsWithNoCase(const std::string& S, std::size_t Pos, const char* Tag) {
  for (std::size_t I = 0; Tag[I]; ++I)
    if (Pos + I >= S.size() || std::toupper(static_cast<unsigned char>(S[Pos + I])) != Tag[I])
      return false;
  return true;
}

std::string NamedColor(std::string Name) {
  static const std::map<std::string, std::string> Colors{
      {"MAROON", "#800000"}, {"RED", "#FF0000"}, {"BLUE", "#0000FF"}, {"YELLOW", "#FFFF00"},
      {"GREEN", "#008000"},  {"BLACK", "#000000"}};
  for (char& C : Name) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  if (!Name.empty() && Name[0] == '#') return Name;
  const auto It = Colors.find(Name);
  return It == Colors.end() ? std::string() : It->second;
}

// Calls Run(text, style) for every run of the prepared caption and Break() at every line end.
void WalkMarkup(const std::string& Text, const std::function<void(const std::string&, const TStyle&)>& Run,
                const std::function<void()>& Break) {
  TStyle Style, Saved;
  bool InAnchor = false;
  std::string Pending;
  auto Flush = [&] {
    if (!Pending.empty()) Run(Pending, Style);
    Pending.clear();
  };
  for (std::size_t I = 0; I < Text.size();) {
    const char C = Text[I];
    if (C == '\r') {
      Flush();
      Break();
      ++I;
      continue;
    }
    if (C == '<') {
      struct TSimple {
        const char* Tag;
        std::function<void()> Act;
      };
      const TSimple Simple[] = {
          {"<B>", [&] { Style.Bold = true; }},          {"</B>", [&] { Style.Bold = false; }},
          {"<I>", [&] { Style.Italic = true; }},        {"</I>", [&] { Style.Italic = false; }},
          {"<U>", [&] { Style.Underline = true; }},     {"</U>", [&] { Style.Underline = false; }},
          {"<BIG>", [&] { Style.Points += 2; }},        {"</BIG>", [&] { Style.Points = 8; }},
          {"<SMALL>", [&] { Style.Points -= 2; }},      {"</SMALL>", [&] { Style.Points = 8; }},
          {"</COLOR>", [&] { Style.Color.clear(); }},
          {"</A>", [&] {
             if (InAnchor) Style = Saved;
             InAnchor = false;
           }}};
      bool Matched = false;
      for (const TSimple& S : Simple)
        if (StartsWithNoCase(Text, I, S.Tag)) {
          Flush();
          S.Act();
          I += std::strlen(S.Tag);
          Matched = true;
          break;
        }
      if (Matched) continue;
      const std::size_t Close = Text.find('>', I);
      if (Close != std::string::npos && StartsWithNoCase(Text, I, "<COLOR=")) {
        Flush();
        if (const std::string Color = NamedColor(Text.substr(I + 7, Close - I - 7)); !Color.empty())
          Style.Color = Color;
        I = Close + 1;
        continue;
      }
      if (Close != std::string::npos && StartsWithNoCase(Text, I, "<A")) {
        Flush();
        Saved = Style;
        InAnchor = true;
        Style.Underline = true;
        Style.Color = "#0078D7";
        I = Close + 1;
        continue;
      }
    }
    Pending += C;
    ++I;
  }
  Flush();
}

int PixelsOf(int Points) { return std::max(1, (Points * 96 + 36) / 72); }

std::string Escaped(const std::string& S) {
  std::string R;
  for (char C : S) {
    if (C == '&') R += "&amp;";
    else if (C == '<') R += "&lt;";
    else if (C == '>') R += "&gt;";
    else R += C;
  }
  return R;
}

std::string PangoMarkup(const std::string& Text) {
  std::string M;
  WalkMarkup(
      Text,
      [&](const std::string& Run, const TStyle& S) {
        M += "<span font_size=\"" + std::to_string(PixelsOf(S.Points) * PANGO_SCALE * 3 / 4) + "\"";
        if (S.Bold) M += " weight=\"bold\"";
        if (S.Italic) M += " style=\"italic\"";
        if (S.Underline) M += " underline=\"single\"";
        if (!S.Color.empty()) M += " foreground=\"" + S.Color + "\"";
        M += ">" + Escaped(Run) + "</span>";
      },
      [&] { M += "\n"; });
  return M;
}

std::string QtRichText(const std::string& Text) {
  std::string M;
  WalkMarkup(
      Text,
      [&](const std::string& Run, const TStyle& S) {
        M += "<span style=\"font-size:" + std::to_string(PixelsOf(S.Points)) + "px";
        if (S.Bold) M += ";font-weight:bold";
        if (S.Italic) M += ";font-style:italic";
        if (S.Underline) M += ";text-decoration:underline";
        if (!S.Color.empty()) M += ";color:" + S.Color;
        M += "\">" + Escaped(Run) + "</span>";
      },
      [&] { M += "<br>"; });
  return M;
}

QString PlainText(const std::string& Text) {
  std::string P;
  WalkMarkup(Text, [&](const std::string& Run, const TStyle&) { P += Run; }, [&] { P += "\n"; });
  QString S = QString::fromStdString(P);
  S.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return S;
}

// The peers' font in the rendering: the desktop's antialiasing and hinting, or aliased and
// fully hinted, as the label draws in either.
QFont PeerFont(TTextRendering Rendering) {
  QFont F(QStringLiteral("Liberation Sans"));
  F.setPixelSize(FontPixels);
  F.setKerning(false);
  if (Rendering == trDesktop) return F;
  F.setHintingPreference(QFont::PreferFullHinting);
  F.setStyleStrategy(QFont::NoAntialias);
  return F;
}

const char* NameOf(TTextRendering Rendering) { return Rendering == trDesktop ? "" : " classic"; }

// ---- the engines ----

struct TEngine {
  virtual ~TEngine() = default;
  virtual void Cycle() = 0;  // lay out from the text, then paint
};

// The value of sample A's parameter.
void FillParameter(TObject*, std::string& P) {
  if (P == "p1") P = "PARAM";
}

// A label on a shown form of its own, measured and drawn in Rendering (which every cycle sets,
// as the engines take turns).
struct TOurs : TEngine {
  TOurs(const TCase& C, TTextRendering R) : Case(C), Rendering(R), Label(new TDecorLabel(&Host)) {
    Application.SetTextRendering(Rendering);
    Host.SetBounds(0, 0, 640, 480);
    Host.SetCaption("peers: " + C.Name);
    Host.Show();
    ProcessEvents();
    Label->SetParent(&Host);
    Label->SetAutoSize(false);
    Label->SetWordWrap(true);
    Label->SetAlignment(C.Alignment);
    Label->SetInnerSpace(static_cast<std::uint8_t>(C.InnerSpace));
    Label->SetShowBeveled(C.Beveled);
    Label->SetShowText3D(C.Disabled3D);
    Label->SetEnabled(!C.Disabled3D);
    if (C.Parameter) Label->OnGetParameter = FillParameter;
    if (C.AddLines) return;
    Label->SetBounds(0, 0, C.Width, C.Height ? C.Height : 100);
    Label->SetCaption(C.Caption);
    if (!C.Height) Label->SetHeight(std::min(Measure().Bottom, ImageCap));
  }
  ~TOurs() override {
    delete Label;
    Host.Hide();
  }

  TRect Measure() {
    TRect R = Label->ClientRect();
    Label->DoDrawText(R, DT_EXPANDTABS | DT_CALCRECT | DT_WORDBREAK);
    return R;
  }

  void Cycle() override {
    Application.SetTextRendering(Rendering);
    if (Case.AddLines) {
      Label->CaptionStrings().Clear();
      Label->SetBounds(0, 0, Case.Width, 17);
      Label->SetAutoSize(true);
      std::size_t Start = 0;
      while (Start < Case.Caption.size()) {
        std::size_t End = Case.Caption.find("\r\n", Start);
        if (End == std::string::npos) End = Case.Caption.size();
        Label->CaptionStrings().Add(Case.Caption.substr(Start, End - Start));
        Start = End + 2;
      }
      Label->SetAutoSize(false);
      return;
    }
    // Nothing laid out before may serve: the font's name changes between two faces that stand
    // for the same installed family (the glyphs stay the same), which no layout survives (a
    // new colour does now), and the caption is set anew.
    Label->Font().SetName(Label->Font().Name() == "Arial" ? "MS Sans Serif" : "Arial");
    Label->SetCaption("");
    Label->SetCaption(Case.Caption);
    Result = Measure();
    // Painted into a picture once, as the QLabel is.
    Painted = RenderControl(*Label).Width();
  }

  TForm Host{nullptr};

  const TCase& Case;
  TTextRendering Rendering;
  TDecorLabel* Label;
  TRect Result{};
  int Painted = 0;
};

// The same label laid out once; each cycle gives it a new font colour and paints it again.
struct TOursColour : TOurs {
  TOursColour(const TCase& C) : TOurs(C, trDesktop) {}
  void Cycle() override {
    Application.SetTextRendering(Rendering);
    Label->Font().SetColor(Label->Font().Color() == clWindowText ? clBlack : clWindowText);
    Painted = RenderControl(*Label).Width();
  }
};

// The same label shown on its form; each cycle moves the mouse onto its first link that lies
// in the window and off it again, and each move repaints what changed before it returns.
struct TOursHover : TOurs {
  TOursHover(const TCase& C) : TOurs(C, trDesktop) {
    ProcessEvents();  // painted once: the links are where the painting put them
    for (int I = 0; I < Label->AnchorCount() && On.X < 0; ++I) {
      const TRect& R = Label->Anchor(I).Rect;
      if (R.Right - R.Left > 2 && R.Bottom - R.Top > 2 && R.Bottom < Host.ClientHeight()) {
        On = {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
        Link = I;
      }
    }
    // Off: a point of the label that is on no link.
    for (int Y = 1; Y < std::min(Label->Height(), Host.ClientHeight()) && Off.X < 0; Y += 3)
      for (int X = 1; X < Label->Width() && Off.X < 0; X += 7) {
        SimulateMouseMove(*Label, X, Y);
        if (Label->HotAnchor() == -1) Off = {X, Y};
      }
  }
  // Whether the moves do what they are timed for: the link turns hot and cold again.
  bool Usable() {
    if (On.X < 0 || Off.X < 0) return false;
    SimulateMouseMove(*Label, On.X, On.Y);
    const bool Hot = Label->HotAnchor() == Link;
    SimulateMouseMove(*Label, Off.X, Off.Y);
    return Hot && Label->HotAnchor() == -1;
  }
  void Cycle() override {
    Application.SetTextRendering(Rendering);
    SimulateMouseMove(*Label, On.X, On.Y);
    SimulateMouseMove(*Label, Off.X, Off.Y);
  }
  TPoint On{-1, -1}, Off{-1, -1};
  int Link = -1;
};

struct TQLabel : TEngine {
  TQLabel(const TCase& C, const std::string& Prepared) : Case(C), Html(QString::fromStdString(QtRichText(Prepared))) {
    Label.setFont(PeerFont(trDesktop));
    Label.setTextFormat(Qt::RichText);
    Label.setWordWrap(true);
    Label.setMargin(C.InnerSpace);
    Label.setAlignment((C.Alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    Label.setEnabled(!C.Disabled3D);
    Label.resize(C.Width, C.Height ? C.Height : 100);
    if (C.AddLines) Lines = Html.split(QStringLiteral("<br>"));
  }
  void Cycle() override {
    if (Case.AddLines) {
      QString Text;
      for (const QString& Line : Lines) {
        if (!Text.isEmpty()) Text += QStringLiteral("<br>");
        Text += Line;
        Label.setText(Text);
        Height = Label.heightForWidth(Case.Width);
      }
      return;
    }
    Label.clear();
    Label.setText(Html);
    Height = Label.heightForWidth(Case.Width);
    const int Shown = Case.Height ? Case.Height : std::min(Height, ImageCap);
    if (Label.height() != Shown) Label.resize(Case.Width, Shown);
    Painted = Label.grab().width();
  }
  const TCase& Case;
  QString Html;
  QStringList Lines;
  QLabel Label;
  int Height = 0;
  int Painted = 0;
};

struct TPango : TEngine {
  TPango(const TCase& C, const std::string& Prepared, TTextRendering Rendering)
      : Case(C), Markup(PangoMarkup(Prepared)) {
    PangoFontMap* Map = pango_cairo_font_map_get_default();
    Context = pango_font_map_create_context(Map);
    // The desktop's rendering is cairo's default: fontconfig's antialiasing and hinting.
    if (Rendering == trClassic) {
      cairo_font_options_t* Options = cairo_font_options_create();
      cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_NONE);
      cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_FULL);
      cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_ON);
      pango_cairo_context_set_font_options(Context, Options);
      cairo_font_options_destroy(Options);
    }
    Layout = pango_layout_new(Context);
    PangoFontDescription* Font = pango_font_description_from_string("Liberation Sans");
    pango_font_description_set_absolute_size(Font, FontPixels * PANGO_SCALE);
    pango_layout_set_font_description(Layout, Font);
    pango_font_description_free(Font);
    pango_layout_set_width(Layout, (C.Width - 2 * C.InnerSpace - 3) * PANGO_SCALE);
    pango_layout_set_wrap(Layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(Layout, C.Alignment == taCenter ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    if (C.AddLines) {
      std::size_t Start = 0;
      while (Start <= Markup.size()) {
        std::size_t End = Markup.find('\n', Start);
        if (End == std::string::npos) End = Markup.size();
        Lines.push_back(Markup.substr(Start, End - Start));
        Start = End + 1;
      }
    }
  }
  ~TPango() override {
    g_object_unref(Layout);
    g_object_unref(Context);
  }
  void Cycle() override {
    int W = 0;
    if (Case.AddLines) {
      std::string Text;
      for (const std::string& Line : Lines) {
        if (!Text.empty()) Text += '\n';
        Text += Line;
        pango_layout_set_markup(Layout, Text.c_str(), static_cast<int>(Text.size()));
        pango_layout_get_pixel_size(Layout, &W, &Height);
      }
      return;
    }
    pango_layout_set_markup(Layout, Markup.c_str(), static_cast<int>(Markup.size()));
    pango_layout_get_pixel_size(Layout, &W, &Height);
    const int Shown = Case.Height ? Case.Height : std::min(Height + 2 * Case.InnerSpace, ImageCap);
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Case.Width, Shown);
    cairo_t* Cr = cairo_create(Surface);
    cairo_set_source_rgb(Cr, 0.94, 0.94, 0.94);
    cairo_paint(Cr);
    if (Case.Disabled3D) {
      cairo_set_source_rgb(Cr, 1, 1, 1);
      cairo_move_to(Cr, Case.InnerSpace + 2, Case.InnerSpace + 1);
      pango_cairo_show_layout(Cr, Layout);
    }
    cairo_set_source_rgb(Cr, 0, 0, 0);
    cairo_move_to(Cr, Case.InnerSpace + 1, Case.InnerSpace);
    pango_cairo_show_layout(Cr, Layout);
    cairo_destroy(Cr);
    cairo_surface_destroy(Surface);
  }
  const TCase& Case;
  std::string Markup;
  std::vector<std::string> Lines;
  PangoContext* Context;
  PangoLayout* Layout;
  int Height = 0;
};

struct TFloor : TEngine {
  TFloor(const TCase& C, const std::string& Prepared, TTextRendering R)
      : Case(C), Rendering(R), Text(PlainText(Prepared)) {}
  int LayOut(QTextLayout& Layout) {
    Layout.setFont(PeerFont(Rendering));
    QTextOption Option(C(Case.Alignment));
    Option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Layout.setTextOption(Option);
    Layout.beginLayout();
    qreal Y = 0;
    const int Limit = Case.Width - 2 * Case.InnerSpace - 3;
    for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine()) {
      Line.setLineWidth(Limit);
      Line.setPosition(QPointF(0, Y));
      Y += Line.height();
    }
    Layout.endLayout();
    return static_cast<int>(Y);
  }
  static Qt::Alignment C(TAlignment A) { return A == taCenter ? Qt::AlignHCenter : Qt::AlignLeft; }
  void Cycle() override {
    if (Case.AddLines) {
      const QStringList Lines = Text.split(QChar::LineSeparator);
      QString Growing;
      for (const QString& Line : Lines) {
        if (!Growing.isEmpty()) Growing += QChar::LineSeparator;
        Growing += Line;
        QTextLayout Layout(Growing);
        Height = LayOut(Layout);
      }
      return;
    }
    QTextLayout Layout(Text);
    Height = LayOut(Layout);
    QImage Image(Case.Width, Case.Height ? Case.Height : std::min(Height + 2 * Case.InnerSpace, ImageCap),
                 QImage::Format_RGB32);
    Image.fill(QColor(240, 240, 240));
    QPainter P(&Image);
    if (Case.Disabled3D) {
      P.setPen(Qt::white);
      Layout.draw(&P, QPointF(Case.InnerSpace + 2, Case.InnerSpace + 1));
    }
    P.setPen(Qt::black);
    Layout.draw(&P, QPointF(Case.InnerSpace + 1, Case.InnerSpace));
  }
  const TCase& Case;
  TTextRendering Rendering;
  QString Text;
  int Height = 0;
};

// ---- the cases ----

std::string Joined(const std::vector<std::string>& Lines) {
  std::string S;
  for (const std::string& L : Lines) S += (S.empty() ? "" : "\r\n") + L;
  return S;
}

// A paragraph of about Bytes bytes with a tag every ten words.
std::string Paragraph(std::size_t Bytes) {
  static const char* Words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur",
                                "adipiscing", "elit", "sed", "do", "eiusmod", "tempor"};
  static const char* Tags[][2] = {{"<B>", "</B>"}, {"<I>", "</I>"}, {"<U>", "</U>"},
                                  {"<COLOR=Maroon>", "</COLOR>"}, {"<A NAME=x>", "</A>"}};
  std::string S;
  for (int I = 0; S.size() < Bytes; ++I) {
    const bool Tagged = I % 10 == 0;
    const auto& Tag = Tags[(I / 10) % 5];
    if (Tagged) S += Tag[0];
    S += Words[I % 12];
    if (Tagged) S += Tag[1];
    S += ' ';
  }
  return S;
}

TCase SampleCase(const std::string& Name, samples::TSample Sample, TForm& Host) {
  TDecorLabel Label(&Host);
  samples::SetUpSample(Label, Sample);
  TCase C;
  C.Name = Name;
  std::string Text = Label.CaptionStrings().Text();
  while (!Text.empty() && (Text.back() == '\r' || Text.back() == '\n')) Text.pop_back();
  C.Caption = Text;
  C.Width = Label.Width();
  C.Height = Label.Height();
  C.Alignment = Label.Alignment();
  C.InnerSpace = Label.InnerSpace();
  C.Beveled = Label.ShowBeveled();
  C.Parameter = Sample == samples::smTest;
  return C;
}

std::vector<TCase> Cases(TForm& Host) {
  std::vector<TCase> All;
  All.push_back(SampleCase("sample A, 521 px", samples::smTest, Host));
  All.push_back(SampleCase("sample B, 512 px", samples::smFormats, Host));
  All.push_back(SampleCase("sample C, 515 px", samples::smInfo, Host));
  const std::string& LongLine = samples::Info[1];
  for (int Times : {30, 300}) {
    TCase C;
    C.Name = "C's long line x" + std::to_string(Times);
    for (int I = 0; I < Times; ++I) C.Caption += LongLine + " ";
    All.push_back(C);
  }
  for (auto [Name, Bytes] : {std::pair{"10 KB paragraph", 10'000}, {"100 KB paragraph", 100'000},
                             {"1 MB paragraph", 1'000'000}}) {
    TCase C;
    C.Name = Name;
    C.Caption = Paragraph(static_cast<std::size_t>(Bytes));
    All.push_back(C);
  }
  {
    TCase C;
    C.Name = "10 KB line, no blank";
    C.Caption = "<B>x</B>" + std::string(10'000, 'x');
    All.push_back(C);
  }
  std::vector<std::string> Short, Anchors;
  for (int I = 0; I < 1000; ++I) {
    Short.push_back("Line " + std::to_string(I) + " <B>bold</B> and <I>italic</I>");
    Anchors.push_back("<A NAME=n" + std::to_string(I) + ">link " + std::to_string(I) + "</A>");
  }
  {
    TCase C;
    C.Name = "1,000 short lines";
    C.Caption = Joined(Short);
    All.push_back(C);
  }
  {
    TCase C;
    C.Name = "1,000 anchors";
    std::string S;
    for (const std::string& A : Anchors) S += A + " ";
    C.Caption = S;
    All.push_back(C);
  }
  {
    TCase C = SampleCase("disabled 3D (sample C)", samples::smInfo, Host);
    C.Disabled3D = true;
    All.push_back(C);
  }
  {
    TCase C;
    C.Name = "add 1,000 lines one by one";
    C.Caption = Joined(Short);
    C.AddLines = true;
    All.push_back(C);
  }
  return All;
}

// ---- measuring ----

struct TSample {
  double Seconds = 0;
  double Bytes = 0, Count = 0;  // requested per cycle
  double Peak = 0;              // the heap's highest point above where the batch began
};

// One timed batch: cycles until at least 20 ms have passed.
TSample Time(TEngine& E) {
  const unsigned long long Bytes0 = AllocatedBytes.load(), Count0 = Allocations.load();
  const long long InUse0 = HeapInUse.load();
  HeapPeak.store(InUse0);
  const auto T0 = TClock::now();
  unsigned long long Cycles = 0;
  std::chrono::duration<double> Elapsed{};
  do {
    E.Cycle();
    ++Cycles;
    Elapsed = TClock::now() - T0;
  } while (Elapsed.count() < 0.02);
  const double N = static_cast<double>(Cycles);
  return {Elapsed.count() / N, static_cast<double>(AllocatedBytes.load() - Bytes0) / N,
          static_cast<double>(Allocations.load() - Count0) / N,
          static_cast<double>(std::max(0LL, HeapPeak.load() - InUse0))};
}

double Median(std::vector<double> V) {
  std::sort(V.begin(), V.end());
  const std::size_t N = V.size();
  return N % 2 ? V[N / 2] : (V[N / 2 - 1] + V[N / 2]) / 2;
}

std::string Ms(double Seconds) {
  char B[32];
  std::snprintf(B, sizeof B, Seconds < 0.01 ? "%.3f" : Seconds < 1 ? "%.1f" : "%.0f", Seconds * 1000);
  return B;
}

std::string Ratio(double A, double B) {
  char Buf[32];
  std::snprintf(Buf, sizeof Buf, "%.2f", A / B);
  return Buf;
}

std::string Megabytes(double Bytes) {
  char B[32];
  std::snprintf(B, sizeof B, "%.2f", Bytes / 1e6);
  return B;
}

std::string Whole(double Count) {
  char B[32];
  std::snprintf(B, sizeof B, "%.0f", Count);
  return B;
}

// One engine of a row and what its batches gave, round by round.
struct TTimed {
  std::string Name;
  std::unique_ptr<TEngine> Engine;
  std::vector<TSample> Samples;
  double Seconds() const { return Median(Of(&TSample::Seconds)); }
  double Bytes() const { return Median(Of(&TSample::Bytes)); }
  double Count() const { return Median(Of(&TSample::Count)); }
  double Peak() const { return Median(Of(&TSample::Peak)); }

 private:
  std::vector<double> Of(double TSample::*Field) const {
    std::vector<double> V;
    for (const TSample& S : Samples) V.push_back(S.*Field);
    return V;
  }
};

struct TRow {
  TCase Case;
  std::vector<TTimed> Engines;
  const TTimed* Find(const std::string& Name) const {
    for (const TTimed& E : Engines)
      if (E.Name == Name) return &E;
    return nullptr;
  }
  // A table cell: F of the engine of that name, or "-" without one.
  std::string Cell(const std::string& Name, const std::function<std::string(const TTimed&)>& F) const {
    const TTimed* E = Find(Name);
    return E ? F(*E) : "-";
  }
  std::string Time(const std::string& Name) const {
    return Cell(Name, [](const TTimed& E) { return Ms(E.Seconds()); });
  }
  std::string TimeRatio(const std::string& A, const std::string& B) const {
    const TTimed* Other = Find(B);
    return Other ? Cell(A, [&](const TTimed& E) { return Ratio(E.Seconds(), Other->Seconds()); }) : "-";
  }
};

// The cases with links whose repaints are timed.
bool HasLinks(const TCase& C) { return C.Caption.find("<A") != std::string::npos && !C.AddLines; }

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const int Rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string Filter = argc > 2 ? argv[2] : "";
  const std::string Alone = argc > 3 ? argv[3] : "";
  const bool OursOnly = Alone == "ours" || Alone == "ours-classic";
  Application.Initialize(argc, argv);
  int Status = EXIT_SUCCESS;
  {
    TForm Host(nullptr);
    Host.SetBounds(0, 0, 640, 480);
    Host.Show();
    ProcessEvents();

    std::vector<TRow> Rows;
    for (TCase& C : Cases(Host)) {
      if (!Filter.empty() && C.Name.find(Filter) == std::string::npos) continue;
      Rows.push_back({std::move(C), {}});
    }
    for (TRow& R : Rows) {
      std::string Prepared;
      {
        // The prepared caption (parameters filled in, line ends as CR) for the other engines.
        TDecorLabel Probe(&Host);
        if (R.Case.Parameter) Probe.OnGetParameter = FillParameter;
        Probe.SetAutoSize(false);
        Probe.SetCaption(R.Case.Caption);
        Prepared = Probe.GetLabelText();
      }
      auto Add = [&](std::string Name, std::unique_ptr<TEngine> E) {
        R.Engines.push_back({std::move(Name), std::move(E), {}});
      };
      if (Alone == "ours-classic") {
        Add("ours classic", std::make_unique<TOurs>(R.Case, trClassic));
        continue;
      }
      Add("ours", std::make_unique<TOurs>(R.Case, trDesktop));
      if (OursOnly) continue;
      Add("ours classic", std::make_unique<TOurs>(R.Case, trClassic));
      // Growing a caption line by line is timed for ours only: the others lay the whole text
      // out again at every line (minutes for a thousand lines), which says nothing new.
      if (R.Case.AddLines) continue;
      for (TTextRendering Rendering : {trDesktop, trClassic}) {
        Add(std::string("Pango") + NameOf(Rendering), std::make_unique<TPango>(R.Case, Prepared, Rendering));
        Add(std::string("floor") + NameOf(Rendering), std::make_unique<TFloor>(R.Case, Prepared, Rendering));
      }
      Add("QLabel", std::make_unique<TQLabel>(R.Case, Prepared));
      if (HasLinks(R.Case)) {
        Add("colour", std::make_unique<TOursColour>(R.Case));
        auto Hover = std::make_unique<TOursHover>(R.Case);
        if (Hover->Usable())
          Add("hover", std::move(Hover));
        else
          std::fprintf(stderr, "%s: no link to move the mouse onto in the window\n", R.Case.Name.c_str());
      }
    }
    for (int Round = 0; Round < Rounds; ++Round) {
      for (TRow& R : Rows)
        for (TTimed& E : R.Engines) E.Samples.push_back(Time(*E.Engine));
      std::fprintf(stderr, "round %d of %d done\n", Round + 1, Rounds);
    }

    std::printf("Median ms per cycle over %d rounds. Rendering of the desktop (antialiased as "
                "fontconfig says), classic (aliased, fully hinted) in the last columns.\n\n",
                Rounds);
    std::printf("| case | ours ms | Pango ms | QLabel ms | floor ms | ours/Pango | ours/QLabel | ours/floor "
                "| ours ms classic | ours/Pango classic | ours/floor classic |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const TRow& R : Rows)
      std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", R.Case.Name.c_str(),
                  R.Time("ours").c_str(), R.Time("Pango").c_str(), R.Time("QLabel").c_str(),
                  R.Time("floor").c_str(), R.TimeRatio("ours", "Pango").c_str(),
                  R.TimeRatio("ours", "QLabel").c_str(), R.TimeRatio("ours", "floor").c_str(),
                  R.Time("ours classic").c_str(), R.TimeRatio("ours classic", "Pango classic").c_str(),
                  R.TimeRatio("ours classic", "floor classic").c_str());

    std::map<std::string, const TTimed*> ByName;  // ours, by case
    for (const TRow& R : Rows)
      if (const TTimed* E = R.Find(OursOnly ? R.Engines[0].Name : "ours")) ByName[R.Case.Name] = E;
    const char* Steps[] = {"10 KB paragraph", "100 KB paragraph", "1 MB paragraph"};
    if (ByName.count(Steps[0]) && ByName.count(Steps[1]) && ByName.count(Steps[2])) {
      auto Growth = [&](const char* From, const char* To, double (TTimed::*Of)() const) {
        return Ratio((ByName[To]->*Of)(), (ByName[From]->*Of)());
      };
      std::printf("\nGrowth (ours): 10 KB -> 100 KB time x%s, bytes x%s; 100 KB -> 1 MB time x%s, bytes x%s\n",
                  Growth(Steps[0], Steps[1], &TTimed::Seconds).c_str(),
                  Growth(Steps[0], Steps[1], &TTimed::Bytes).c_str(),
                  Growth(Steps[1], Steps[2], &TTimed::Seconds).c_str(),
                  Growth(Steps[1], Steps[2], &TTimed::Bytes).c_str());
    }

    std::printf("\nMemory of one cycle (desktop rendering): MB and allocations requested, and how many "
                "MB the heap in use rose above where the cycle began (peak).\n\n");
    std::printf("| case | ours MB | Pango MB | ours/Pango | ours allocs | Pango allocs | ours peak MB "
                "| Pango peak MB | ours/Pango peak |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const TRow& R : Rows) {
      const TTimed& Mine = R.Engines[0];
      const TTimed* Pango = R.Find("Pango");
      auto PangoCell = [&](const std::function<std::string(const TTimed&)>& F) {
        return Pango ? F(*Pango) : std::string("-");
      };
      std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", R.Case.Name.c_str(),
                  Megabytes(Mine.Bytes()).c_str(), PangoCell([](const TTimed& E) { return Megabytes(E.Bytes()); }).c_str(),
                  PangoCell([&](const TTimed& E) { return Ratio(Mine.Bytes(), E.Bytes()); }).c_str(),
                  Whole(Mine.Count()).c_str(), PangoCell([](const TTimed& E) { return Whole(E.Count()); }).c_str(),
                  Megabytes(Mine.Peak()).c_str(), PangoCell([](const TTimed& E) { return Megabytes(E.Peak()); }).c_str(),
                  PangoCell([&](const TTimed& E) { return Ratio(Mine.Peak(), E.Peak()); }).c_str());
    }

    bool Repaints = false;
    for (const TRow& R : Rows) Repaints = Repaints || R.Find("colour");
    if (Repaints) {
      std::printf("\nRepaints without a new layout (ours, desktop rendering), against a cycle of the first "
                  "table (layout and paint): a new font colour painted again, and the mouse moving onto a "
                  "link and off it (each move repaints in the window).\n\n");
      std::printf("| case | layout + paint ms | colour + paint ms | colour/layout | link on + off ms | hover/layout |\n");
      std::printf("|---|---|---|---|---|---|\n");
      for (const TRow& R : Rows)
        if (R.Find("colour"))
          std::printf("| %s | %s | %s | %s | %s | %s |\n", R.Case.Name.c_str(), R.Time("ours").c_str(),
                      R.Time("colour").c_str(), R.TimeRatio("colour", "ours").c_str(), R.Time("hover").c_str(),
                      R.TimeRatio("hover", "ours").c_str());
    }
    const char* Added = "add 1,000 lines one by one";
    const char* Whole1000 = "1,000 short lines";
    if (ByName.count(Added) && ByName.count(Whole1000))
      std::printf("\nAdding 1,000 caption lines one by one (auto size): %s ms, %s times one layout and paint "
                  "of the same 1,000 lines.\n",
                  Ms(ByName[Added]->Seconds()).c_str(),
                  Ratio(ByName[Added]->Seconds(), ByName[Whole1000]->Seconds()).c_str());
    Host.Hide();
  }
  Application.Finalize();
  return Status;
}
