#pragma once
// CDocumentUndo: the model document as an undo step replays its recorded entities into it.
#include "OstrelaBIM/Document/IGDoc.h"

class CDocumentUndo final : public bim::IUndoDocument {
 public:
  explicit CDocumentUndo(CIGDoc& doc) : m_doc(doc) {}
  void RestoreRemovedEntities(const bim::StoredEntities& copies) override { m_doc.RestoreRecordedEntities(copies); }
  void ExchangeChangedEntities(bim::StoredEntities& copies) override { m_doc.SwapRecordedEntities(copies); }
  void DeleteAddedEntities(const bim::StoredEntities& copies) override { m_doc.RemoveRecordedEntities(copies); }

 private:
  CIGDoc& m_doc;
};
