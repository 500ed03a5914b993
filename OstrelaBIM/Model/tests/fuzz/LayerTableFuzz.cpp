// Any bytes as the layer table's record in a model file: it reads whole or ends in the archive's
// error, and either way the table keeps a current and a node layer among its layers, and every
// entity knows its layer; a table that reads stores and loads, and from then on stores the same bytes.
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Model/LayerTable.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

std::vector<BYTE> Store(CLayerTable& table) {
  return kv::test::StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
}

bool Load(CLayerTable& table, const BYTE* data, std::size_t size) {
  return kv::test::TryLoadBytes(data, size, [&](CArchive& ar) { table.Serialize(ar); });
}

void CheckInvariants(const CLayerTable& table) {
  const CLayer* current = table.GetCurrentLayer();
  kv::test::CheckOrAbort(current && table.FindLayer(current->GetHandle()) == current, "a current layer of the table");
  const CNodeLayer* node = table.GetNodeLayer();
  kv::test::CheckOrAbort(node && table.FindLayer(node->GetHandle()) == node, "a node layer of the table");
  CObArray layers;
  table.ListLayers(layers);
  for (INT_PTR i = 0; i < layers.GetSize(); ++i) {
    auto* layer = static_cast<CLayer*>(layers[i]);
    kv::test::CheckOrAbort(table.FindLayer(layer->GetHandle()) == layer, "every layer under its own handle");
    CPtrArray entities;
    layer->GetEntities(entities);
    for (INT_PTR k = 0; k < entities.GetSize(); ++k)
      kv::test::CheckOrAbort(static_cast<CEntity*>(entities[k])->GetOwner() == layer, "every entity knows its layer");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CLayerTable table;
  const bool loaded = Load(table, data, size);
  CheckInvariants(table);
  if (!loaded) return 0;
  // A load moves a handle counter that names a taken layer to the next free handle, so the
  // record is compared from its second store on.
  const std::vector<BYTE> first = Store(table);
  CLayerTable again;
  kv::test::CheckOrAbort(Load(again, first.data(), first.size()), "a stored table loads");
  CheckInvariants(again);
  const std::vector<BYTE> second = Store(again);
  CLayerTable third;
  kv::test::CheckOrAbort(Load(third, second.data(), second.size()), "a table stored again loads");
  kv::test::CheckOrAbort(Store(third) == second, "a table stored again stores the same bytes");
  return 0;
}
