#pragma once
// The round trip of the record fuzz targets, which read any bytes after the first as a record of
// the kind the first byte chooses, and the seeds they start from.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Platform/Core/tests/ArchiveBytes.h"

namespace kv::test {

using RecordMaker = std::function<std::unique_ptr<CObject>()>;

// What a target does with a record loaded back from its stored bytes before storing it again.
using RecordUse = std::function<void(CObject&)>;

// The record reads whole or ends in the archive's error; one that reads stores, loads and stores
// the same bytes again (else the target aborts with what broke), use() between the second load and
// its store changing none of them.
inline int FuzzRecordRoundTrip(std::span<const RecordMaker> makers, const std::uint8_t* data, std::size_t size,
                               const RecordUse& use = {}) {
  if (size == 0) return 0;
  const RecordMaker& make = makers[data[0] % makers.size()];
  const auto load = [](CObject& record, const BYTE* bytes, std::size_t count) {
    return TryLoadBytes(bytes, count, [&](CArchive& ar) { record.Serialize(ar); });
  };
  const auto store = [](CObject& record) { return StoreBytes([&](CArchive& ar) { record.Serialize(ar); }); };
  std::unique_ptr<CObject> record = make();
  if (!load(*record, data + 1, size - 1)) return 0;
  const std::vector<BYTE> first = store(*record);
  std::unique_ptr<CObject> again = make();
  CheckOrAbort(load(*again, first.data(), first.size()), "a stored record loads");
  if (use) use(*again);
  CheckOrAbort(store(*again) == first, "a loaded record stores the same bytes");
  return 0;
}

// The kind's byte and the record's bytes as a seed file in the folder; false when it cannot be
// written.
inline bool WriteSeedBytes(const std::filesystem::path& folder, const char* name, BYTE kind,
                           const std::vector<BYTE>& body) {
  std::vector<BYTE> bytes{kind};
  bytes.insert(bytes.end(), body.begin(), body.end());
  std::FILE* file = std::fopen((folder / name).string().c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

// The kind's byte and the record as its Serialize stores it.
inline bool WriteRecordSeed(const std::filesystem::path& folder, const char* name, BYTE kind, CObject& record) {
  return WriteSeedBytes(folder, name, kind, StoreBytes([&](CArchive& ar) { record.Serialize(ar); }));
}

}  // namespace kv::test
