#pragma once
// CLinksManagerDialog ("Vínculos externos"): every external link of the model with its state; the
// user shows or hides, locks, makes relative or absolute and moves the selected links, reloads
// those whose file changed and previews them beside the list. The rows go back to the caller,
// which applies them after OK; only a reload acts on the model at once.
#include <vector>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Ui/ButtonImgEl.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/MFCListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/ToolBar.h"

// The links' list: the rows of missing files in red, the odd rows grey, and columns sorted by
// their cells' texts, a cell without one by its picture's number.
class CLinksListCtrl : public CMFCListCtrl {
 public:
  int OnCompareItems(LPARAM first, LPARAM second, int column) override;
  COLORREF OnGetCellTextColor(int row, int column) override;
  COLORREF OnGetCellBkColor(int row, int column) override;
  // The cell's text, or its picture's index as "%02d" ("-1" without one).
  virtual CString GetSortText(int row, int column) const;

  // Whether the row's file is missing: the dialog says.
  std::vector<bool> m_missing;  // by row data
};

class CLinksManagerDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 174, kToolBarId = 50019, kImagesBitmap = 416, kPreviewTimer = 1103;
  static constexpr int kListId = 1135, kPreviewId = 701;
  static constexpr UINT kReload = 35050, kUnload = 35051, kVisible = 35052, kLocked = 35053, kRelative = 35054,
                        kChangeFolder = 35055, kSelectAll = 35056, kSelectNone = 35057, kInvert = 35058,
                        kPreview = 35059;
  // The row pictures: the link's kind - 1, then the flags, the headings and the missing mark.
  static constexpr int kVisibleImage = 3, kLockedImage = 4, kRelativeImage = 5, kFirstHeadingImage = 6,
                       kMissingImage = 10;
  static constexpr int kFlagColumns[] = {1, 2, 3}, kLocationColumn = 7;

  explicit CLinksManagerDialog(CWnd* parent = nullptr);
  ~CLinksManagerDialog() override;

  std::vector<CLinksManagerRow> m_aLinks;
  int m_bInitialized = 0;
  CString m_strProjectPath;  // relative locations are taken from its folder
  CMFCDialogToolBar m_toolBar;
  CLinksListCtrl m_list;
  CImageList m_rowImages, m_headerImages, m_buttonImages;
  bim::CButtonImgEl m_preview;
  HACCEL m_accelerators = nullptr;
  int m_bShowPreview = 0;

  // The toggles of the flag columns (1 visible, 2 locked, 3 relative) on the rows: set on all when
  // some lack it, else cleared on all. Relative is refused while the model has no file.
  void ToggleFlag(int column, const std::vector<int>& rows);
  // The row of a record shown again: its mark, pictures and texts.
  void RefreshRow(int row);
  std::vector<int> SelectedRows() const { return SelectedListItems(m_list); }

 protected:
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnSize(UINT type, int cx, int cy);
  void OnDestroy();
  void OnTimer(UINT_PTR id);
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnReload();
  void OnVisible() { ToggleFlag(1, SelectedRows()); }
  void OnLocked() { ToggleFlag(2, SelectedRows()); }
  void OnRelative() { ToggleFlag(3, SelectedRows()); }
  void OnChangeFolder();
  void OnSelectAll();
  void OnSelectNone();
  void OnInvert();
  void OnPreview();
  void OnUpdateReload(CCmdUI* ui);
  void OnUpdateFlag(CCmdUI* ui);
  void OnUpdateSelection(CCmdUI* ui);
  void OnUpdateSelectAll(CCmdUI* ui);
  void OnUpdatePreview(CCmdUI* ui);
  void OnDoubleClick(NMHDR* header, LRESULT* result);
  void OnItemChanged(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void AddRow(int record);
  void LayOut();
  bool HasFlag(const CLinksManagerRow& row, int column) const;
  CString LocationOf(const CLinksManagerRow& row) const;
  void SelectRows(const std::vector<bool>& selected);
  CIGDoc* Document() const;
};
