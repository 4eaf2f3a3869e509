// Two ways of drawing the runs of a formatted caption, timed side by side (Google Benchmark):
// measured by QFontMetrics and drawn by QPainter::drawText, which shapes each run again (what
// the platform's DrawText does), or shaped once by QTextLayout and drawn from its glyph runs.
// The runs are the pieces between the tags of the demo's samples A to C, in the font the label
// draws with (Liberation Sans 11 px, aliased, hinted, no kerning). Both give the same widths;
// the program stops if they do not.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>

#include "support/samples.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Measuring, shaping and drawing must all use this one font, since a change of size, kerning or
// hinting in just one of them could make the widths differ. The size is in pixels, so it does not
// depend on the screen's resolution.
QFont RunFont() {
  QFont F(QStringLiteral("Liberation Sans"));
  F.setPixelSize(11);
  F.setKerning(false);
  F.setHintingPreference(QFont::PreferFullHinting);
  F.setStyleStrategy(QFont::NoAntialias);
  return F;
}

// The text between the tags of every sample line.
std::vector<QString> SampleRuns() {
  std::vector<QString> Runs;
  for (const auto* Lines : {&decor::samples::Anchors, &decor::samples::Formats, &decor::samples::Info})
    for (const std::string& Line : *Lines) {
      std::string Run;
      bool InTag = false;
      for (char C : Line) {
        // Either bracket ends the run collected so far. A bold word followed by a semicolon gives
        // two runs, the word and the semicolon; two tags in a row leave Run empty and add nothing.
        if (C == '<' || C == '>') {
          if (!Run.empty()) Runs.push_back(QString::fromStdString(Run));
          Run.clear();
          InTag = C == '<';
        } else if (!InTag) {
          Run += C;
        }
      }
      // Text after a line's last tag meets no further bracket, so it is stored here.
      if (!Run.empty()) Runs.push_back(QString::fromStdString(Run));
    }
  return Runs;
}

struct TShaped {
  QList<QGlyphRun> Glyphs;
  int Width = 0;
  qreal Ascent = 0;
};

// Lays the run out as a single line and keeps what drawing needs after the layout is gone. The
// list can hold several glyph runs, for example when a fallback font supplies some characters.
TShaped Shape(const QString& Run, const QFont& Font) {
  QTextLayout Layout(Run, Font);
  QTextOption Option;
  Option.setWrapMode(QTextOption::NoWrap);
  Layout.setTextOption(Option);
  Layout.beginLayout();
  QTextLine Line = Layout.createLine();
  // With wrapping off and a width far beyond any run, the one createLine call takes the whole
  // text.
  Line.setLineWidth(1e6);
  Layout.endLayout();
  // The advance is fractional; rounding makes it comparable with the whole pixels of QFontMetrics
  // in main.
  return {Layout.glyphRuns(), qRound(Line.horizontalAdvance()), Line.ascent()};
}

// Painter set-up, clipping, font selection and the save and restore around each run are all part
// of the time.
void BM_MeasureAndDrawText(benchmark::State& State) {
  const QFont Font = RunFont();
  const QFontMetrics Metrics(Font);
  const std::vector<QString> Runs = SampleRuns();
  QImage Image(600, 40, QImage::Format_RGB32);
  for (auto _ : State) {
    QPainter P(&Image);
    P.setPen(Qt::black);
    for (const QString& Run : Runs) {
      const int Width = Metrics.horizontalAdvance(Run);
      P.save();
      P.setClipRect(0, 0, 600, 40);
      P.setFont(Font);
      // drawText takes the baseline, so adding the ascent puts the top of the text at y = 2.
      P.drawText(QPoint(2, 2 + Metrics.ascent()), Run);
      P.restore();
      // Keeps the compiler from dropping a measurement whose result is not used.
      benchmark::DoNotOptimize(Width);
    }
  }
  // Counts runs, not passes: 1000 iterations over 20 runs report 20000 items.
  State.SetItemsProcessed(State.iterations() * static_cast<long long>(Runs.size()));
}
BENCHMARK(BM_MeasureAndDrawText);

// Shapes every run again in each iteration; the saving is that one shaping serves both width and
// drawing.
void BM_ShapeOnceAndDrawGlyphRuns(benchmark::State& State) {
  const QFont Font = RunFont();
  const std::vector<QString> Runs = SampleRuns();
  QImage Image(600, 40, QImage::Format_RGB32);
  for (auto _ : State) {
    QPainter P(&Image);
    P.setPen(Qt::black);
    for (const QString& Run : Runs) {
      const TShaped Shaped = Shape(Run, Font);
      // No ascent is added here, because the glyph positions from the layout already include the
      // baseline offset.
      for (const QGlyphRun& Glyphs : Shaped.Glyphs) P.drawGlyphRun(QPointF(2, 2), Glyphs);
      benchmark::DoNotOptimize(Shaped.Width);
    }
  }
  State.SetItemsProcessed(State.iterations() * static_cast<long long>(Runs.size()));
}
BENCHMARK(BM_ShapeOnceAndDrawGlyphRuns);

