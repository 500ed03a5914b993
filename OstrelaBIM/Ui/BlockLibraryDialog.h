#pragma once
// CBlockRefInsertDialog ("Librería de símbolos"): the category tree on the left, the blocks of the
// selected category as thumbnails on the right. It works on the caller's header copy of the
// model's block table: blocks are modified, deleted (those the model does not use), renamed,
// exported and moved between categories by dragging; categories are made, renamed, deleted,
// exported and dragged under others. In choice mode a double click or OK names the chosen block.
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/BlockInsertCommands.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/TreeCtrl.h"

class CBlockTable;
class CCategory;

class CBlockRefInsertDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 108, kListMenu = 50101, kTreeMenu = 50102;
  static constexpr int kListId = 1064, kTreeId = 1138, kTreeBarPlace = 721, kListBarPlace = 722;
  static constexpr int kMinWidth = 600, kMinHeight = 400, kMargin = 8;
  static constexpr UINT kModify = block_insert::kModify, kDelete = block_insert::kDelete,
                        kRename = block_insert::kRename, kSelectAll = block_insert::kSelectAll,
                        kExport = block_insert::kExportBlocks, kTurnLeft = block_insert::kTurnLeft,
                        kTurnRight = block_insert::kTurnRight, kTurnUp = block_insert::kTiltUp,
                        kTurnDown = block_insert::kTiltDown, kRefresh = block_insert::kRefresh,
                        kNewCategory = block_insert::kNewCategory, kRenameCategory = block_insert::kRenameCategory,
                        kDeleteCategory = block_insert::kDeleteCategory,
                        kCategoryStyles = block_insert::kCategoryStyles, kExportCategory = block_insert::kExportCategory;
  static constexpr UINT kLeaveQuestion = 13236, kListBar = 50002, kTreeBar = 50003;

  explicit CBlockRefInsertDialog(CWnd* parent = nullptr);
  ~CBlockRefInsertDialog() override;

  CMFCDialogToolBar m_wndTreeBar, m_wndListBar;
  CListCtrl m_List;
  CTreeCtrl m_Tree;
  CImageList m_TreeImages, m_ListImages, m_treeBarImages, m_listBarImages;
  int m_bInitialized = 0;
  int m_bEditingLabel = 0;
  int m_bModified = 0;
  int m_bBrowse = 1;
  CString m_strChosen;
  CBlockTable* m_pDocTable = nullptr;
  // The working copy; the caller's, which it applies after OK.
  CBlockTable* m_pTable = nullptr;
  int m_nSortState = 0;
  int m_nCategory = 0;
  int m_bTreeDisabled = 0;
  HACCEL m_hTreeAccel = nullptr, m_hListAccel = nullptr;
  std::vector<int> m_aUsedBlocks;
  int m_bDragging = 0;
  HTREEITEM m_hDragItem = nullptr, m_hDropItem = nullptr;
  std::unique_ptr<CImageList> m_pDragImage;
  int m_nDragSource = 0;

  // The category of a tree item; null for none.
  CCategory* CategoryOf(HTREEITEM item) const;
  // The blocks shown for the selected category, sorted by the sort state.
  void ShowSelectedCategory();
  // A click on the header of the column: sorts by name for column 0, and the sort state changes.
  void OnHeaderClick(int column);
  // The dragged category under the item's, when it may go there; false (nothing changed) otherwise.
  bool DropCategoryOn(HTREEITEM target);
  // The selected blocks of another category moved into the item's; their number.
  int DropBlocksOn(HTREEITEM target);
  // The blocks' names of the list in their order, for tests.
  std::vector<CString> ListedNames() const;

 protected:
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;
  void OnCancel() override;
  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnContextMenu(CWnd* window, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnDestroy();
  LRESULT OnKickIdle(WPARAM, LPARAM);
  // The enabled state of the commands of the list's and the tree's menus and bars.
  void OnUpdateCommand(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  void Layout();
  void CreateBars();
  void RunCommand(UINT id);
  void SortByName(bool descending);
  // The drag starts from the tree (source 0) or the list (1), its picture following the mouse.
  void BeginDrag(int source, CImageList* picture, CPoint hotSpot, CWnd& over, CPoint at);
  void EndDrag();
  std::vector<int> SelectedItems() const;
};
