// Copying 10,000 selected entities of 20 layers to the model clipboard and pasting them into a
// second document (read, merged, inserted with new handles, reported and selected), against the
// floor of storing the first document in a host's file and loading it into the second: the
// same entities through the model file. The paste should cost at most 1.5 times the floor
// (`ratio_to_floor` ≤ 1.5).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Core/Shell.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kEntities = 10000;
constexpr int kLayers = 20;

// The documents read and write their settings in a folder of their own, removed afterwards.
struct ConfigHome {
  ConfigHome() {
    char pattern[] = "/tmp/kvportapapelesXXXXXX";
    folder = ::mkdtemp(pattern);
    ::setenv("OSTRELA_CONFIG_HOME", folder.c_str(), 1);
  }
  ~ConfigHome() { std::filesystem::remove_all(folder); }
  std::string folder;
};

std::vector<BYTE> NoPreview(CIGDoc&) { return {}; }

struct Modelos {
  Modelos() {
    for (CIGDoc* doc : {&source, &target}) {
      doc->m_previewMaker = NoPreview;
      doc->ResetDocument();
    }
    std::vector<CLayer*> layers;
    for (int i = 0; i < kLayers; ++i) {
      CString name;
      name.Format("Capa %d", i);
      layers.push_back(source.m_layers.CreateLayer(name, short(i + 1), 0x1));
    }
    for (int i = 0; i < kEntities; ++i) {
      auto* entity = new CEntity;
      entity->SetHandle(source.m_nextEntityHandle++);
      entity->SetColor(short(i % 255 + 1));
      CLayer* layer = layers[std::size_t(i % kLayers)];
      entity->SetOwner(layer);
      layer->AddEntity(entity);
      source.m_selection.AddEntity(entity);
    }
  }
  ~Modelos() { source.m_selection.Clear(); }
  ConfigHome home;
  CIGDoc source, target;
};

[[gnu::noinline]] bool CopyAndPaste(CIGDoc& source, CIGDoc& target) {
  if (!source.EditCopy()) return false;
  std::vector<CEntity*> pasted;
  if (!target.PasteFromClipboard(pasted)) return false;
  return target.InsertClipboardEntities(pasted, CMat4x4());
}

[[gnu::noinline]] bool SaveAndLoad(CIGDoc& source, CIGDoc& target, const CString& path) {
  const int fd = ::open(path.GetString(), O_RDWR | O_TRUNC);
  bool done = source.SerializeHostFile(fd, 0);
  ::lseek(fd, 0, SEEK_SET);
  done = done && target.SerializeHostFile(fd, 1);
  ::close(fd);
  return done;
}

void CopyPaste(benchmark::State& state) {
  Modelos modelos;
  const CString path = kv::CreateTempFile("", "kvportapapeles");
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      if (!CopyAndPaste(modelos.source, modelos.target)) state.SkipWithError("the entities did not paste");
    });
    state.PauseTiming();
    if (modelos.target.m_layers.GetEntityCount() != kEntities) state.SkipWithError("not every entity pasted");
    modelos.target.ResetContents();
    modelos.target.ResetDocument();
    state.ResumeTiming();
    ratio.Floor(state, [&] {
      if (!SaveAndLoad(modelos.source, modelos.target, path)) state.SkipWithError("the model file failed");
    });
    state.PauseTiming();
    modelos.target.ResetContents();
    modelos.target.ResetDocument();
    state.ResumeTiming();
  }
  std::remove(path.GetString());
  ratio.Report(state);
  state.SetItemsProcessed(int64_t(state.iterations()) * kEntities);
}
BENCHMARK(CopyPaste)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
