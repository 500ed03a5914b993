/*
 * Shows a working copy of the texture table as a list of thumbnails and applies the user's
 * commands to that copy; RunManagerDialog replaces the document's table only when the dialog ends
 * with OK. Each list item carries its texture's id, and commands on existing textures go from the
 * selected items through that id to the working table, then bring the list into line. Toolbar,
 * accelerator keys and list notifications lead to the same handlers. The ids in use, collected
 * before the dialog opens, and the "~" prefix decide what may be deleted.
 */
#include "OstrelaBIM/Render/TextureManagerDialog.h"

#include <algorithm>
#include <cstdlib>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Render/Texture.h"
#include "OstrelaBIM/UiKit/ImageFileLoading.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/Profile.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/MultiExtFilterFileDialog.h"
#include "Platform/Ui/WindowPlacement.h"

namespace {

constexpr int kThumbnailSide = 96, kMargin = 8, kDefaultFontHeight = 11;
constexpr char kSettings[] = "Settings", kImportFolder[] = "TexImpDir";
constexpr char kUnreadable[] = "No puede leer imagen";
constexpr char kFilter[] =
    "Todas las imágenes (*.bmp;*.jpg;*.gif;*.tif;*.pcx;*.png;*.tga;*.wmf;*.emf;*.eps)|"
    "*.bmp;*.wmf;*.jpg;*.gif;*.tif;*.pcx;*.png;*.tga;*.wmf;*.emf;*.eps;|"
    "Mapa de Bits de Windows (*.bmp)|*.bmp|Formato JPEG (*.jpg)|*.jpg|"
    "GIF (formato de intercambio de gráficos) (*.gif)|*.gif|Formato TIFF (*.tif)|*.tif|"
    "PC Paintbrush (*.pcx)|*.pcx|Formato PNG (*.png)|*.png|Targa (*.tga)|*.tga|"
    "Metarchivo mejorado (*.emf)|*.emf|Metarchivo de Windows (*.wmf)|*.wmf|Postcript encapsulado (*.eps)|*.eps||";

constexpr kv::DialogItem kItems[] = {
    kv::Control("List1", CTextureManagerDialog::kListId, WC_LISTVIEW,
                LVS_ICON | LVS_AUTOARRANGE | LVS_EDITLABELS | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0, 24, 437, 293),
    kv::DefPushButton("Aceptar", IDOK, 276, 322, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 328, 322, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{
    "Gestión de texturas", 0, 0, 450, 341,
    DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX, 0,
    "MS Shell Dlg", 8, kItems};

using D = CTextureManagerDialog;
constexpr UINT kButtons[] = {D::kNewTexture, D::kChangeTexture, D::kRenameTexture, D::kDeleteTextures};
// These keys work only while the list itself has the focus and no label is being edited; see
// PreTranslateMessage.
constexpr ACCEL kAccelerators[] = {{FVIRTKEY, VK_INSERT, D::kNewTexture},
                                   {FVIRTKEY | FALT, VK_RETURN, D::kChangeTexture},
                                   {FVIRTKEY, VK_F2, D::kRenameTexture},
                                   {FVIRTKEY, VK_DELETE, D::kDeleteTextures}};

// The placement of the last manager of this run.
WINDOWPLACEMENT g_placement{};

kv::Profile& ControlProfile() {
  static kv::Profile profile{"Ostrela", "OstrelaBIM"};
  return profile;
}

// The empty test comes first so that the first character is read only when there is one.
bool IsBuiltIn(const CString& name) { return !name.IsEmpty() && name[0] == '~'; }

}  // namespace

BEGIN_MESSAGE_MAP(CTextureManagerDialog, CDialog)
  ON_WM_SIZE()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_KICKIDLE, &CTextureManagerDialog::OnKickIdle)
  ON_COMMAND(kNewTexture, &CTextureManagerDialog::OnNewTexture)
  ON_COMMAND(kChangeTexture, &CTextureManagerDialog::OnChangeTexture)
  ON_COMMAND(kRenameTexture, &CTextureManagerDialog::OnRenameTexture)
  ON_COMMAND(kDeleteTextures, &CTextureManagerDialog::OnDeleteTextures)
  ON_UPDATE_COMMAND_UI(kChangeTexture, &CTextureManagerDialog::OnUpdateChange)
  ON_UPDATE_COMMAND_UI(kRenameTexture, &CTextureManagerDialog::OnUpdateRename)
  ON_UPDATE_COMMAND_UI(kDeleteTextures, &CTextureManagerDialog::OnUpdateDelete)
  ON_NOTIFY(LVN_BEGINLABELEDIT, kListId, &CTextureManagerDialog::OnBeginLabelEdit)
  ON_NOTIFY(LVN_ENDLABELEDIT, kListId, &CTextureManagerDialog::OnEndLabelEdit)
  ON_NOTIFY(NM_DBLCLK, kListId, &CTextureManagerDialog::OnDoubleClick)
END_MESSAGE_MAP()

CTextureManagerDialog::CTextureManagerDialog(const CTextureTable& document, std::unordered_set<int> used, CWnd* parent)
    : CDialog(kTemplateId, parent), m_used(std::move(used)) {
  SetTemplate(&kTemplate);
  // The copies keep their ids, so the ids in m_used mean the same textures here as in the
  // document.
  m_working.Copy(document);
}

CTextureManagerDialog::~CTextureManagerDialog() {
  if (m_accelerators) DestroyAcceleratorTable(m_accelerators);
}

BOOL CTextureManagerDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The length stays 0 until OnDestroy has saved a placement, so the first dialog of a run opens
  // where the template puts it.
  if (g_placement.length) ::SetWindowPlacement(m_hWnd, &g_placement);
  m_list.SubclassDlgItem(kListId, this);
  m_toolBarImages.Create(32, 32, ILC_COLOR32 | ILC_MASK, 4, 0);
  const auto png = kv::FindEmbedded("OstrelaBIMRender", "res/images/50018.png");
  m_toolBarImages.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
  m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
  m_toolBar.LoadToolBar({32, 32, kButtons}, &m_toolBarImages);
  m_accelerators = CreateAcceleratorTable(kAccelerators, int(std::size(kAccelerators)));
  // This and FillListControl below walk the table in the same order, which is how items and images
  // are matched, so the table must not change between the two calls.
  m_working.FillImageList(m_images);
  m_list.SetImageList(&m_images, LVSIL_NORMAL);
  int fontHeight = kDefaultFontHeight;
  LOGFONT font{};
  // A negative lfHeight is a character height and a positive one a cell height; only the size
  // matters here, so the sign is dropped.
  if (CFont* listFont = m_list.GetFont(); listFont && listFont->GetLogFont(&font) && font.lfHeight != 0)
    fontHeight = std::abs(int(font.lfHeight));
  // Leaves room for the label under the thumbnail: a font height of 11 gives cells of 118 x 128.
  m_list.SetIconSpacing(kThumbnailSide + 2 * fontHeight, kThumbnailSide + 2 * fontHeight + 10);
  m_working.FillListControl(m_list, 0);
  LayoutControls();
  // Size messages can arrive while the window is still being created; OnSize ignores them until
  // this is set.
  m_laidOut = true;
  return TRUE;
}

