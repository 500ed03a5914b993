// The 3D model document's load from a host's file: a model of 10,000 and 100,000 entities in 20
// layers read through the descriptor the host hands over, against fread of the same bytes; and the
// layer table's record of the same model alone, read from a file by the archive, against fread of
// its bytes, which tells what the record adds around the entities. The floor is the one thing no
// load can skip: every byte of the record read from the file into memory. For
// instructions run under callgrind, collecting LoadFromHostFile alone
// (--toggle-collect='*LoadFromHostFile*'), and divide by the entities: the count per entity at 100,000
// should stay within 1.2 times the one at 10,000. The peak resident memory of the process during
// the first load is reported as well (`load_peak_mb`), with what the allocator kept of the model
// built for the record.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Layer.h"
#include "bench/CopiaBytes.h"
#include "bench/RatioToFloor.h"
#include "bench/ResidentMemory.h"

namespace {

constexpr int kLayers = 20;

std::vector<BYTE> NoPreview(CIGDoc&) { return {}; }

// A model of `entities` entities spread at random over the layers.
void FillModel(CIGDoc& doc, int entities) {
  doc.m_previewMaker = NoPreview;
  doc.ResetDocument();
  std::vector<CLayer*> layers;
  for (int i = 0; i < kLayers; ++i) {
    CString name;
    name.Format("Capa %d", i);
    layers.push_back(doc.m_layers.CreateLayer(name, short(i + 1), 0x1));
  }
  std::mt19937 random(89);
  for (int i = 0; i < entities; ++i) {
    auto* entity = new CEntity;
    entity->SetHandle(doc.m_nextEntityHandle++);
    entity->SetColor(short(i % 255 + 1));
    CLayer* layer = layers[random() % kLayers];
    entity->SetOwner(layer);
    layer->AddEntity(entity);
  }
}

// The record of the model as the host's file holds it.
std::vector<BYTE> ModelRecord(int entities) {
  CIGDoc doc;
  FillModel(doc, entities);
  const CString path = EscribeCopia({});
  const int fd = ::open(path.GetString(), O_RDWR);
  doc.SerializeHostFile(fd, 0);
  std::vector<BYTE> bytes(std::size_t(::lseek(fd, 0, SEEK_END)));
  ::pread(fd, bytes.data(), bytes.size(), 0);
  ::close(fd);
  std::remove(path.GetString());
  return bytes;
}

[[gnu::noinline]] bool LoadFromHostFile(CIGDoc& doc, const CString& path) {
  const int fd = ::open(path.GetString(), O_RDONLY);
  const bool loaded = doc.SerializeHostFile(fd, 1);
  ::close(fd);
  return loaded;
}

void BM_LoadDocument(benchmark::State& state) {
  const std::vector<BYTE> bytes = ModelRecord(int(state.range(0)));
  const CString copy = EscribeCopia(bytes);
  std::vector<BYTE> read(bytes.size());
  auto doc = std::make_unique<CIGDoc>();
  CRatioToFloor ratio;
  double peakMegabytes = 0;
  for (auto _ : state) {
    const bool first = peakMegabytes == 0;
    if (first) ResetResidentPeak();
    ratio.Case([&] {
      if (!LoadFromHostFile(*doc, copy)) state.SkipWithError("the model did not load");
    });
    if (first) peakMegabytes = double(ResidentKilobytes("VmHWM:")) / 1024;
    state.PauseTiming();
    doc->ResetContents();
    state.ResumeTiming();
    ratio.Floor(state, [&] { LeeCopia(copy, read); });
  }
  ratio.Report(state);
  state.counters["load_peak_mb"] = peakMegabytes;
  std::remove(copy.GetString());
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_LoadDocument)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LoadLayerTable(benchmark::State& state) {
  std::vector<BYTE> bytes;
  {
    CIGDoc doc;
    FillModel(doc, int(state.range(0)));
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    doc.m_layers.Serialize(ar);
    ar.Close();
    bytes = memory.Detach();
  }
  const CString copy = EscribeCopia(bytes);
  std::vector<BYTE> read(bytes.size());
  CColorTable colours;
  CRatioToFloor ratio;
  for (auto _ : state) {
    auto layers = std::make_unique<CLayerTable>();
    layers->SetColorTable(&colours);
    ratio.Case([&] {
      CFile file;
      if (!file.Open(copy.GetString(), CFile::modeRead)) state.SkipWithError("the copy did not open");
      CArchive ar(&file, CArchive::load, 8192);
      layers->Serialize(ar);
      ar.Close();
    });
    state.PauseTiming();
    layers.reset();
    state.ResumeTiming();
    ratio.Floor(state, [&] { LeeCopia(copy, read); });
  }
  ratio.Report(state);
  std::remove(copy.GetString());
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_LoadLayerTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