// The parts on their own: measuring, shaping, and drawing already shaped glyph runs.
void BM_MeasureOnly(benchmark::State& State) {
  const QFontMetrics Metrics(RunFont());
  const std::vector<QString> Runs = SampleRuns();
  for (auto _ : State)
    for (const QString& Run : Runs) benchmark::DoNotOptimize(Metrics.horizontalAdvance(Run));
  State.SetItemsProcessed(State.iterations() * static_cast<long long>(Runs.size()));
}
BENCHMARK(BM_MeasureOnly);

void BM_ShapeOnly(benchmark::State& State) {
  const QFont Font = RunFont();
  const std::vector<QString> Runs = SampleRuns();
  for (auto _ : State)
    for (const QString& Run : Runs) benchmark::DoNotOptimize(Shape(Run, Font).Width);
  State.SetItemsProcessed(State.iterations() * static_cast<long long>(Runs.size()));
}
BENCHMARK(BM_ShapeOnly);

// Shaping happens before the timed loop, which leaves painter set-up and glyph drawing to be
// measured.
void BM_DrawShapedGlyphRuns(benchmark::State& State) {
  const QFont Font = RunFont();
  std::vector<TShaped> Shaped;
  for (const QString& Run : SampleRuns()) Shaped.push_back(Shape(Run, Font));
  QImage Image(600, 40, QImage::Format_RGB32);
  for (auto _ : State) {
    QPainter P(&Image);
    P.setPen(Qt::black);
    for (const TShaped& S : Shaped)
      for (const QGlyphRun& Glyphs : S.Glyphs) P.drawGlyphRun(QPointF(2, 2), Glyphs);
  }
  State.SetItemsProcessed(State.iterations() * static_cast<long long>(Shaped.size()));
}
BENCHMARK(BM_DrawShapedGlyphRuns);

// The static text is built anew for each run in each iteration, so its layout cost is counted, not
// just the drawing of a cached one.
void BM_StaticText(benchmark::State& State) {
  const QFont Font = RunFont();
  const std::vector<QString> Runs = SampleRuns();
  QImage Image(600, 40, QImage::Format_RGB32);
  for (auto _ : State) {
    QPainter P(&Image);
    P.setPen(Qt::black);
    P.setFont(Font);
    for (const QString& Run : Runs) {
      QStaticText Text(Run);
      Text.setTextFormat(Qt::PlainText);
      // The transform and font match the painter's, so drawStaticText need not lay the text out
      // again.
      Text.prepare(QTransform(), Font);
      benchmark::DoNotOptimize(Text.size().width());
      P.drawStaticText(QPointF(2, 2), Text);
    }
  }
  State.SetItemsProcessed(State.iterations() * static_cast<long long>(Runs.size()));
}
BENCHMARK(BM_StaticText);

// Sets the font once per pass and neither clips nor measures widths, unlike BM_MeasureAndDrawText.
void BM_DrawTextOnly(benchmark::State& State) {
  const QFont Font = RunFont();
  const QFontMetrics Metrics(Font);
  const std::vector<QString> Runs = SampleRuns();
  QImage Image(600, 40, QImage::Format_RGB32);
  for (auto _ : State) {
    QPainter P(&Image);
    P.setPen(Qt::black);
    P.setFont(Font);
    for (const QString& Run : Runs) P.drawText(QPoint(2, 2 + Metrics.ascent()), Run);
  }
  State.SetItemsProcessed(State.iterations() * static_cast<long long>(Runs.size()));
}
BENCHMARK(BM_DrawTextOnly);

}  // namespace

// The application object comes first because fonts need it; it also removes Qt's own options
// before the benchmark library reads the rest. The width check precedes all timing, and the first
// run that differs ends the program with a failure code.
int main(int argc, char** argv) {
  QApplication App(argc, argv);
  const QFont Font = RunFont();
  const QFontMetrics Metrics(Font);
  for (const QString& Run : SampleRuns())
    if (Shape(Run, Font).Width != Metrics.horizontalAdvance(Run)) {
      std::fprintf(stderr, "widths differ for '%s'\n", Run.toUtf8().constData());
      return EXIT_FAILURE;
    }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