void CTextureManagerDialog::LayoutControls() {
  CRect client;
  GetClientRect(&client);
  const int barHeight = IsWindow(m_toolBar.m_hWnd) ? m_toolBar.CalcFixedLayout(FALSE, TRUE).cy : 0;
  // The bar is 30 pixels wider than the client area, so its right end lies outside the window.
  if (IsWindow(m_toolBar.m_hWnd)) m_toolBar.MoveWindow(0, 0, client.Width() + 30, barHeight);
  CWnd* ok = GetDlgItem(IDOK);
  CWnd* cancel = GetDlgItem(IDCANCEL);
  if (!ok || !cancel) return;
  CRect button;
  ok->GetWindowRect(&button);
  // Placement runs from the bottom right corner. In a client area of 800 x 600 with buttons of 75
  // x 23, y is 569, Cancel starts at 717 and OK at 634, and the list fills the space from the
  // toolbar down to 561.
  const int y = client.Height() - kMargin - button.Height();
  cancel->MoveWindow(client.Width() - button.Width() - kMargin, y, button.Width(), button.Height());
  ok->MoveWindow(client.Width() - 2 * button.Width() - 2 * kMargin, y, button.Width(), button.Height());
  if (IsWindow(m_list.m_hWnd)) m_list.MoveWindow(0, barHeight, client.Width(), y - kMargin - barHeight);
  Invalidate();
}

void CTextureManagerDialog::OnSize(UINT, int, int) {
  if (m_laidOut) LayoutControls();
}

void CTextureManagerDialog::OnDestroy() {
  // GetWindowPlacement needs the length set beforehand, and a nonzero length also tells the next
  // OnInitDialog that there is a placement to restore.
  g_placement.length = sizeof g_placement;
  ::GetWindowPlacement(m_hWnd, &g_placement);
  CDialog::OnDestroy();
}

LRESULT CTextureManagerDialog::OnKickIdle(WPARAM, LPARAM) {
  // A modal dialog has no frame window to refresh its toolbar, so the idle message runs the
  // OnUpdate handlers that enable and disable the buttons.
  if (IsWindowVisible() && IsWindow(m_toolBar.m_hWnd)) m_toolBar.OnUpdateCmdUI(this, FALSE);
  return 0;
}

