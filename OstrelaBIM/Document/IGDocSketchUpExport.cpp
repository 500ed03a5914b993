// The model written to a SketchUp file: the document's part of the export (which entities, in
// which order), the entities writing themselves through the exchange context.
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/ShownEntities.h"
#include "OstrelaBIM/Exchange/ExchangeTexts.h"
#include "OstrelaBIM/Exchange/SKPContext.h"
#include "OstrelaBIM/Render/Scene.h"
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
  const bool selectionOnly = !m_selection.IsEmpty() &&
                             AfxMessageBox(exchange_text::kExportSelectionOnly, MB_YESNO | MB_ICONQUESTION) == IDYES;
  if (selectionOnly) {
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
  // Each entity is written as its own document shows it in the pane the user works in.
  const int pane = GetActivePane();
  for (const CEntity* entity : entities) {
    if (context.m_bCancel) break;
    const IModelDocument* owner = entity->GetDocument();
    context.SetViewOptions((owner ? *owner : static_cast<const IModelDocument&>(*this)).GetViewOptions(pane));
    if (entity->IsExportable()) entity->WriteSKP(context, nullptr);
    context.CheckCancel();
  }
  // The members' cages shown in the pane, also after a cancel: the main ones with one flag, the
  // skin ones with the other.
  const DWORD flags = ViewOptions(pane);
  if (m_groups.GetCount() > 0 && (flags & (pane_flags::kGroupsFirst | pane_flags::kGroupsSecond))) {
    const int main = (flags & pane_flags::kGroupsFirst) != 0, skin = (flags & pane_flags::kGroupsSecond) != 0;
    const int selected = selectionOnly;
    m_groups.WriteReinforcementSKP(context, int(flags), &main, &skin, &selected);
  }
  return TRUE;
}

BOOL CIGDoc::ExportSKPFile(const CString& path, int version, CSKPContext* context) {
  CSKPContext fresh;
  CSketchUpExportDocument document(*this);
  return (context ? *context : fresh).WriteModel(path, version, document);
}
