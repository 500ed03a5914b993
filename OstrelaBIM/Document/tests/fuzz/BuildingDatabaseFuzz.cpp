// Any bytes as an XML building database imported into a fresh model: the import ends, counts no
// more entities than the model holds, and leaves the current colour and layer as they were.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/ImportLog.h"
#include "OstrelaBIM/Document/XMLBuildingDatabaseReader.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

class CQuietLog : public IImportLog {
 public:
  void AppendText(const CString&, int) override {}
  void SetProgressPos(int) override {}
  bool IsCancelRequested() override { return false; }
  void PumpMessages() override {}
  void SetRange(int) override {}
  void Step() override {}
  void Finish(std::time_t, std::time_t) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/building_fuzz_" + std::to_string(::getpid()) + ".xml";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  CIGDoc doc;
  doc.m_layers.Reset();
  doc.m_blocks.Reset();
  const int layer = doc.GetCurrentLayerHandle();
  CQuietLog log;
  CXMLBuildingDatabaseReader reader;
  kv::test::CheckOrAbort(reader.Import(path.c_str(), doc, log) == 1, "the import ends");
  const CXMLBuildingDatabaseReader::Counts& counts = reader.GetCounts();
  kv::test::CheckOrAbort(counts.spaces + counts.walls + counts.slabs + counts.blocks + counts.blockReferences <=
                             doc.m_layers.GetEntityCount(),
                         "every counted entity is in the model");
  kv::test::CheckOrAbort(doc.GetCurrentLayerHandle() == layer, "the current layer comes back");
  kv::test::CheckOrAbort(doc.m_newEntityColour == 256, "the current colour comes back");
  return 0;
}
