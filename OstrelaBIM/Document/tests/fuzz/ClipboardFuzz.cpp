// Any bytes as what the clipboard hands a paste: the first byte chooses the reader (0 the
// model's own data, 1 text, 2 a picture), the rest is the clipboard's block. Model data that is
// refused leaves the document's tables as they were; whatever a reader makes is inserted into
// the model and selected, so the insertion runs on every entity a reader produced.
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/PastedKinds.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// What the paste may change, counted before and after a refused paste.
struct TableCounts {
  int layers, entities, textures, tables, blocks;
  explicit TableCounts(const CIGDoc& doc)
      : layers(int(doc.m_layers.GetLayersInOrder().size())),
        entities(doc.m_layers.GetEntityCount()),
        textures(doc.m_textures.GetCount()),
        tables(doc.m_paramTables.GetCount()),
        blocks(doc.m_blocks.GetCount()) {}
  bool operator==(const TableCounts&) const = default;
};

// Texts and pictures paste as 3D faces, the one kind of entity the document itself makes.
CIGDoc& Document() {
  static CIGDoc* doc = [] {
    auto* made = new CIGDoc;
    made->m_layers.Reset();
    SetPastedKinds({[made](const CString&, const CVector& at) {
                      const CVector corners[4] = {at, at + CVector(1, 0, 0), at + CVector(1, 1, 0), at + CVector(0, 1, 0)};
                      return static_cast<CEntity*>(made->CreateFace3D(corners));
                    },
                    [made](std::span<const BYTE>) {
                      const CVector corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
                      return static_cast<CEntity*>(made->CreateFace3D(corners));
                    }});
    return made;
  }();
  return *doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  CIGDoc& doc = Document();
  // Every input pastes into a model as the reset left it.
  doc.ResetContents();
  doc.ResetDocument();
  const TableCounts before(doc);
  CMemFile file(data + 1, UINT(size - 1));
  std::vector<CEntity*> pasted;
  bool done = false;
  try {
    switch (data[0] % 3) {
      case 0: done = doc.PasteModelData(file, pasted); break;
      case 1: done = doc.PasteText(file, pasted); break;
      default: done = doc.PasteBitmap(file, pasted); break;
    }
  } catch (...) {
    kv::test::CheckOrAbort(pasted.empty(), "a refused paste hands out no entity");
    kv::test::CheckOrAbort(TableCounts(doc) == before, "a refused paste leaves the tables as they were");
    return 0;
  }
  kv::test::CheckOrAbort(done || pasted.empty(), "a paste that answers false hands out no entity");
  for (const CEntity* entity : pasted) kv::test::CheckOrAbort(entity->GetHandle() == 0, "pasted entities are new");
  const std::size_t count = pasted.size();
  doc.InsertClipboardEntities(pasted, CMat4x4());
  kv::test::CheckOrAbort(pasted.empty(), "the model takes every pasted entity");
  kv::test::CheckOrAbort(doc.m_selection.GetCount() <= int(count), "only what was pasted is selected");
  return 0;
}
