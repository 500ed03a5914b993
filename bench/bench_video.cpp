// Recording 300 full frames of a 792 x 592 view through the streaming AVI writer, against the
// floor of the same bytes given to a file with one write() per frame and flushed to the disk
// once, as the recording's file is before it replaces the old one; and against the same frames
// given to the atomic file the recording writes through, which is what the AVI layer adds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "Platform/Core/Shell.h"
#include "Platform/Video/AviStreamWriter.h"
#include "RatioToFloor.h"

namespace {

constexpr int kWidth = 792, kHeight = 592, kFrames = 300;

std::vector<std::vector<unsigned char>> Frames() {
  std::vector<std::vector<unsigned char>> frames(kFrames, std::vector<unsigned char>(std::size_t(kWidth) * 3 * kHeight));
  for (int n = 0; n < kFrames; ++n)
    for (std::size_t i = 0; i < frames[std::size_t(n)].size(); ++i) frames[std::size_t(n)][i] = static_cast<unsigned char>(i * 7 + n);
  return frames;
}

// The case against a floor written to `floor` by `writeFloor`.
template <class WriteFloor>
void RecordAgainst(benchmark::State& state, WriteFloor&& writeFloor) {
  const auto frames = Frames();
  const CString base = kv::CreateTempFile("", "kvvideo");
  std::remove(base.GetString());
  const CString video = base + ".avi", floor = base + ".raw";
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      kv::AviStreamWriter writer(video, {kWidth, kHeight, 0, 10});
      for (const auto& frame : frames) writer.WriteFrame(frame);
      if (!writer.Commit()) state.SkipWithError("the recording was not written");
    });
    ratio.Floor(state, [&] { writeFloor(floor, frames); });
  }
  ratio.Report(state);
  std::remove(video.GetString());
  std::remove(floor.GetString());
}

void BM_GrabacionSinComprimir(benchmark::State& state) {
  RecordAgainst(state, [](const CString& path, const std::vector<std::vector<unsigned char>>& frames) {
    const int fd = ::open(path.GetString(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (const auto& frame : frames) benchmark::DoNotOptimize(::write(fd, frame.data(), frame.size()));
    ::fdatasync(fd);
    ::close(fd);
  });
}
BENCHMARK(BM_GrabacionSinComprimir)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GrabacionSobreFicheroAtomico(benchmark::State& state) {
  RecordAgainst(state, [](const CString& path, const std::vector<std::vector<unsigned char>>& frames) {
    kv::AtomicFileWriter file(path);
    for (const auto& frame : frames) file.Write(frame.data(), frame.size());
    benchmark::DoNotOptimize(file.Commit());
  });
}
BENCHMARK(BM_GrabacionSobreFicheroAtomico)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
