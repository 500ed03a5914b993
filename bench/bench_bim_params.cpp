// Recalculating a table of 50 parameters (25 plain numbers, 25 formulas over two of them each),
// against the calculator alone evaluating the same substituted texts in the same run.
// Target: `ratio_to_floor` <= 3.
#include <benchmark/benchmark.h>

#include <vector>

#include "OstrelaBIM/Geometry/Calculadora.h"
#include "OstrelaBIM/Model/ParamTable.h"
#include "bench/RatioToFloor.h"

namespace {

// Times the recalculation of a whole parameter table against bare calls to the calculator. The
// table is evaluated once before the loop, and the working texts of its items are copied for the
// floor to evaluate.
constexpr int kPlain = 25;

CParamTable FiftyParameters() {
  CParamTable table;
  for (int i = 0; i < kPlain; ++i) {
    CString name, expression;
    name.Format("base%02d", i);
    // Written with a decimal comma: base00 is 1,5 and base07 is 8,5.
    expression.Format("%d,5", i + 1);
    table.Add(std::make_unique<CItemParam>("", name, expression));
  }
  for (int i = 0; i < kPlain; ++i) {
    CString name, expression;
    name.Format("medida%02d", i);
    // The second operand is seven places on and wraps round: medida00 is base00*2+base07/3, or
    // 1.5*2+8.5/3 = 5.83, and medida20 takes base20 and base02.
    expression.Format("base%02d*2+base%02d/3", i, (i + 7) % kPlain);
    table.Add(std::make_unique<CItemParam>("", name, expression));
  }
  return table;
}

void BM_RecalculateTable(benchmark::State& state) {
  CParamTable table = FiftyParameters();
  if (!table.Recalculate()) state.SkipWithError("the table does not evaluate");
  std::vector<CString> substituted;
  for (int i = 0; i < table.GetCount(); ++i) {
    CString text = table.GetAt(i)->workingText;
    // The calculator is given decimal points, so the commas are replaced here, outside the timed
    // part.
    text.Replace(',', '.');
    substituted.push_back(text);
  }
  CCalculadora calculator;
  CRatioToFloor ratio;
  double sum = 0;
  for (auto _ : state) {
    ratio.Case([&] {
      // Marked at every run, since the table has already been evaluated before the loop.
      table.MarkForRecalculation();
      table.Recalculate();
    });
    ratio.Floor(state, [&] {
      for (const CString& text : substituted) {
        double value = 0;
        calculator.Evaluate(text, value, 0, 0);
        sum += value;
      }
    });
  }
  benchmark::DoNotOptimize(sum);
  ratio.Report(state);
}
BENCHMARK(BM_RecalculateTable)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