BOOL CTextureManagerDialog::PreTranslateMessage(MSG* msg) {
  // The label's own editor takes Enter, Escape and Delete while a name is edited.
  if (!m_editingLabel && m_accelerators && ::GetFocus() == m_list.m_hWnd &&
      TranslateAccelerator(m_hWnd, m_accelerators, msg))
    return TRUE;
  // The base class comes second, as it would handle some of the accelerator keys as ordinary
  // dialog input.
  return CDialog::PreTranslateMessage(msg);
}

std::vector<int> CTextureManagerDialog::SelectedItems() const { return SelectedListItems(m_list); }

bool CTextureManagerDialog::IsDeletable(int item) const {
  // Two tests must pass: no entity uses the id, and the name is not built-in. The first relies on
  // the set handed to the constructor, which is not refreshed while the dialog is open.
  return !m_used.count(int(m_list.GetItemData(item))) && !IsBuiltIn(m_list.GetItemText(item, 0));
}

int CTextureManagerDialog::ChooseImageFiles(std::vector<CString>& paths, std::vector<CString>& names, bool several) {
  DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  if (several) flags |= OFN_ALLOWMULTISELECT;
  CMultiExtFilterFileDialog dialog(TRUE, nullptr, nullptr, flags, kFilter, this);
  const CString folder = ControlProfile().GetProfileString(kSettings, kImportFolder, "");
  // lpstrInitialDir only points at the characters of folder, so that string has to live until
  // DoModal returns.
  if (!folder.IsEmpty()) dialog.m_ofn.lpstrInitialDir = folder;
  if (dialog.DoModal() != IDOK) return 0;
  for (POSITION position = dialog.GetStartPosition(); position;) {
    const CString path = dialog.GetNextPathName(position);
    // Paths with either separator are accepted. With neither, slash is -1 and Mid(0) takes the
    // whole path.
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    CString name = path.Mid(slash + 1);
    // Cuts at the last dot: "photo.v2.png" gives "photo.v2". A name whose only dot comes first is
    // kept whole.
    if (const int dot = name.ReverseFind('.'); dot > 0) name = name.Left(dot);
    paths.push_back(path);
    names.push_back(name);
  }
  if (!paths.empty()) {
    const CString& first = paths.front();
    // Only the first file's folder is remembered, without its final separator: "C:\tex\a.png"
    // stores "C:\tex".
    ControlProfile().WriteProfileString(kSettings, kImportFolder,
                                        first.Left(std::max(first.ReverseFind('/'), first.ReverseFind('\\'))));
  }
  return 1;
}

CString CTextureManagerDialog::UniqueName(const CString& proposed) const {
  CString name = proposed;
  // The number is put after the proposed name each time, so a taken "wood" leads to "wood_1" and
  // then "wood_2", not "wood_1_2". Uniqueness matters because AddFromPicture answers a taken name
  // with the existing texture's id and adds nothing.
  for (int n = 1; m_working.HasName(name); ++n) name.Format("%s_%d", proposed.GetString(), n);
  return name;
}

void CTextureManagerDialog::AddTextures(const std::vector<CString>& paths) {
  for (const CString& path : paths) {
    BTCImageObject picture;
    if (!LoadImageFromFile(picture, path, "gs")) {
      AfxMessageBox(kUnreadable);
      // One unreadable file does not stop the others from being added.
      continue;
    }
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    CString proposed = path.Mid(slash + 1);
    // Cuts at the first dot, unlike ChooseImageFiles: "photo.v2.png" proposes "photo".
    if (const int dot = proposed.Find('.'); dot >= 0) proposed = proposed.Left(dot);
    const int id = m_working.AddFromPicture(std::make_unique<BTCImageData>(*picture.GetObjectDataPtr()),
                                            UniqueName(proposed), 0);
    const CTexture* texture = m_working.FindById(id);
    // AddFromPicture gives -1 for a picture it does not take, and no texture has that id, so
    // nothing is listed.
    if (!texture) continue;
    const int image = texture->AddToImageList(m_images);
    // Deleting a texture removes its item but leaves its image, so the new image's index can
    // exceed the item count; the list control then puts the item at the end.
    texture->InsertIntoList(image >= 0 ? image : m_list.GetItemCount(), image, m_list);
  }
}

void CTextureManagerDialog::OnNewTexture() {
  std::vector<CString> paths, names;
  if (ChooseImageFiles(paths, names, true)) AddTextures(paths);
}

void CTextureManagerDialog::OnChangeTexture() {
  const std::vector<int> items = SelectedItems();
  // Checked again because a double click comes here directly, without regard to the button's
  // state.
  if (items.size() != 1) return;
  std::vector<CString> paths, names;
  if (!ChooseImageFiles(paths, names, false) || paths.empty()) return;
  CTexture* texture = m_working.FindById(int(m_list.GetItemData(items.front())));
  // LoadImage reports a failure itself and keeps the old picture, so the list needs no update
  // then. On success the id stays the same, and entities painted with the texture keep their
  // reference.
  if (!texture || !texture->LoadImage(paths.front())) return;
  // The item's own image index is used, not its position, since the two drift apart once items
  // have been deleted.
  texture->ReplaceInImageList(m_images, m_list.GetItemImage(items.front()));
  m_list.Invalidate();
}

