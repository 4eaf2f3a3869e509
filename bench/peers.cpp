// The formatted label side by side with other text engines, in one process, the engines
// interleaved round by round: ours (measure as automatic sizing does, then paint into an
// image), Qt's rich-text QLabel at the same width, Pango markup drawn with cairo into an image
// surface (the stack of another toolkit's labels), and a QTextLayout of the same characters
// without formatting as a floor. Same font (Liberation Sans 11 px, aliased, hinted), width,
// wrapping and content. Prints the median time per cycle, the ratios, the growth from 10 KB to
// 1 MB, and the bytes and allocations requested per cycle (counted in malloc).
//
// Usage: peers [rounds] [case-name-filter] [ours]   ("ours" alone, for profiling)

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

#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <cstring>
#include <vector>

#include "support/sample_labels.h"

// Every allocation of the process goes through malloc (operator new included), so counting
// there counts all engines alike.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);

namespace {
std::atomic<unsigned long long> AllocatedBytes{0};
std::atomic<unsigned long long> Allocations{0};
void Count(size_t Bytes) {
  AllocatedBytes.fetch_add(Bytes, std::memory_order_relaxed);
  Allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

void* malloc(size_t Size) {
  Count(Size);
  return __libc_malloc(Size);
}
void* calloc(size_t N, size_t Size) {
  Count(N * Size);
  return __libc_calloc(N, Size);
}
void* realloc(void* P, size_t Size) {
  Count(Size);
  return __libc_realloc(P, Size);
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

QFont PeerFont() {
  QFont F(QStringLiteral("Liberation Sans"));
  F.setPixelSize(FontPixels);
  F.setKerning(false);
  F.setHintingPreference(QFont::PreferFullHinting);
  F.setStyleStrategy(QFont::NoAntialias);
  return F;
}

// ---- the engines ----

struct TEngine {
  virtual ~TEngine() = default;
  virtual void Cycle() = 0;  // lay out from the text, then paint
};

// A label on a shown form of its own.
struct TOurs : TEngine {
  TOurs(const TCase& C) : Case(C), Label(new TDecorLabel(&Host)) {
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
    if (C.Parameter)
      Label->OnGetParameter = [](TObject*, std::string& P) {
        if (P == "p1") P = "PARAM";
      };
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
    // Nothing laid out before may serve: a new font colour (which moves no glyph) makes the
    // label lay its whole caption out again, as a new caption does.
    Label->Font().SetColor(Label->Font().Color() == clWindowText ? clBlack : clWindowText);
    Label->SetCaption("");
    Label->SetCaption(Case.Caption);
    Result = Measure();
    // Painted into a picture once, as the QLabel is.
    Painted = RenderControl(*Label).Width();
  }

  TForm Host{nullptr};

  const TCase& Case;
  TDecorLabel* Label;
  TRect Result{};
  int Painted = 0;
};

struct TQLabel : TEngine {
  TQLabel(const TCase& C, const std::string& Prepared) : Case(C), Html(QString::fromStdString(QtRichText(Prepared))) {
    Label.setFont(PeerFont());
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
  TPango(const TCase& C, const std::string& Prepared) : Case(C), Markup(PangoMarkup(Prepared)) {
    PangoFontMap* Map = pango_cairo_font_map_get_default();
    Context = pango_font_map_create_context(Map);
    cairo_font_options_t* Options = cairo_font_options_create();
    cairo_font_options_set_antialias(Options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(Options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(Options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(Context, Options);
    cairo_font_options_destroy(Options);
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
  TFloor(const TCase& C, const std::string& Prepared) : Case(C), Text(PlainText(Prepared)) {}
  int LayOut(QTextLayout& Layout) {
    Layout.setFont(PeerFont());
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
  unsigned long long Bytes = 0, Count = 0;
};

// One timed batch: cycles until at least 20 ms have passed.
TSample Time(TEngine& E) {
  const unsigned long long Bytes0 = AllocatedBytes.load(), Count0 = Allocations.load();
  const auto T0 = TClock::now();
  unsigned long long Cycles = 0;
  std::chrono::duration<double> Elapsed{};
  do {
    E.Cycle();
    ++Cycles;
    Elapsed = TClock::now() - T0;
  } while (Elapsed.count() < 0.02);
  return {Elapsed.count() / static_cast<double>(Cycles), (AllocatedBytes.load() - Bytes0) / Cycles,
          (Allocations.load() - Count0) / Cycles};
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

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const int Rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string Filter = argc > 2 ? argv[2] : "";
  const bool OursOnly = argc > 3 && std::string(argv[3]) == "ours";
  Application.Initialize(argc, argv);
  // Aliased, fully hinted text, as the peers draw it (and as the figures in README were taken).
  Application.SetTextRendering(trClassic);
  int Status = EXIT_SUCCESS;
  {
    TForm Host(nullptr);
    Host.SetBounds(0, 0, 640, 480);
    Host.Show();
    ProcessEvents();

    struct TRow {
      TCase Case;
      std::vector<std::unique_ptr<TEngine>> Engines;
      std::vector<std::vector<double>> Times;
      std::vector<TSample> Memory;
    };
    std::vector<TRow> Rows;
    for (TCase& C : Cases(Host)) {
      if (!Filter.empty() && C.Name.find(Filter) == std::string::npos) continue;
      Rows.push_back({std::move(C), {}, {}, {}});
    }
    for (TRow& R : Rows) {
      auto Ours = std::make_unique<TOurs>(R.Case);
      std::string Prepared;
      {
        // The prepared caption (parameters filled in, line ends as CR) for the other engines.
        TDecorLabel Probe(&Host);
        if (R.Case.Parameter) Probe.OnGetParameter = Ours->Label->OnGetParameter;
        Probe.SetAutoSize(false);
        Probe.SetCaption(R.Case.Caption);
        Prepared = Probe.GetLabelText();
      }
      R.Engines.push_back(std::move(Ours));
      // Growing a caption line by line is timed for ours only: the others lay the whole text
      // out again at every line (minutes for a thousand lines), which says nothing new.
      if (R.Case.AddLines || OursOnly) {
        R.Times.resize(1);
        R.Memory.resize(1);
        continue;
      }
      R.Engines.push_back(std::make_unique<TPango>(R.Case, Prepared));
      R.Engines.push_back(std::make_unique<TQLabel>(R.Case, Prepared));
      R.Engines.push_back(std::make_unique<TFloor>(R.Case, Prepared));
      R.Times.resize(R.Engines.size());
      R.Memory.resize(R.Engines.size());
    }
    for (int Round = 0; Round < Rounds; ++Round) {
      for (TRow& R : Rows)
        for (std::size_t E = 0; E < R.Engines.size(); ++E) {
          const TSample S = Time(*R.Engines[E]);
          R.Times[E].push_back(S.Seconds);
          if (Round == 0) R.Memory[E] = S;
        }
      std::fprintf(stderr, "round %d of %d done\n", Round + 1, Rounds);
    }

    std::printf("Median ms per cycle over %d rounds; MB and allocations requested per cycle.\n\n", Rounds);
    std::printf("| case | ours ms | Pango ms | QLabel ms | floor ms | ours/Pango | ours/QLabel | ours/floor "
                "| ours MB | Pango MB | ours allocs | Pango allocs |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::map<std::string, std::pair<double, double>> ByName;  // ours time, ours bytes
    for (TRow& R : Rows) {
      std::vector<double> M;
      for (auto& T : R.Times) M.push_back(Median(T));
      ByName[R.Case.Name] = {M[0], double(R.Memory[0].Bytes)};
      if (M.size() == 1) {
        std::printf("| %s | %s | - | - | - | - | - | - | %s | - | %llu | - |\n", R.Case.Name.c_str(), Ms(M[0]).c_str(),
                    Megabytes(double(R.Memory[0].Bytes)).c_str(), R.Memory[0].Count);
        continue;
      }
      std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %llu | %llu |\n", R.Case.Name.c_str(),
                  Ms(M[0]).c_str(), Ms(M[1]).c_str(), Ms(M[2]).c_str(), Ms(M[3]).c_str(),
                  Ratio(M[0], M[1]).c_str(), Ratio(M[0], M[2]).c_str(), Ratio(M[0], M[3]).c_str(),
                  Megabytes(double(R.Memory[0].Bytes)).c_str(), Megabytes(double(R.Memory[1].Bytes)).c_str(),
                  R.Memory[0].Count, R.Memory[1].Count);
    }
    const char* Steps[] = {"10 KB paragraph", "100 KB paragraph", "1 MB paragraph"};
    if (ByName.count(Steps[0]) && ByName.count(Steps[1]) && ByName.count(Steps[2]))
      std::printf("\nGrowth (ours): 10 KB -> 100 KB time x%s, bytes x%s; 100 KB -> 1 MB time x%s, bytes x%s\n",
                  Ratio(ByName[Steps[1]].first, ByName[Steps[0]].first).c_str(),
                  Ratio(ByName[Steps[1]].second, ByName[Steps[0]].second).c_str(),
                  Ratio(ByName[Steps[2]].first, ByName[Steps[1]].first).c_str(),
                  Ratio(ByName[Steps[2]].second, ByName[Steps[1]].second).c_str());
    Host.Hide();
  }
  Application.Finalize();
  return Status;
}
