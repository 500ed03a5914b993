// The model written to a SketchUp file: the document's part of the export (which entities, in
// which order), the entities writing themselves through the exchange context.
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/ShownEntities.h"
#include "OstrelaBIM/Exchange/ExchangeTexts.h"
#include "OstrelaBIM/Exchange/SKPContext.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ProgressDlg.h"

namespace {

// The document as the SketchUp export asks about it.
class CSketchUpExportDocument : public ISKPExportDocument {
 public:
  explicit CSketchUpExportDocument(CIGDoc& document) : m_document(document) {}
  void GetSite(double& latitude, double& longitude, double& altitude) const override {
    const CWorldLocation& site = m_document.GetWorldLocation();
    latitude = site.m_latitude;
    longitude = site.m_longitude;
    altitude = site.m_altitude;
  }
  bool HasVisibleView() const override { return m_document.GetView() != nullptr; }
  bool GetOrthographicHeight(double&) const override { return false; }
  bool WriteEntitiesToSKP(CSKPContext& context) override { return m_document.WriteEntitiesToSKP(context) != FALSE; }
  bool IsAssociated() const override { return m_document.GetAssociatedDocId() != 0; }
  int GetNumber() const override { return m_document.GetAssociatedDocId(); }

 private:
  CIGDoc& m_document;
};

}  // namespace

BOOL CIGDoc::WriteEntitiesToSKP(CSKPContext& context) {
  std::vector<CEntity*> entities;
  if (!m_selection.IsEmpty() &&
      AfxMessageBox(exchange_text::kExportSelectionOnly, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    for (const int handle : m_selection.GetSelectionOrder())
      if (CEntity* entity = m_layers.FindEntity(handle)) entities.push_back(entity);
  } else {
    entities = CollectShownEntities(*this);
  }
  if (entities.empty()) return FALSE;
  if (context.m_pProgressDlg) {
    context.m_pProgressDlg->SetPos(0);
    context.m_pProgressDlg->SetRange(0, int(entities.size()));
  }
  for (const CEntity* entity : entities) {
    if (context.m_bCancel) break;
    if (entity->IsVisible()) entity->WriteSKP(context, nullptr);
    context.CheckCancel();
  }
  return TRUE;
}

BOOL CIGDoc::ExportSKPFile(const CString& path, int version, CSKPContext* context) {
  CSKPContext fresh;
  CSketchUpExportDocument document(*this);
  return (context ? *context : fresh).WriteModel(path, version, document);
}
