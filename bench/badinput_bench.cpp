// Speed of caption preparation and the string routines on hostile input of tens of kilobytes:
// thousands of line-break and tab markers, thousands of parameters, long runs of line breaks,
// and replacing a hundred thousand occurrences. Each must cost time in proportion to the input,
// so that a window showing such a caption does not freeze. Linked into label_bench.

#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/utils/qstring.h>

#include <benchmark/benchmark.h>

#include <string>

using namespace decor;
using namespace decor::platform;

namespace {

std::string Repeat(const std::string& Piece, std::int64_t Count) {
  std::string S;
  S.reserve(Piece.size() * static_cast<std::size_t>(Count));
  for (std::int64_t I = 0; I < Count; ++I) S += Piece;
  return S;
}

// Prepares Caption once per iteration on a label whose parameters all become "value".
void Prepare(benchmark::State& State, const std::string& Caption) {
  TDecorLabel Label(nullptr);
  Label.SetAutoSize(false);
  Label.OnGetParameter = [](TObject*, std::string& ParamStr) { ParamStr = "value"; };
  Label.SetCaption(Caption);
  std::size_t Prepared = 0;
  for (auto _ : State) Prepared = Label.GetLabelText().size();
  State.counters["bytes_in"] = static_cast<double>(Caption.size());
  State.counters["bytes_out"] = static_cast<double>(Prepared);
  State.SetComplexityN(State.range(0));
}

void BM_PrepareBreakMarkers(benchmark::State& State) {
  Prepare(State, Repeat("ab<BR>", State.range(0)));
}
BENCHMARK(BM_PrepareBreakMarkers)
    ->ArgName("markers")
    ->RangeMultiplier(4)
    ->Range(2'500, 40'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_PrepareTabMarkers(benchmark::State& State) {
  Prepare(State, Repeat("ab<TAB>", State.range(0)));
}
BENCHMARK(BM_PrepareTabMarkers)
    ->ArgName("markers")
    ->RangeMultiplier(4)
    ->Range(2'500, 40'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_PrepareParameters(benchmark::State& State) {
  Prepare(State, Repeat("text <VAR>p</VAR> ", State.range(0)));
}
BENCHMARK(BM_PrepareParameters)
    ->ArgName("parameters")
    ->RangeMultiplier(4)
    ->Range(625, 10'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_PrepareConsecutiveLineBreaks(benchmark::State& State) {
  Prepare(State, "first" + Repeat("\r\n", State.range(0)) + "last");
}
BENCHMARK(BM_PrepareConsecutiveLineBreaks)
    ->ArgName("breaks")
    ->RangeMultiplier(4)
    ->Range(6'250, 100'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// ReplaceSub of every one of N two-byte occurrences in a text of 2N bytes.
void BM_ReplaceSubDense(benchmark::State& State) {
  const std::string Text = Repeat("ab", State.range(0));
  const bool Exact = State.range(1) != 0;
  for (auto _ : State) benchmark::DoNotOptimize(ReplaceSub("b", "xy", Text, true, Exact));
  State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_ReplaceSubDense)
    ->ArgNames({"occurrences", "exact"})
    ->ArgsProduct({{6'250, 25'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
