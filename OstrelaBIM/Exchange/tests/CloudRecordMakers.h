#pragma once
// The records the cloud fuzzer reads, by the first byte of an input, and the round trip of a
// record that reads as the model files it.
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "Platform/Core/tests/RecordFuzzing.h"

inline const kv::test::RecordMaker kCloudRecordMakers[] = {
    [] { return std::make_unique<CPointsCloud>(); },
    [] { return std::make_unique<CScannerPointsCloud>(); },
};

// A cloud record that reads, filed as an entity of a layer: the set's record, which refuses
// references from one entity to another as a model's layers do, loads back and stores the same
// bytes (else the target aborts with what broke). A record read alone, in an archive of its
// own, lets its parts name one another where a model's load would not.
inline int FuzzCloudAsFiled(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::unique_ptr<CObject> record = kCloudRecordMakers[data[0] % std::size(kCloudRecordMakers)]();
  if (!kv::test::TryLoadBytes(data + 1, size - 1, [&](CArchive& ar) { record->Serialize(ar); })) return 0;
  auto* entity = static_cast<CEntity*>(record.release());
  entity->SetHandle(1);
  CEntitySet filed;
  filed.AddEntity(entity);
  const auto store = [](CEntitySet& set) { return kv::test::StoreBytes([&](CArchive& ar) { set.Serialize(ar); }); };
  const std::vector<BYTE> first = store(filed);
  CEntitySet again;
  kv::test::CheckOrAbort(kv::test::TryLoadBytes(first.data(), first.size(), [&](CArchive& ar) { again.Serialize(ar); }),
                         "a filed cloud loads back");
  kv::test::CheckOrAbort(store(again) == first, "a filed cloud loaded back stores the same bytes");
  return 0;
}