void CTextureManagerDialog::OnRenameTexture() {
  const std::vector<int> items = SelectedItems();
  // This only opens the label editor; the name changes in OnEndLabelEdit.
  if (items.size() == 1) m_list.EditLabel(items.front());
}

void CTextureManagerDialog::OnBeginLabelEdit(NMHDR*, LRESULT* result) {
  // Suspends the accelerators until OnEndLabelEdit. The FALSE result lets the edit begin.
  m_editingLabel = true;
  *result = FALSE;
}

bool CTextureManagerDialog::RenameItem(int item, const CString& name) {
  CTexture* texture = m_working.FindById(int(m_list.GetItemData(item)));
  // A new name may not start with "~" either: the texture would then count as built-in and be left
  // out when the table is stored.
  if (!texture || name.IsEmpty() || IsBuiltIn(name) || IsBuiltIn(texture->GetName())) return false;
  // Finding the texture itself is no clash, so confirming an unchanged name succeeds.
  if (const CTexture* other = m_working.FindByName(name); other && other != texture) return false;
  texture->SetName(name);
  m_list.SetItemText(item, 0, name);
  return true;
}

void CTextureManagerDialog::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
  const auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
  // Cleared before anything can fail, so the accelerators work again whether the name is accepted,
  // refused or cancelled.
  m_editingLabel = false;
  // A null pszText means the edit was cancelled. A nonzero result tells the list control to keep
  // the typed text.
  const std::vector<int> items = SelectedItems();
  *result = info->item.pszText && items.size() == 1 && RenameItem(items.front(), info->item.pszText);
}

void CTextureManagerDialog::OnDoubleClick(NMHDR*, LRESULT* result) {
  *result = 0;
  OnChangeTexture();
}

void CTextureManagerDialog::OnDeleteTextures() {
  std::vector<int> removed;
  for (int item : SelectedItems()) {
    // In a mixed selection the textures that must stay are passed over and the rest are deleted.
    if (!IsDeletable(item)) continue;
    const int id = int(m_list.GetItemData(item));
    removed.push_back(id);
    m_working.RemoveById(id);
  }
  // Items go in a second pass, looked up by id, because deleting one shifts the positions that
  // SelectedItems returned. After a deletion the index steps back, since the next item has moved
  // into the same place.
  for (int id : removed)
    for (int item = 0; item < m_list.GetItemCount(); ++item)
      if (int(m_list.GetItemData(item)) == id) m_list.DeleteItem(item--);
}

void CTextureManagerDialog::OnOK() {
  // Read before the base class ends the dialog. With no item or several selected, m_selectedName
  // stays as it was.
  if (const std::vector<int> items = SelectedItems(); items.size() == 1) m_selectedName = m_list.GetItemText(items.front(), 0);
  CDialog::OnOK();
}

void CTextureManagerDialog::OnUpdateChange(CCmdUI* ui) { ui->Enable(SelectedItems().size() == 1); }

void CTextureManagerDialog::OnUpdateRename(CCmdUI* ui) {
  const std::vector<int> items = SelectedItems();
  ui->Enable(items.size() == 1 && !IsBuiltIn(m_list.GetItemText(items.front(), 0)));
}

void CTextureManagerDialog::OnUpdateDelete(CCmdUI* ui) {
  const std::vector<int> items = SelectedItems();
  // One deletable item is enough to enable the command, which matches OnDeleteTextures skipping
  // the others.
  ui->Enable(std::any_of(items.begin(), items.end(), [&](int item) { return IsDeletable(item); }));
}

int CTextureTable::RunManagerDialog(CLayerTable& layers, CWnd* parent) {
  std::unordered_set<int> used;
  layers.ForEachEntityOfFlaggedLayers(
      [](void* user, CEntity* entity, void*, void*) {
        // Values of 0 or less are not collected as texture ids.
        if (entity->GetTexture() > 0) static_cast<std::unordered_set<int>*>(user)->insert(entity->GetTexture());
        return 1;
      },
      &used, nullptr, nullptr, 0);
  CTextureManagerDialog dialog(*this, std::move(used), parent);
  if (dialog.DoModal() != IDOK) return 0;
  // This has to come before Copy, which destroys the objects whose ids name the GL textures. A
  // texture with a changed picture also keeps its id, and CreateGLTexture skips names that exist,
  // so without the deletion the old picture would stay on screen.
  DeleteGLTextures();
  Copy(dialog.Working());
  CreateGLTextures();
  return 1;
}
