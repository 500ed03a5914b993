// Reading the records of 100,000 linear elements (two-vertex pipes, as a host's network makes
// them) from memory through the model archive, each an object with its class tag as layers store
// them, against fread of the same bytes from a file: the bytes every read of the records must take
// in, the least work that gives the elements their values. 10,000 beside 100,000 for the growth:
// run under callgrind, collecting ReadAllLines alone (--toggle-collect='*ReadAllLines*'), the
// instructions per line at 100,000 should stay within 1.2 times those at 10,000.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Linear/Line.h"
#include "bench/CopiaBytes.h"
#include "bench/RatioToFloor.h"

namespace {

std::vector<BYTE> StoredLines(int count) {
  // All alive while stored: the archive knows an object by its address.
  std::vector<std::unique_ptr<CLine>> lines;
  for (int i = 0; i < count; ++i) {
    auto& line = lines.emplace_back(std::make_unique<CLine>(CVector(i, 0, 2.5), CVector(i + 1, 0.5 * (i % 7), 2.5)));
    line->SetHandle(1000 + i);
    line->SetEndNode(0, i + 1);
    line->SetEndNode(1, i + 2);
  }
  CMemFile file;
  CArchive ar(&file, CArchive::store, 8192);
  for (const auto& line : lines) ar.WriteObject(line.get());
  ar.Close();
  return file.Detach();
}

[[gnu::noinline]] void ReadAllLines(const std::vector<BYTE>& bytes, std::vector<std::unique_ptr<CObject>>& lines) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load, 8192);
  for (auto& line : lines) line.reset(ar.ReadObject(RUNTIME_CLASS(CLine)));
}

void BM_ReadLines(benchmark::State& state) {
  const int count = int(state.range(0));
  const std::vector<BYTE> bytes = StoredLines(count);
  const CString copy = EscribeCopia(bytes);
  std::vector<BYTE> read(bytes.size());
  std::vector<std::unique_ptr<CObject>> lines(static_cast<std::size_t>(count));
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { ReadAllLines(bytes, lines); });
    state.PauseTiming();
    for (auto& line : lines) line.reset();
    state.ResumeTiming();
    ratio.Floor(state, [&] { LeeCopia(copy, read); });
  }
  ratio.Report(state);
  std::remove(copy.GetString());
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ReadLines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
