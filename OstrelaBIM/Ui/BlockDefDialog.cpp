/*
 * Runs two dialogs whose templates are built in code: one edits a block definition beside its
 * preview and an information tree, the other edits five style flags of a category. The block
 * dialog reads its view, block and table pointers in OnInitDialog, so they must be set before it
 * opens; a null one leaves its part of the dialog unfilled. OnOK first takes over the fields with
 * their range check, then asks CheckReference, and closes only when both agree. For the styles,
 * FromFlags fills the check members before the dialog runs and ToFlags turns them back into flags
 * afterwards.
 */
#include "OstrelaBIM/Ui/BlockDefDialog.h"

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/UiKit/TreeInfoSink.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using D = CBlockDefDialog;
constexpr DWORD kStyle = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int kGeometryImage = 45, kMemoryImage = 69;
// The extra bitmaps are appended to the first in this order. Image indexes such as the two above
// count through the joined list, so a change of order or size shifts them.
constexpr UINT kImagesBitmap = 412, kExtraBitmaps[] = {413, 414, 488};

// UDS_AUTOBUDDY ties the spin control to the control created just before it, so its entry must
// stay directly after the version field.
constexpr kv::DialogItem kItems[] = {
    kv::Control("", D::kPreviewId, WC_BUTTON, BS_OWNERDRAW, 7, 7, 156, 137),
    kv::Control("", D::kTreeId, WC_TREEVIEW,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 165, 7,
                156, 137),
    kv::LText("&Referencia:", -1, 7, 152, 60, 8),
    kv::EditText(D::kReferenceId, 70, 150, 251, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("&Descripción:", -1, 7, 168, 60, 8),
    kv::EditText(D::kDescriptionId, 70, 166, 251, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("&Categoría:", -1, 7, 184, 60, 8),
    kv::Control("", D::kCategoriesId, WC_COMBOBOX, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 70, 182, 160, 120),
    kv::LText("Versión:", -1, 236, 184, 30, 8),
    kv::EditText(D::kVersionId, 268, 182, 42, 12, ES_NUMBER | WS_TABSTOP),
    kv::Control("", D::kSpinId, UPDOWN_CLASS, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 310,
                182, 11, 12),
    kv::DefPushButton("Aceptar", IDOK, 217, 212, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 271, 212, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{
    "Propiedades de la definición de bloque", 0, 0, 329, 233, kStyle, 0, "MS Shell Dlg", 8, kItems};

using S = CCategoryStylesDialog;
// The five boxes have consecutive ids from kFirstCheckId, in the order of kFlags. DoDataExchange
// and the flag conversions pair them by index alone.
constexpr kv::DialogItem kStyleItems[] = {
    kv::GroupBox("Estilos:", -1, 7, 7, 152, 86),
    kv::CheckBox("No puede ser &eliminada", S::kFirstCheckId, 14, 20, 140, 10, WS_TABSTOP),
    kv::CheckBox("No puede cambiar de &nombre", S::kFirstCheckId + 1, 14, 34, 140, 10, WS_TABSTOP),
    kv::CheckBox("No puede cambiar su &jerarquía", S::kFirstCheckId + 2, 14, 48, 140, 10, WS_TABSTOP),
    kv::CheckBox("No puede ser e&xportada", S::kFirstCheckId + 3, 14, 62, 140, 10, WS_TABSTOP),
    kv::CheckBox("No puede crear categorías &hijas", S::kFirstCheckId + 4, 14, 76, 140, 10, WS_TABSTOP),
    kv::DefPushButton("Aceptar", IDOK, 55, 102, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 109, 102, 50, 14),
};
constexpr kv::DialogTemplate kStyleTemplate{"Estilos de la categoría", 0, 0, 166, 123, kStyle, 0, "MS Shell Dlg", 8,
                                            kStyleItems};

}  // namespace

CBlockDefDialog::CBlockDefDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kTemplate); }

// Returns 0 for a usable reference, otherwise the id of the message that OnOK shows. The block
// being edited may keep its own name, and without a table only the characters are checked.
UINT CBlockDefDialog::CheckReference(const CString& reference) const {
  if (m_pTable)
    if (const CBlock* other = m_pTable->FindBlockByName(reference); other && other != m_pEditedBlock)
      return kNameTaken;
  if (reference.IsEmpty() || reference.FindOneOf(kForbidden) >= 0) return kInvalidName;
  return 0;
}

BOOL CBlockDefDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Preview.SubclassDlgItem(kPreviewId, this);
  // The preview draws the block for the view's document.
  if (m_pView) m_Preview.m_pDoc = dynamic_cast<CIGDoc*>(m_pView->GetDocument());
  if (m_pBlock) {
    // m_previewSource owns the source and the preview holds a plain pointer to it, so the source
    // must live as long as the preview may draw.
    m_previewSource = std::make_unique<CBlockPreviewSource>(*m_pBlock);
    m_Preview.m_pImageSource = m_previewSource.get();
  }
  m_Tree.SubclassDlgItem(kTreeId, this);
  m_Categories.SubclassDlgItem(kCategoriesId, this);
  if (m_pBlock) {
    LoadImageListFromBitmap(m_Images, "OstrelaBIMUi", kImagesBitmap);
    for (const UINT bitmap : kExtraBitmaps) AddBitmapToImageList(m_Images, "OstrelaBIMUi", bitmap);
    if (m_Images.GetImageCount() > 0) m_Tree.SetImageList(&m_Images, TVSIL_NORMAL);
    CTreeInfoSink sink(m_Tree);
    const InfoTreeItem root = sink.InsertItem(bimui::UiString(12144), kGeometryImage, InfoTreeItem(0));
    CString memory;
    memory.Format(bimui::UiString(14057), nuConvertFltToIntlStr(double(m_pBlock->GetMemorySize() / 1024), 0, 2).GetString());
    sink.InsertItem(memory, kMemoryImage, root);
    m_pBlock->AddInfoToTree(sink, root, 0);
    // A tree item can be expanded only once it has children, so this follows the inserts.
    m_Tree.Expand(CTreeInfoSink::Item(root), TVE_EXPAND);
    sink.SetBold(root);
  }
  // The images are loaded only when there is a block; without them the combo shows plain text.
  if (m_Images.GetImageCount() > 0) m_Categories.SetImageList(&m_Images);
  if (m_pTable) m_pTable->Categories().FillCombo(m_Categories);
  // A category that is not in the combo falls back to the first entry.
  int chosen = 0;
  for (int i = 0; i < m_Categories.GetCount(); ++i)
    if (int(m_Categories.GetItemData(i)) == m_nCategory) chosen = i;
  m_Categories.SetCurSel(chosen);
  // The same limits as in DoDataExchange: the arrows stop at them, while a typed number is checked
  // there.
  if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kSpinId))) spin->SetRange32(0, 100);
  return TRUE;
}

void CBlockDefDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, kReferenceId, m_strReference);
  DDX_Text(dx, kDescriptionId, m_strDescription);
  DDX_Text(dx, kVersionId, m_nVersion);
  // The range check must directly follow the exchange of its own field, because on failure it
  // returns the focus to the control exchanged last. UpdateData then returns FALSE and OnOK leaves
  // the dialog open.
  DDV_MinMaxInt(dx, m_nVersion, 0, 100);
}

void CBlockDefDialog::OnOK() {
  if (!m_pTable || !UpdateData(TRUE)) return;
  // The category is not part of DoDataExchange, so it is read here; with nothing selected the old
  // value stays.
  if (const int selected = m_Categories.GetCurSel(); selected >= 0) m_nCategory = int(m_Categories.GetItemData(selected));
  if (const UINT refusal = CheckReference(m_strReference)) {
    CString message = bimui::UiString(refusal);
    message.Replace("%1", m_strReference);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(kReferenceId))) {
      edit->SetFocus();
      // Selects the whole text, so that typing replaces the refused reference.
      edit->SetSel(0, -1);
    }
    return;
  }
  // The fields were already taken over above, so the dialog ends directly instead of through
  // CDialog::OnOK, which would exchange them again.
  EndDialog(IDOK);
}

CCategoryStylesDialog::CCategoryStylesDialog(CWnd* parent) : CDialog(kTemplateId, parent) {
  SetTemplate(&kStyleTemplate);
}

void CCategoryStylesDialog::FromFlags(int flags) {
  // The masked bit is reduced to 0 or 1 because DDX_Check knows only the states 0, 1 and 2.
  for (int i = 0; i < 5; ++i) m_bChecks[i] = (flags & kFlags[i]) ? 1 : 0;
}

// Starts from the flags passed in and sets or clears only the five of kFlags, so other bits
// survive. Pass the category's present flags, not 0, to keep them.
int CCategoryStylesDialog::ToFlags(int flags) const {
  for (int i = 0; i < 5; ++i) flags = m_bChecks[i] ? flags | kFlags[i] : flags & ~kFlags[i];
  return flags;
}

void CCategoryStylesDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int i = 0; i < 5; ++i) DDX_Check(dx, kFirstCheckId + i, m_bChecks[i]);
}
