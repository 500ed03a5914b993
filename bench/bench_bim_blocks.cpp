// A 3D symbol library of 1,000 blocks of 50 entities each read from its image (an import), against
// the same 50,000 entities read as one entity set (the floor): what the blocks, their handles,
// parameter tables, connection points and categories add to reading their entities.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Model/BlockTable.h"
#include "Platform/Core/File.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kBlocks = 1000;
constexpr int kEntitiesPerBlock = 50;

template <typename Write>
std::vector<BYTE> Image(Write&& write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
  }
  return file.Detach();
}

template <typename Read>
void Load(const std::vector<BYTE>& bytes, Read&& read) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  read(ar);
}

struct Library {
  Library() {
    CBlockTable table;
    table.Reset();
    CEntitySet all;
    for (int b = 0; b < kBlocks; ++b) {
      CObArray entities;
      for (int e = 0; e < kEntitiesPerBlock; ++e) {
        entities.Add(new CEntity);
        auto* copy = new CEntity;
        copy->SetHandle(b * kEntitiesPerBlock + e + 1);
        all.AddEntity(copy);
      }
      CString name;
      name.Format("Bloque %04d", b);
      auto block = std::make_unique<CBlock>(name, "desc", 1000, entities, nullptr);
      block->GetParamTable().SetName(name);
      block->AddConnectionPoint(CVector(0, 0, 0));
      table.AddBlock(block.release());
    }
    library = Image([&](CArchive& ar) { table.Serialize(ar); });
    entities = Image([&](CArchive& ar) { all.Serialize(ar); });
  }
  std::vector<BYTE> library, entities;
};

void BM_ImportLibrary(benchmark::State& state) {
  static const Library data;
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      CBlockTable table;
      Load(data.library, [&](CArchive& ar) { table.Serialize(ar); });
      table.RecomputeNextHandle();
      benchmark::DoNotOptimize(table.GetCount());
    });
    ratio.Floor(state, [&] {
      CEntitySet set;
      Load(data.entities, [&](CArchive& ar) { set.Serialize(ar); });
      benchmark::DoNotOptimize(set.GetCount());
    });
  }
  ratio.Report(state);
}
BENCHMARK(BM_ImportLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
