#pragma once
// "Gestión de texturas": the model's textures as thumbnails on a copy of the document's table; the
// user adds pictures (named after their files, made unique), replaces a texture's picture, renames
// and deletes textures. Textures the model's entities use and built-in ones ("~") stay.
#include <unordered_set>
#include <vector>

#include "OstrelaBIM/Render/TextureTable.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MFCListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/ToolBar.h"

class CTextureManagerDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 168, kListId = 1135;
  static constexpr UINT kNewTexture = 40100, kChangeTexture = 40101, kRenameTexture = 40102, kDeleteTextures = 40103;

  // The working table starts as a copy of the document's; used: the ids the model's entities use.
  CTextureManagerDialog(const CTextureTable& document, std::unordered_set<int> used, CWnd* parent);
  ~CTextureManagerDialog() override;

  // The open-file dialog of pictures (several at once when asked), starting in "TexImpDir"; its
  // folder is kept there. 1 on OK with the full paths and the names (file name without folder and
  // extension), else 0.
  int ChooseImageFiles(std::vector<CString>& paths, std::vector<CString>& names, bool several);
  // Adds pictures as new textures, each under its file's name cut at the first "." made unique
  // with "_1", "_2"...; a file that cannot be read is said and not added.
  void AddTextures(const std::vector<CString>& paths);
  void OnNewTexture();
  void OnChangeTexture();
  void OnRenameTexture();
  void OnDeleteTextures();
  // A name for the texture of the item; false (the old name kept) for an empty name, one another
  // texture has or one of a built-in texture ("~").
  bool RenameItem(int item, const CString& name);

  CTextureTable& Working() { return m_working; }
  const CString& SelectedName() const { return m_selectedName; }
  CListCtrl m_list;
  CMFCDialogToolBar m_toolBar;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnSize(UINT type, int cx, int cy);
  void OnDestroy();
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
  void OnEndLabelEdit(NMHDR* header, LRESULT* result);
  void OnDoubleClick(NMHDR* header, LRESULT* result);
  void OnUpdateChange(CCmdUI* ui);
  void OnUpdateRename(CCmdUI* ui);
  void OnUpdateDelete(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  void LayoutControls();
  std::vector<int> SelectedItems() const;
  bool IsDeletable(int item) const;
  CString UniqueName(const CString& proposed) const;

  CTextureTable m_working;
  std::unordered_set<int> m_used;
  CString m_selectedName;
  bool m_editingLabel = false;
  bool m_laidOut = false;
  CImageList m_images, m_toolBarImages;
  HACCEL m_accelerators = nullptr;
};
