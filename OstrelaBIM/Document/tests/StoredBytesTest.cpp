// Every seed of the model's record fuzzers and every test model, loaded and stored again, gives the
// bytes it gave before the model's storage was reworked: their digests are in
// tests/data/StoredBytes.txt, one line per file. The disabled WriteStoredBytes writes that list
// again, only for a change meant to alter what is stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "OstrelaBIM/Document/tests/fuzz/HostFileRecords.h"
#include "OstrelaBIM/Entities/tests/fuzz/EntityRecordMakers.h"
#include "OstrelaBIM/Exchange/tests/CloudRecordMakers.h"
#include "OstrelaBIM/Linear/tests/fuzz/LineRecordLayouts.h"
#include "OstrelaBIM/Linear/tests/fuzz/LinearRecordMakers.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Surfaces/tests/fuzz/SurfaceRecordMakers.h"
#include "OstrelaBIM/Walls/tests/fuzz/WallRecordMakers.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;
// What a file's load and store give; empty when the file does not load.
using StoreAfterLoad = std::function<Bytes(const Bytes&)>;

const fs::path kSources = fs::path(KV_SOURCE_DIR) / "OstrelaBIM";

fs::path DigestsFile() { return kSources / "Document" / "tests" / "data" / "StoredBytes.txt"; }

// A record seed: the kind's byte, then the record of the kind it chooses.
StoreAfterLoad Records(std::span<const kv::test::RecordMaker> makers) {
  return [makers](const Bytes& seed) -> Bytes {
    if (seed.empty()) return {};
    std::unique_ptr<CObject> record = makers[seed[0] % makers.size()]();
    if (!kv::test::TryLoadBytes(seed.data() + 1, seed.size() - 1, [&](CArchive& ar) { record->Serialize(ar); }))
      return {};
    return kv::test::StoreBytes([&](CArchive& ar) { record->Serialize(ar); });
  };
}

Bytes Line(const Bytes& seed) {
  if (seed.empty()) return {};
  CLine line;
  if (!bim::test::LoadLine(line, seed.data() + 1, seed.size() - 1, bim::test::LineLayoutOf(seed[0]))) return {};
  return bim::test::StoreLine(line);
}

Bytes NoPreview(CIGDoc&) { return {}; }

// The layers and entities of a model's record in a host's file: the site of a record older than
// its dates takes today's, which the document's whole store would carry.
Bytes HostRecord(const Bytes& seed) {
  CIGDoc doc;
  doc.m_previewMaker = NoPreview;
  if (!bim::test::LoadHostRecord(doc, seed.data(), seed.size())) return {};
  return kv::test::StoreBytes([&](CArchive& ar) { doc.m_layers.Serialize(ar); });
}

template <class Table>
Bytes TableRecord(const Bytes& seed) {
  Table table;
  if (!kv::test::TryLoadBytes(seed.data(), seed.size(), [&](CArchive& ar) { table.Serialize(ar); })) return {};
  return kv::test::StoreBytes([&](CArchive& ar) { table.Serialize(ar); });
}

struct Folder {
  const char* path;  // under OstrelaBIM
  StoreAfterLoad storeAfterLoad;
};

const std::vector<Folder>& Folders() {
  static const std::vector<Folder> folders = {
      {"Document/tests/fuzz/records", HostRecord},
      {"Model/tests/fuzz/layers", TableRecord<CLayerTable>},
      {"Model/tests/fuzz/blocks", TableRecord<CBlockTable>},
      {"Entities/tests/data/ParametricLibrary.sb3", TableRecord<CBlockTable>},
      {"Entities/tests/fuzz/records", Records(kEntityRecordMakers)},
      {"Linear/tests/fuzz/records", Records(kLinearRecordMakers)},
      {"Linear/tests/fuzz/lines", Line},
      {"Surfaces/tests/fuzz/records", Records(kSurfaceRecordMakers)},
      {"Walls/tests/fuzz/records", Records(kWallRecordMakers)},
      {"Exchange/tests/fuzz/records", Records(kCloudRecordMakers)},
  };
  return folders;
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// 64-bit FNV-1a.
std::uint64_t Digest(const Bytes& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (BYTE b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash;
}

// Every file's digest line: its path under OstrelaBIM, the stored size and the digest ("-" for a
// file that does not load).
std::map<std::string, std::string> StoredDigests() {
  std::map<std::string, std::string> digests;
  for (const Folder& folder : Folders()) {
    const fs::path root = kSources / folder.path;
    std::vector<fs::path> files;
    if (fs::is_directory(root)) {
      for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
      files.push_back(root);
    }
    for (const fs::path& file : files) {
      const Bytes stored = folder.storeAfterLoad(ReadFile(file));
      std::ostringstream line;
      if (stored.empty()) line << "-";
      else line << stored.size() << ' ' << std::hex << Digest(stored);
      digests[fs::relative(file, kSources).generic_string()] = line.str();
    }
  }
  return digests;
}

TEST(StoredBytes, EverySeedAndTestModelStoresTheBytesItStoredBefore) {
  std::map<std::string, std::string> expected;
  std::ifstream in(DigestsFile());
  for (std::string line; std::getline(in, line);) {
    const auto space = line.find(' ');
    if (space != std::string::npos) expected[line.substr(0, space)] = line.substr(space + 1);
  }
  ASSERT_FALSE(expected.empty()) << DigestsFile();
  const std::map<std::string, std::string> stored = StoredDigests();
  for (const auto& [file, digest] : stored) {
    const auto found = expected.find(file);
    ASSERT_NE(found, expected.end()) << file << " is not in " << DigestsFile();
    EXPECT_EQ(digest, found->second) << file;
  }
  EXPECT_EQ(stored.size(), expected.size());
}

TEST(StoredBytes, DISABLED_WriteStoredBytes) {
  std::ofstream out(DigestsFile());
  for (const auto& [file, digest] : StoredDigests()) out << file << ' ' << digest << '\n';
  EXPECT_TRUE(out.good());
}

}  // namespace
