#pragma once
// CSelection: the document's selected entities, in the order they were selected, with a saved copy
// of their handles; it draws their highlight through a shared view list recorded once per change.
// CIsolatedEntities: the entities the view shows on their own. Neither owns its entities: layers
// do; the sets mark them through their Selected and Isolated flags.
#include <vector>

#include "OstrelaBIM/Model/EntitySet.h"

// Five colours the highlight and the scene use, for a dark or a light background.
struct CSelectionPalette {
  BYTE outline[3];
  BYTE fill[4];
  float emission[4];
  BYTE marker[3];
  BYTE fifth[3];
};
const CSelectionPalette& SelectionPalette();
// Dark when the background's red, green and blue are all below 128.
void SetSelectionPaletteFor(COLORREF background);

class CSelection : public CEntitySet {
  DECLARE_SERIAL(CSelection)

 public:
  CSelection() = default;
  ~CSelection() override;

  bool IsSelection() const override { return true; }
  // Every visible entity, selected or not.
  void AddUnselectedToDrawBatch(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m) override;
  // In selection order.
  int GetEntities(CPtrArray& out) const override;
  // Refused (0) for a locked entity; an entity added again keeps its place in
  // the selection order.
  int AddEntity(CEntity* entity) override;

  // Unselects the entity in any case; 0 when it was not here.
  virtual int RemoveFromSelection(CEntity* entity);
  virtual int GetHandleAt(UINT index) const;
  virtual int Clear();
  // The highlight in the active pane: paneOptions are the pane's own view options, viewOptions
  // the caller's (their solid bit wins), background the background colour, style 0 stippled.
  virtual void DrawHighlight(DWORD paneOptions, DWORD viewOptions, const BYTE background[3], int style);
  virtual void DrawHighlightStyle(DWORD paneOptions, DWORD viewOptions, const BYTE background[3], int style);
  virtual void DrawHighlightStippled(DWORD paneOptions, DWORD viewOptions, const BYTE background[3]);
  virtual void DrawHighlightOutlined(DWORD paneOptions, DWORD viewOptions, const BYTE background[3]);

  const std::vector<int>& GetSelectionOrder() const { return m_order; }
  CDWordArray& GetSavedSelection() { return m_saved; }

 protected:
  // Unfiles everything without touching the entities.
  void Forget() { CEntitySet::DetachAll(); }

 private:
  std::vector<int> m_order;
  CDWordArray m_saved;
};

class CIsolatedEntities : public CSelection {
  DECLARE_SERIAL(CIsolatedEntities)

 public:
  ~CIsolatedEntities() override { Forget(); }

  // Refused (0) for a locked entity; the selection order and the view lists are left alone.
  int AddEntity(CEntity* entity) override;
  int DetachEntity(CEntity* entity) override;
  int DetachAll() override;
  // The visible isolated entities, the unselected ones from their lists, each with its label.
  void DrawEntities(DWORD viewOptions);
};
