// Speed of the formatted label and the string routines: measuring and painting the demo's
// sample labels, wrapping very long lines, preparing long captions, filling the caption list
// of an auto-size label line by line, DrawText on long lines, and search and replace on large
// texts. Runs headless on Qt's offscreen platform; see README.md for the figures.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/platform/Testing.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/core/Strings.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/graphics/Bitmap.h>
#include <DecorLabel/platform/graphics/Colors.h>
#include <DecorLabel/platform/text/DrawText.h>
#include <DecorLabel/utils/qstring.h>

#include <benchmark/benchmark.h>

#include "support/sample_labels.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace decor;
using namespace decor::platform;
using namespace decor::samples;

namespace {

// The shown form that every benchmark's label lives on; main creates it.
TForm* Host = nullptr;

// A label on the host form that goes away with the benchmark.
struct TLabelOnForm {
  TLabelOnForm() : Label(new TDecorLabel(Host)) { Label->SetParent(Host); }
  ~TLabelOnForm() { delete Label; }
  TLabelOnForm(const TLabelOnForm&) = delete;
  TLabelOnForm& operator=(const TLabelOnForm&) = delete;
  TDecorLabel* operator->() const { return Label; }
  TDecorLabel& operator*() const { return *Label; }
  TDecorLabel* Label;
};

// Measures as automatic sizing does.
TRect Measure(TDecorLabel& Label) {
  TRect R = Label.ClientRect();
  Label.DoDrawText(R, DT_EXPANDTABS | DT_CALCRECT | (Label.WordWrap() ? DT_WORDBREAK : 0));
  return R;
}

void BM_MeasureSample(benchmark::State& State) {
  TLabelOnForm Label;
  SetUpSample(*Label, static_cast<TSample>(State.range(0)));
  for (auto _ : State) benchmark::DoNotOptimize(Measure(*Label));
}
BENCHMARK(BM_MeasureSample)->ArgName("sample")->DenseRange(smTest, smInfo);

void BM_PaintSample(benchmark::State& State) {
  TLabelOnForm Label;
  SetUpSample(*Label, static_cast<TSample>(State.range(0)));
  for (auto _ : State) benchmark::DoNotOptimize(RenderControl(*Label).Width());
}
BENCHMARK(BM_PaintSample)->ArgName("sample")->DenseRange(smTest, smInfo);

// A word-wrapped 515-pixel label; Formatted puts a tag in front, so the label's own wrapping
// runs instead of the platform's.
void MeasureWrapped(benchmark::State& State, const std::string& Text, bool Formatted) {
  TLabelOnForm Label;
  Label->SetAutoSize(false);
  Label->SetBounds(0, 0, 515, 400);
  Label->SetWordWrap(true);
  Label->SetCaption((Formatted ? "<B>" : "") + Text);
  TRect R{};
  for (auto _ : State) benchmark::DoNotOptimize(R = Measure(*Label));
  State.counters["height"] = R.Bottom;
}

void BM_WrapLineWithoutBlanks(benchmark::State& State) {
  MeasureWrapped(State, std::string(static_cast<std::size_t>(State.range(0)), 'x'),
                 State.range(1) != 0);
}
BENCHMARK(BM_WrapLineWithoutBlanks)
    ->ArgNames({"chars", "formatted"})
    ->ArgsProduct({{10'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_WrapParagraph(benchmark::State& State) {
  std::string Text;
  for (int I = 0; I < State.range(0); ++I) Text += "word" + std::to_string(I % 1000) + " ";
  MeasureWrapped(State, Text, State.range(1) != 0);
}
BENCHMARK(BM_WrapParagraph)
    ->ArgNames({"words", "formatted"})
    ->ArgsProduct({{1'000, 10'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Lines with formatting, every Every-th one with a parameter.
std::vector<std::string> CaptionLines(int Count, int Every) {
  std::vector<std::string> Lines;
  for (int I = 0; I < Count; ++I) {
    std::string Line = "Line " + std::to_string(I) + " <B>bold</B> and <A NAME=n>link</A>";
    if (Every > 0 && I % Every == 0) Line += " <VAR>p" + std::to_string(I) + "</VAR>";
    Lines.push_back(Line);
  }
  return Lines;
}

void BM_GetLabelText(benchmark::State& State) {
  TLabelOnForm Label;
  Label->SetAutoSize(false);
  const int Count = static_cast<int>(State.range(0));
  const int Parameters = static_cast<int>(State.range(1));
  for (const std::string& Line : CaptionLines(Count, Parameters ? Count / Parameters : 0))
    Label->CaptionStrings().Add(Line);
  Label->OnGetParameter = [](TObject*, std::string& ParamStr) { ParamStr = "value"; };
  for (auto _ : State) benchmark::DoNotOptimize(Label->GetLabelText());
}
BENCHMARK(BM_GetLabelText)
    ->ArgNames({"lines", "params"})
    ->Args({1'000, 0})
    ->Args({1'000, 100})
    ->Unit(benchmark::kMicrosecond);

// One caption line broken into lines by "<BR>" markers; every marker is replaced by its own
// search through the whole caption.
void BM_GetLabelTextBreaks(benchmark::State& State) {
  TLabelOnForm Label;
  Label->SetAutoSize(false);
  std::string Caption;
  for (int I = 0; I < State.range(0); ++I) Caption += "Line " + std::to_string(I) + "<BR>";
  Label->SetCaption(Caption);
  for (auto _ : State) benchmark::DoNotOptimize(Label->GetLabelText());
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_GetLabelTextBreaks)
    ->ArgName("breaks")
    ->RangeMultiplier(4)
    ->Range(1'024, 16'384)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// Each line added to the caption list of an auto-size label re-measures the whole caption.
void BM_AssignCaptionStrings(benchmark::State& State) {
  TStringList Source;
  for (const std::string& Line : CaptionLines(static_cast<int>(State.range(0)), 0))
    Source.Add(Line);
  for (auto _ : State) {
    TLabelOnForm Label;
    Label->SetAutoSize(true);
    Label->SetCaptionStrings(Source);
    benchmark::DoNotOptimize(Label->Height());
  }
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_AssignCaptionStrings)
    ->ArgName("lines")
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// One painted frame of a 1,000-line caption: every line is measured and drawn, also those
// below the label's bottom edge.
void BM_PaintLongCaption(benchmark::State& State) {
  TLabelOnForm Label;
  Label->SetAutoSize(false);
  Label->SetBounds(0, 0, 515, 280);
  for (const std::string& Line : CaptionLines(static_cast<int>(State.range(0)), 0))
    Label->CaptionStrings().Add(Line);
  for (auto _ : State) benchmark::DoNotOptimize(RenderControl(*Label).Width());
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_PaintLongCaption)
    ->ArgName("lines")
    ->RangeMultiplier(4)
    ->Range(16, 1'024)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_DrawTextLongLine(benchmark::State& State) {
  TBitmap Bitmap;
  Bitmap.SetSize(800, 200);
  const std::string Text = [&] {
    std::string S;
    while (S.size() < static_cast<std::size_t>(State.range(0))) S += "lorem ipsum dolor ";
    return S.substr(0, static_cast<std::size_t>(State.range(0)));
  }();
  const unsigned Format = static_cast<unsigned>(State.range(1));
  for (auto _ : State) {
    TRect R = Rect(0, 0, 800, 200);
    benchmark::DoNotOptimize(DrawText(Bitmap.Canvas(), Text, -1, R, Format));
  }
  State.SetBytesProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_DrawTextLongLine)
    ->ArgNames({"chars", "flags"})
    ->ArgsProduct({{1'000, 100'000},
                   {DT_SINGLELINE, DT_CALCRECT, DT_WORDBREAK, DT_WORDBREAK | DT_CALCRECT,
                    DT_END_ELLIPSIS}})
    ->Unit(benchmark::kMicrosecond);

void BM_FindPosAtEnd(benchmark::State& State) {
  const std::string Text = std::string(static_cast<std::size_t>(State.range(0)), 'a') + "<VAR>";
  const bool CaseSensitive = State.range(1) != 0;
  for (auto _ : State) benchmark::DoNotOptimize(FindPos("<var>", Text, 1, CaseSensitive));
  State.SetBytesProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_FindPosAtEnd)
    ->ArgNames({"bytes", "exact"})
    ->ArgsProduct({{10'000, 1'000'000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Every replacement searches the rest again on upper-cased copies of the whole text.
void BM_ReplaceSubAll(benchmark::State& State) {
  std::string Text;
  for (int I = 0; I < State.range(0); ++I) Text += "some text<BR>";
  for (auto _ : State) benchmark::DoNotOptimize(ReplaceSub("<BR>", "\r", Text, true, false));
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_ReplaceSubAll)
    ->ArgName("occurrences")
    ->RangeMultiplier(4)
    ->Range(256, 16'384)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  Application.Initialize(argc, argv);
  // Aliased, fully hinted text, as the figures in README.md were taken.
  Application.SetTextRendering(trClassic);
  {
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 640, 480);
    Form.Show();
    ProcessEvents();
    Host = &Form;
    benchmark::RunSpecifiedBenchmarks();
    Host = nullptr;
  }
  benchmark::Shutdown();
  Application.Finalize();
  return EXIT_SUCCESS;
}
