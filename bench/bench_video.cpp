// Recording 300 full frames of a 792 x 592 view through the streaming AVI writer, against the
// floor of the same bytes given to a file with one write() per frame and flushed to the disk
// once, as the recording's file is before it replaces the old one.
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

void BM_GrabacionSinComprimir(benchmark::State& state) {
  const auto frames = Frames();
  const CString folder = kv::CreateTempFile("", "kvvideo");
  std::remove(folder.GetString());
  const CString video = folder + ".avi", floor = folder + ".raw";
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      kv::AviStreamWriter writer(video, {kWidth, kHeight, 0, 10});
      for (const auto& frame : frames) writer.WriteFrame(frame);
      if (!writer.Commit()) state.SkipWithError("the recording was not written");
    });
    ratio.Floor(state, [&] {
      const int fd = ::open(floor.GetString(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      for (const auto& frame : frames) benchmark::DoNotOptimize(::write(fd, frame.data(), frame.size()));
      ::fdatasync(fd);
      ::close(fd);
    });
  }
  ratio.Report(state);
  std::remove(video.GetString());
  std::remove(floor.GetString());
}
BENCHMARK(BM_GrabacionSinComprimir)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
