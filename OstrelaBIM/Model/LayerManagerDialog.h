#pragma once
// "Gestión de capas" of the 3D model: the user creates, deletes, renames, shows, hides, locks,
// marks for calculation, recolours and makes current the layers of a working copy of the model's
// table; CLayerTable::RunLayerManager carries the copy into the model once the user confirms.
// Visible and locked are read and written in the pane the dialog was given.
#include <vector>

#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MFCListCtrl.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/ToolBar.h"

class CColorTable;
class CEntsGroup;
class CLayer;
class CLayerTable;

// What the layer manager asks of the document when it applies the user's changes.
class ILayerManagerHost {
 public:
  virtual ~ILayerManagerHost() = default;
  virtual CLayerTable& ModelLayers() = 0;
  // The layer goes with its entities, reported as every removal is.
  virtual void RemoveLayerWithEntities(int handle) = 0;
  // The host hears of the layer's entities' new calculation state.
  virtual void NoteLayerCalculationChange(CLayer& layer) = 0;
  virtual void UnselectEntities(const CEntsGroup& entities) = 0;
};

namespace bim {

// The layers list: every cell in the list's own text colour, sorted by the texts of a column. An
// owner-drawn one draws its rows' cells with the pictures of strip 415.
class CLayersListCtrl : public CMFCListCtrl {
 public:
  COLORREF OnGetCellTextColor(int row, int column) override;

  // The layer's picture and name; the name greyed while the layer is hidden, in the selection's
  // colours while selected, and left out while it is being renamed.
  void DrawNameCell(CImageList& images, CDC& dc, int row, int image, const CString& name, bool visible, bool selected,
                    bool showName = true) const;
  // A state column's picture (-1: none), centred in its cell.
  void DrawFlagCell(CImageList& images, CDC& dc, int row, int column, int image) const;
  // The layer's colour filling its cell but for two pixels.
  void DrawColorCell(CDC& dc, int row, int column, COLORREF colour) const;
};

class CLayerManagerDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 132, kListId = 1135;
  static constexpr UINT kNew = 32024, kDelete = 32025, kRename = 40022, kSelectAll = 32033, kMakeCurrent = 40024,
                        kShow = 32026, kHide = 32381, kLock = 32027, kUnlock = 32383, kCalculationOn = 32028,
                        kCalculationOff = 32385, kColour = 32029;

  // working: the copy being edited; model: the model's table, whose layers give the entity marks.
  CLayerManagerDialog(CLayerTable& working, const CLayerTable& model, CColorTable& colours, short pane, CWnd* parent);

  // The commands, as the tool bar, the context menu, the keys and the double-clicks run them.
  void NewLayer();
  void DeleteLayers();
  void StartRename();
  void SelectAll();
  void MakeCurrent();
  // Sets or clears the flag in the dialog's pane on every selected layer without the protection.
  void SetFlag(DWORD flag, DWORD protection, bool on);
  void ChooseColour();
  // A double-click on a selected item in the column.
  void OnColumnDoubleClick(int column);
  // The end of a name edit; false when the name was refused (empty, or another layer's: 13200).
  bool ApplyName(int item, const CString& text);
  void OnOK() override;

  CLayer* LayerOfItem(int item) const;
  std::vector<int> SelectedItems() const;
  bool ExistingLayersDeleted() const { return m_existingDeleted; }

  CLayersListCtrl m_list;
  CMFCDialogToolBar m_toolBar;

 protected:
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnDestroy();
  void OnContextMenu(CWnd* window, CPoint point);
  void OnDrawItem(int control, LPDRAWITEMSTRUCT item);
  void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
  void OnEndLabelEdit(NMHDR* header, LRESULT* result);
  void OnDoubleClick(NMHDR* header, LRESULT* result);
  void OnListKeyDown(NMHDR* header, LRESULT* result);
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnShow() { SetFlag(0x1, 0x4, true); }
  void OnHide() { SetFlag(0x1, 0x4, false); }
  void OnLock() { SetFlag(0x2, 0x8, true); }
  void OnUnlock() { SetFlag(0x2, 0x8, false); }
  void OnCalculationOn() { SetFlag(0x10000, 0x200000, true); }
  void OnCalculationOff() { SetFlag(0x10000, 0x200000, false); }
  void OnUpdateDelete(CCmdUI* ui);
  void OnUpdateRename(CCmdUI* ui);
  void OnUpdateMakeCurrent(CCmdUI* ui);
  void OnUpdateFlag(CCmdUI* ui);
  void OnUpdateColour(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  void Layout();
  void RefreshItem(int item, DWORD columns);
  CLayer* SingleSelected() const;
  bool AnySelectedWithout(DWORD protection) const;
  // How many of the selected layers have the flag in the dialog's pane.
  int CountSelectedWith(DWORD flag) const;
  int LayerImage(const CLayer& layer) const;

  CLayerTable& m_working;
  const CLayerTable& m_model;
  CColorTable& m_colours;
  short m_pane;
  CImageList m_listImages, m_headerImages, m_toolBarImages;
  bool m_initialised = false;
  bool m_existingDeleted = false;
  int m_editedItem = -1;
  int m_firstNewHandle = 0;
};

}  // namespace bim
