#pragma once
// CIGAssociatedDoc: a second model read from a host file and drawn beside the main one, another
// chapter of the host's project or, with identifier 1, the site model. It has no tools, views or
// panes of its own: those queries go to the main document. Its drawing is one display list,
// recorded again when it is marked for regeneration.
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"

class CIGAssociatedDoc : public CIGDoc {
  DECLARE_DYNAMIC(CIGAssociatedDoc)

 public:
  static constexpr int kSiteDocumentId = 1;

  // Made only by its main document's load, which it forwards to.
  CIGAssociatedDoc(int id, int value, const CString& name, CIGDoc* main);
  ~CIGAssociatedDoc() override;

  bool IsAssociatedDocument() const override { return true; }
  bool IsMainDocument() const override { return false; }
  CIGDoc* GetMainDocument() override { return m_main; }
  int GetAssociatedDocId() const override { return m_id; }
  bool IsSiteDocument() const override { return m_id == kSiteDocumentId; }
  // In its own layers and selection.
  int SelectEntityByHandle(const int* handle) override;
  // The main document's snap settings, panes, views and tools.
  short GetSnapMode() const override { return m_main->GetSnapMode(); }
  bool IsSnapActive() const override { return m_main->IsSnapActive(); }
  bool HasSnapTypes(WORD mask) const override { return m_main->HasSnapTypes(mask); }
  int GetSnapDistance() const override { return m_main->GetSnapDistance(); }
  short GetSnapTypes() const override { return m_main->GetSnapTypes(); }
  CIGPane* GetPane(int index) override { return m_main->GetPane(index); }
  CIGView* GetPaneView(short index) override { return m_main->GetPaneView(index); }
  CIGView* GetView() override { return m_main->GetView(); }
  IViewTool* GetCurrentTool() override { return m_main->GetCurrentTool(); }
  IViewTool* GetDynamicViewTool() override { return m_main->GetDynamicViewTool(); }
  IViewTool* GetGridTool() override { return m_main->GetGridTool(); }
  int GetToolCopyHandle() const override { return m_main->GetToolCopyHandle(); }
  void MarkForRegen() override { m_regenerate = true; }
  // Its own pane of that index hides it (sign bit of the pane's flags).
  bool IsHiddenInPane(short pane) const override;

  int GetAssociatedDocValue() const { return m_value; }
  const CString& GetAssociatedDocName() const { return m_name; }
  bool IsAssociatedDocId(int id) const { return id == m_id; }
  // The drawing colour (-1: the model's own colours) applied, the drawing recorded again.
  void SetDrawColor(COLORREF background, int colour);
  void SaveOwnColors() { m_ownColours = m_colours; }
  void ApplyOwnDrawColor(COLORREF background, int colour);
  void SetVisible(bool on) { m_visible = on; }
  bool IsShown() const { return m_visible; }
  // True when there was a list to delete.
  bool DeleteDisplayList();
  // The whole model through its list, in the drawing colour when it has one.
  void DrawAssociatedDoc(short pane);
  // Only the shown entities of these handles, drawn as the whole model would be.
  void DrawEntitiesByHandle(const std::vector<int>& handles, short pane);

 private:
  void DrawBatch(const CDrawBatch& batch, DWORD flags) const;

  CIGDoc* m_main = nullptr;
  int m_id = 0;
  int m_value = 0;
  CString m_name;
  bool m_regenerate = true;
  bool m_visible = false;
  CColorTable m_ownColours;
  unsigned m_displayList = 0;
  CDrawBatch m_batch;
};
