/*
 * Fills an icon list from arrays the caller sets before the dialog opens and hands back one value,
 * m_dwResult. OnInitDialog builds the entries from m_aImages and m_aItemData, matched by index,
 * and both ways of accepting go through OnOK, which reads the selection.
 */
#include "OstrelaBIM/Ui/ChooseDialog.h"

#include "OstrelaBIM/UiKit/SmallDialogStyles.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DataExchange.h"

namespace {

// The list takes four pictures of 140 pixels side by side.
constexpr kv::DialogItem kItems[] = {
    kv::Control("", CChooseDialog::kIdList, WC_LISTVIEW,
                LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE | WS_BORDER | WS_TABSTOP, 7, 7, 430, 110),
    kv::DefPushButton("Aceptar", IDOK, 331, 123, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 387, 123, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Seleccionar tipo de superficie mallada", 0, 0, 444, 144, small_dialogs::kStyle,
                                       0, "MS Shell Dlg", 8, kItems};

}  // namespace

BEGIN_MESSAGE_MAP(CChooseDialog, CDialog)
  ON_NOTIFY(NM_DBLCLK, CChooseDialog::kIdList, &CChooseDialog::OnDoubleClick)
END_MESSAGE_MAP()

CChooseDialog::CChooseDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kTemplate); }

void CChooseDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kIdList, m_List);
}

BOOL CChooseDialog::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_List; the list can't be used before it.
  CDialog::OnInitDialog();
  CWaitCursor wait;
  m_List.SetImageList(&m_Images, LVSIL_NORMAL);
  for (std::size_t i = 0; i < m_aImages.size(); ++i) {
    const int item = m_List.InsertItem(int(i), "", m_aImages[i]);
    // m_aItemData may be shorter than m_aImages: the entries beyond its end get 0.
    m_List.SetItemData(item, i < m_aItemData.size() ? m_aItemData[i] : 0);
  }
  if (m_List.GetItemCount() > 0) m_List.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  return TRUE;
}

void CChooseDialog::OnOK() {
  const int selected = m_List.GetNextItem(-1, LVNI_SELECTED);
  // Taken before the base OnOK ends the dialog, while the list still has its window.
  if (selected >= 0) m_dwResult = m_List.GetItemData(selected);
  CDialog::OnOK();
}

void CChooseDialog::OnDoubleClick(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_List.GetNextItem(-1, LVNI_SELECTED) >= 0) OnOK();
}
