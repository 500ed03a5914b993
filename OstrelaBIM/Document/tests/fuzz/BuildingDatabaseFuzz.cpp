// Any bytes as an XML building database imported into a fresh model: the import ends, counts no
// more entities than the model holds, and leaves the current colour and layer as they were.
#include <cstdint>
#include <string>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/ImportLog.h"
#include "OstrelaBIM/Document/XMLBuildingDatabaseReader.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Core/tests/FuzzInput.h"
#include "Platform/Ui/MessageBox.h"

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
  // A file that is no XML at all is told in a message box.
  static const auto quiet = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  (void)quiet;
  const std::string path = kv::fuzz::WriteFile("building.xml", data, size);
  return kv::fuzz::RunInput([&] {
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
  });
}
