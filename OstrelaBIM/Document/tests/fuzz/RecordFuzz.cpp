// Any bytes as the model's record in a host's file, loaded through a descriptor as the host hands
// it: a refused record leaves the message and an empty document (no entity, handles from 1000);
// one that reads hands out handles above every loaded entity, and from its second store on stores
// the same bytes.
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Document/tests/fuzz/HostFileRecords.h"

// A model's labels and texts measure their fonts: fontconfig and Cairo keep the fonts' patterns
// and faces for the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libcairo.so\n"; }

namespace {

std::vector<BYTE> NoPreview(CIGDoc&) { return {}; }

// Documents made once: every load starts by emptying the document, as the host's loads do.
CIGDoc& Document(int index) {
  static CIGDoc* documents[3] = {};
  if (!documents[index]) {
    documents[index] = new CIGDoc;
    documents[index]->m_previewMaker = NoPreview;
  }
  return *documents[index];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CIGDoc& doc = Document(0);
  if (!bim::test::LoadHostRecord(doc, data, size)) {
    kv::test::CheckOrAbort(!CIGDoc::LastFileError().IsEmpty(), "a refused record says why");
    kv::test::CheckOrAbort(doc.m_layers.GetEntityCount() == 0, "a refused record leaves no entity");
    kv::test::CheckOrAbort(doc.m_nextEntityHandle == CIGDoc::kFirstHandle, "a refused record resets the handles");
    return 0;
  }
  CPtrArray entities;
  doc.m_layers.CollectAllEntities(entities);
  for (INT_PTR i = 0; i < entities.GetSize(); ++i)
    kv::test::CheckOrAbort(static_cast<const CEntity*>(entities[i])->GetHandle() < doc.m_nextEntityHandle ||
                               doc.m_nextEntityHandle == INT_MAX,
                           "new handles above every loaded one");
  const std::vector<BYTE> first = bim::test::StoreHostRecord(doc);
  CIGDoc& again = Document(1);
  kv::test::CheckOrAbort(bim::test::LoadHostRecord(again, first.data(), first.size()), "a stored model loads");
  const std::vector<BYTE> second = bim::test::StoreHostRecord(again);
  CIGDoc& third = Document(2);
  kv::test::CheckOrAbort(bim::test::LoadHostRecord(third, second.data(), second.size()), "a stored model loads again");
  kv::test::CheckOrAbort(bim::test::StoreHostRecord(third) == second, "from the second store on, the same bytes");
  return 0;
}
