// The 3D model document's load from a host's file: a model of 10,000 and 100,000 entities in 20
// layers read through the descriptor the host hands over into a fresh document, as a user opens
// one, against two floors measured in the same run. The first, fread of the same bytes, is the one
// thing no load can skip: every byte of the record read into memory (`ratio_to_floor`). The
// second reads the entities' records alone from a file of their own and decodes each into a plain
// struct of the fields it stores, in a vector (`ratio_to_decode`): the least work that gives a
// program the model's entities, with no object, owner, index or walk after it; the goal is within
// 4 times this one, by time and by instructions, and a time per entity at 100,000 within 1.3 times
// the one at 10,000. And the layer table's record of the same model alone, read from a file by
// the archive, against fread of its bytes, which tells what the record adds around the entities.
//
// Instructions under callgrind, collecting the load and the decode apart, each divided by the
// entities (callgrind_annotate --inclusive=yes gives both):
//   valgrind --tool=callgrind --toggle-collect='*LoadFromHostFile*' --toggle-collect='*DecodeRecords*'
//     bench_bim_document --benchmark_filter=BM_LoadDocument/100000 --benchmark_min_time=0.001
// The peak resident memory of the process during the first load is reported as well
// (`load_peak_mb`), with what the allocator kept of the model built for the record.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Core/SmallBlockRun.h"
#include "bench/CopiaBytes.h"
#include "bench/RatioToFloor.h"
#include "bench/ResidentMemory.h"

namespace {

constexpr int kLayers = 20;

std::vector<BYTE> NoPreview(CIGDoc&) { return {}; }

// A model of `entities` entities spread at random over the layers, laid out as a load lays one, so
// that the load after it finds the same memory free.
void FillModel(CIGDoc& doc, int entities) {
  const kv::SmallBlockRun asLoaded;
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

// The entities' records one after the other as the layers store them: key, class tag, record.
std::vector<BYTE> EntityRecords(const CIGDoc& doc) {
  CMemFile memory;
  CArchive ar(&memory, CArchive::store);
  CObArray layers;
  doc.m_layers.ListLayers(layers);
  for (INT_PTR i = 0; i < layers.GetSize(); ++i)
    static_cast<const CLayer*>(layers[i])->VisitEntities([&](const CEntity* entity) {
      ar << entity->GetHandle();
      ar.WriteObject(entity);
      return true;
    });
  ar.Close();
  return memory.Detach();
}

// The model's record as the host's file holds it, and its entities' records alone, in files.
struct ModelCopies {
  CString record;
  CString entities;
  std::size_t recordBytes = 0;
  std::size_t entityBytes = 0;
};

ModelCopies MakeModelCopies(int entities) {
  CIGDoc doc;
  FillModel(doc, entities);
  const CString path = EscribeCopia({});
  const int fd = ::open(path.GetString(), O_RDWR);
  doc.SerializeHostFile(fd, 0);
  std::vector<BYTE> record(std::size_t(::lseek(fd, 0, SEEK_END)));
  ::pread(fd, record.data(), record.size(), 0);
  ::close(fd);
  std::remove(path.GetString());
  const std::vector<BYTE> entityRecords = EntityRecords(doc);
  return {EscribeCopia(record), EscribeCopia(entityRecords), record.size(), entityRecords.size()};
}

// What the decode floor makes of an entity's record: the fields it stores.
struct EntityFields {
  int key = 0;
  int recordVersion = 0;
  int handle = 0;
  DWORD flags = 0;
  short colour = 0;
  std::string label;
  int toolData = 0;
  int texture = 0;
  double textureFactor = 0;
  BYTE transparency = 0;
  double box[6] = {};
};

template <class Value>
Value Take(const BYTE*& at) {
  Value value;
  std::memcpy(&value, at, sizeof value);
  at += sizeof value;
  return value;
}

// Decodes the records EntityRecords wrote: the first names the class, the others its index.
[[gnu::noinline]] void DecodeRecords(const std::vector<BYTE>& bytes, std::vector<EntityFields>& out) {
  out.clear();
  const BYTE* at = bytes.data();
  const BYTE* const end = at + bytes.size();
  while (at < end) {
    EntityFields& fields = out.emplace_back();
    fields.key = Take<int>(at);
    if (Take<WORD>(at) == 0xFFFF) {
      Take<WORD>(at);
      at += Take<WORD>(at);
    }
    fields.recordVersion = Take<int>(at);
    fields.handle = Take<int>(at);
    fields.flags = Take<DWORD>(at);
    fields.colour = Take<short>(at);
    std::size_t length = Take<BYTE>(at);
    if (length == 0xFF) length = Take<WORD>(at);
    fields.label.assign(reinterpret_cast<const char*>(at), length);
    at += length;
    fields.toolData = Take<int>(at);
    fields.texture = Take<int>(at);
    fields.textureFactor = Take<double>(at);
    fields.transparency = Take<BYTE>(at);
    for (double& bound : fields.box) bound = Take<double>(at);
  }
}

[[gnu::noinline]] bool LoadFromHostFile(CIGDoc& doc, const CString& path) {
  const int fd = ::open(path.GetString(), O_RDONLY);
  const bool loaded = doc.SerializeHostFile(fd, 1);
  ::close(fd);
  return loaded;
}

void BM_LoadDocument(benchmark::State& state) {
  const ModelCopies copies = MakeModelCopies(int(state.range(0)));
  std::vector<BYTE> read(copies.recordBytes);
  // The decode floor's memory is had after the first load, whose peak is the load's alone.
  std::vector<BYTE> entitiesRead;
  std::vector<EntityFields> decoded;
  CRatioToFloor ratio, decode;
  double peakMegabytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<CIGDoc>();
    doc->m_previewMaker = NoPreview;
    state.ResumeTiming();
    const bool first = peakMegabytes == 0;
    if (first) ResetResidentPeak();
    decode.CaseSeconds(ratio.Case([&] {
      if (!LoadFromHostFile(*doc, copies.record)) state.SkipWithError("the model did not load");
    }));
    state.PauseTiming();
    if (first) peakMegabytes = double(ResidentKilobytes("VmHWM:")) / 1024;
    doc.reset();
    if (first) {
      entitiesRead.resize(copies.entityBytes);
      decoded.reserve(std::size_t(state.range(0)));
    }
    state.ResumeTiming();
    ratio.Floor(state, [&] { LeeCopia(copies.record, read); });
    decode.Floor(state, [&] {
      LeeCopia(copies.entities, entitiesRead);
      DecodeRecords(entitiesRead, decoded);
    });
    if (decoded.size() != std::size_t(state.range(0))) state.SkipWithError("the records did not decode");
  }
  ratio.Report(state);
  decode.Report(state, "ratio_to_decode", "decode_ms");
  state.counters["load_peak_mb"] = peakMegabytes;
  std::remove(copies.record.GetString());
  std::remove(copies.entities.GetString());
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(copies.recordBytes));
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
