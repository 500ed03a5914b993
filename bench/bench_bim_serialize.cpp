// The host's Serialize of a model of 100,000 entities in 20 layers: stored into the descriptor
// the host hands over and loaded back from it, against the document's own save and open of the
// same model, its record written to a file and read from it through an archive.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Layer.h"
#include "bench/CopiaBytes.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kLayers = 20, kEntities = 100000;

std::vector<BYTE> NoPreview(CIGDoc&) { return {}; }

void FillModel(CIGDoc& doc) {
  doc.m_previewMaker = NoPreview;
  doc.ResetDocument();
  std::vector<CLayer*> layers;
  for (int i = 0; i < kLayers; ++i) {
    CString name;
    name.Format("Capa %d", i);
    layers.push_back(doc.m_layers.CreateLayer(name, short(i + 1), 0x1));
  }
  for (int i = 0; i < kEntities; ++i) {
    auto* entity = new CEntity;
    entity->SetHandle(doc.m_nextEntityHandle++);
    entity->SetColor(short(i % 255 + 1));
    CLayer* layer = layers[std::size_t(i % kLayers)];
    entity->SetOwner(layer);
    layer->AddEntity(entity);
  }
}

// Stored into the file, then the model loaded back from it.
bool ThroughTheHostsDescriptor(CIGDoc& doc, const CString& path) {
  const int fd = ::open(path.GetString(), O_RDWR | O_TRUNC);
  bool done = doc.SerializeHostFile(fd, 0);
  ::lseek(fd, 0, SEEK_SET);
  done = done && doc.SerializeHostFile(fd, 1);
  ::close(fd);
  return done;
}

// The document's own save and open: its record through an archive on the file.
bool ThroughTheDocumentsFile(CIGDoc& doc, const CString& path) {
  {
    CFile file;
    if (!file.Open(path.GetString(), CFile::modeCreate | CFile::modeWrite)) return false;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = static_cast<IModelDocument*>(&doc);
    doc.Serialize(ar);
    ar.Close();
  }
  doc.ResetContents();
  CFile file;
  if (!file.Open(path.GetString(), CFile::modeRead)) return false;
  CArchive ar(&file, CArchive::load);
  ar.m_pDocument = static_cast<IModelDocument*>(&doc);
  doc.Serialize(ar);
  ar.Close();
  return doc.PostLoadFixups();
}

void BM_SerializeStoreAndLoad(benchmark::State& state) {
  auto doc = std::make_unique<CIGDoc>(), own = std::make_unique<CIGDoc>();
  FillModel(*doc);
  FillModel(*own);
  const CString path = EscribeCopia({}), ownPath = EscribeCopia({});
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      if (!ThroughTheHostsDescriptor(*doc, path)) state.SkipWithError("the model did not go through");
    });
    ratio.Floor(state, [&] {
      if (!ThroughTheDocumentsFile(*own, ownPath)) state.SkipWithError("the document's own file failed");
    });
  }
  ratio.Report(state);
  std::remove(path.GetString());
  std::remove(ownPath.GetString());
  state.SetItemsProcessed(int64_t(state.iterations()) * kEntities);
}
BENCHMARK(BM_SerializeStoreAndLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
