/*
 * Filters a fixed list of candidate entities through two check lists and, on OK, makes those that
 * pass the document's selection. OnInitDialog collects the candidates and fills the layer list
 * first, because the kind list is counted from the checked layers. A change of a layer's check
 * refills the kinds, whose own checks are remembered by name. Rows are identified by their item
 * data and not by position, since sorting moves them. GetKindName ties both ends together: its
 * text is what a kind is listed under and what OnOK looks an entity up by.
 */
#include "OstrelaBIM/Ui/DlgSelectAll.h"

#include <algorithm>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Ui/SelectKindCounts.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {

constexpr int kNoId = -1;
constexpr DWORD kListStyle = LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

using Dialog = CDlgSelectAll;
constexpr kv::DialogItem kItems[] = {
    kv::Control("", Dialog::kKindListId, WC_LISTVIEW, kListStyle, 7, 7, 215, 170),
    kv::Control("", Dialog::kLayerListId, WC_LISTVIEW, kListStyle, 228, 7, 130, 170),
    kv::CheckBox("Color de trazo:", Dialog::kColorFilterId, 7, 185, 70, 10, WS_TABSTOP),
    kv::Control("", Dialog::kColorId, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 80, 183, 70, 14),
    kv::CheckBox("Realizar zoom sobre los elementos seleccionados.", Dialog::kZoomId, 7, 203, 215, 10, WS_TABSTOP),
    kv::DefPushButton("Aceptar", IDOK, 252, 201, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 308, 201, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Seleccionar", 0, 0, 365, 222,
                                       DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                                       "MS Shell Dlg", 8, kItems};

CString WholeNumber(double value) { return nuConvertFltToIntlStr(value, 0, 2); }

// Leaves room for a vertical scroll bar, so that its appearance does not make the columns wider
// than the list.
int ListWidthLessScrollBar(const CListCtrl& list) {
  CRect client;
  list.GetClientRect(&client);
  return client.Width() - GetSystemMetrics(SM_CXVSCROLL);
}

// LVN_ITEMCHANGED also reports selection and focus changes. A check box is held in the state image
// bits, so only a difference there counts: unchecked to checked goes from 0x1000 to 0x2000, while
// selecting a row changes bits outside the mask. An index of -1 stands for no single row and is
// refused.
bool IsCheckChange(const NMLISTVIEW& change) {
  return change.iItem >= 0 && ((change.uNewState ^ change.uOldState) & LVIS_STATEIMAGEMASK) != 0;
}

// What the kind list's rows are compared by while it sorts.
struct SortKeys {
  // Keyed by item data, because that is what the list control hands to the comparison, not row
  // numbers. SortKindList fills just the map that `numeric` calls for.
  std::unordered_map<LPARAM, CString> texts;
  std::unordered_map<LPARAM, double> numbers;
  bool numeric = false;
  bool ascending = true;
};

// Both rows must have a key in the map in use, as at() throws for a missing one. Equal values give
// 0 in either direction.
int CompareKindRows(LPARAM first, LPARAM second, LPARAM data) {
  const auto& keys = *reinterpret_cast<const SortKeys*>(data);
  int order = 0;
  if (keys.numeric) {
    const double a = keys.numbers.at(first), b = keys.numbers.at(second);
    order = a < b ? -1 : (b < a ? 1 : 0);
  } else {
    order = keys.texts.at(first).Compare(keys.texts.at(second));
  }
  return keys.ascending ? order : -order;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSelectAll, CDialog)
  ON_BN_CLICKED(CDlgSelectAll::kColorFilterId, &CDlgSelectAll::OnColorFilter)
  ON_NOTIFY(LVN_ITEMCHANGED, CDlgSelectAll::kKindListId, &CDlgSelectAll::OnKindChanged)
  ON_NOTIFY(LVN_ITEMCHANGED, CDlgSelectAll::kLayerListId, &CDlgSelectAll::OnLayerChanged)
  ON_NOTIFY(LVN_COLUMNCLICK, CDlgSelectAll::kKindListId, &CDlgSelectAll::OnKindColumnClick)
  ON_NOTIFY(LVN_COLUMNCLICK, CDlgSelectAll::kLayerListId, &CDlgSelectAll::OnLayerColumnClick)
  ON_MESSAGE(CChooseColorControl::kMsgIndexChanged, &CDlgSelectAll::OnColorIndexChanged)
END_MESSAGE_MAP()

CDlgSelectAll::CDlgSelectAll(CIGDoc* document, CWnd* parent)
    : CDialog(kTemplateId, parent), m_ColorCtrl(nullptr, -1, TRUE, TRUE, FALSE), m_pDoc(document) {
  SetTemplate(&kTemplate);
}

void CDlgSelectAll::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kKindListId, m_KindList);
  DDX_Control(dx, kLayerListId, m_LayerList);
  DDX_Control(dx, kColorId, m_ColorCtrl);
  DDX_Check(dx, kColorFilterId, m_bColorFilter);
  DDX_Check(dx, kZoomId, m_bZoom);
  // The colour index has no DDX call of its own, so it is read from the control here; OnInitDialog
  // puts it in.
  if (dx->m_bSaveAndValidate) m_nColor = m_ColorCtrl.m_nIndex;
}

BOOL CDlgSelectAll::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pDoc) m_ColorCtrl.m_pColorTable = &m_pDoc->m_colours;
  m_ColorCtrl.m_nIndex = m_nColor;
  ShowColorControl();
  m_Images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 80, 0);
  const auto png = kv::FindEmbedded("OstrelaBIMDocument", "res/images/412.png");
  m_Images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
  m_KindList.SetImageList(&m_Images, LVSIL_SMALL);
  m_LayerList.SetImageList(&m_Images, LVSIL_SMALL);
  for (CListCtrl* list : {&m_KindList, &m_LayerList}) list->SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  if (m_pDoc) {
    // The pointers are copied into m_Candidates, so the list stays as it is when OnOK later clears
    // the selection. Changing the checks narrows this list and can't add entities from outside it.
    if (m_pDoc->m_selection.GetCount() > 0) {
      CEntsGroup selected;
      m_pDoc->m_selection.CollectAll(selected);
      m_Candidates = selected.Entities();
    } else {
      // Entities of hidden or locked layers come in here too. They drop out later, since
      // FillLayerList gives those layers no row and so they can't count as checked.
      for (const CLayer* layer : m_pDoc->m_layers.GetLayersInOrder()) {
        CEntsGroup entities;
        layer->CollectAll(entities);
        m_Candidates.insert(m_Candidates.end(), entities.Entities().begin(), entities.Entities().end());
      }
    }
  }
  m_LayerList.InsertColumn(0, "Filtro por capa", LVCFMT_LEFT, ListWidthLessScrollBar(m_LayerList));
  m_LayerHeader.Attach(m_LayerList);
  FillLayerList();
  const int width = ListWidthLessScrollBar(m_KindList);
  m_KindList.InsertColumn(0, "Filtro por tipo", LVCFMT_LEFT, width * 70 / 100);
  m_KindList.InsertColumn(1, "Uds", LVCFMT_RIGHT, width * 15 / 100);
  m_KindList.InsertColumn(2, "kB", LVCFMT_RIGHT, width * 15 / 100);
  m_KindHeader.Attach(m_KindList);
  FillKindList();
  const int state = m_nSortState;
  // With bit 0 set, SortKindList(0) sorts the names upwards. It also changes the state, so the
  // earlier value is put back for the first click on a header.
  m_nSortState = 1;
  SortKindList(0);
  m_nSortState = state;
  m_bReady = TRUE;
  return TRUE;
}

void CDlgSelectAll::FillLayerList() {
  m_filling = true;
  if (m_pDoc)
    for (const CLayer* layer : m_pDoc->m_layers.GetLayersInOrder()) {
      if (!layer->IsVisible(0) || layer->IsLocked(0) || layer->GetCount() == 0) continue;
      const int row = m_LayerList.InsertItem(m_LayerList.GetItemCount(), layer->GetName(), layer->GetTreeImage());
      // The handle is the id that CheckedLayers returns and OnOK compares with EntityLayerId.
      m_LayerList.SetItemData(row, DWORD_PTR(layer->GetHandle()));
      m_LayerList.SetCheck(row, TRUE);
    }
  m_filling = false;
  m_LayerHeader.UpdateFromRows();
}

// A type "Puerta" with block name "P1" gives "Puerta: 'P1'"; without a type name it gives "Ref:
// 'P1'". With no block name the type name stands alone, and the entity's label is used when both
// are empty. The recorded picture is looked up by the type name before the block name is joined to
// it, and only when both are present.
CString CDlgSelectAll::GetKindName(const CEntity& entity, int* image) const {
  if (image) *image = entity.GetImageIndex();
  CString name = entity.GetTypeName();
  const CString& reference = entity.GetBlockName();
  if (!reference.IsEmpty()) {
    CString text;
    if (name.IsEmpty()) {
      text.Format("Ref: '%s'", reference.GetString());
    } else {
      text.Format("%s: '%s'", name.GetString(), reference.GetString());
      if (image)
        if (const auto found = m_KindImages.find(name); found != m_KindImages.end()) *image = found->second;
    }
    name = text;
  }
  if (name.IsEmpty()) name = *entity.GetLabel();
  return name;
}

// Holds checked layers only, so being in the map is enough and callers don't look at the value.
std::unordered_map<int, bool> CDlgSelectAll::CheckedLayers() const {
  std::unordered_map<int, bool> layers;
  for (int row = 0; row < m_LayerList.GetItemCount(); ++row)
    if (m_LayerList.GetCheck(row)) layers[int(m_LayerList.GetItemData(row))] = true;
  return layers;
}

// Unlike CheckedLayers, this keeps the unchecked rows too, with false: FillKindList needs them to
// restore a cleared check.
std::unordered_map<CString, bool> CDlgSelectAll::KindChecks() const {
  std::unordered_map<CString, bool> checks;
  for (int row = 0; row < m_KindList.GetItemCount(); ++row) {
    const auto name = m_KindNames.find(m_KindList.GetItemData(row));
    if (name != m_KindNames.end()) checks[name->second] = m_KindList.GetCheck(row) != FALSE;
  }
  return checks;
}

void CDlgSelectAll::FillKindList() {
  CWaitCursor wait;
  std::unordered_set<int> layers;
  for (const auto& [id, checked] : CheckedLayers()) layers.insert(id);
  // Must come before the rows and m_KindNames are emptied, because the current checks are read
  // from them. Kinds no longer listed keep their earlier entry.
  for (const auto& [text, checked] : KindChecks()) m_kindChecks[text] = checked;
  const std::vector<KindCount> kinds =
      CountKinds(m_Candidates, layers, [this](const CEntity& entity, int* image) { return GetKindName(entity, image); });
  // SetCheck makes the list send LVN_ITEMCHANGED at once; the flag keeps OnKindChanged from
  // updating the header for each row.
  m_filling = true;
  m_KindList.DeleteAllItems();
  m_KindNames.clear();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const KindCount& kind = kinds[i];
    const int row = m_KindList.InsertItem(m_KindList.GetItemCount(), kind.text, kind.image);
    m_KindList.SetItemData(row, DWORD_PTR(i));
    m_KindNames[DWORD_PTR(i)] = kind.text;
    m_KindList.SetItemText(row, 1, WholeNumber(kind.count));
    m_KindList.SetItemText(row, 2, WholeNumber(double(kind.bytes / 1024)));
    const auto previous = m_kindChecks.find(kind.text);
    // A kind not seen before starts checked.
    m_KindList.SetCheck(row, previous == m_kindChecks.end() || previous->second);
  }
  m_filling = false;
  m_KindHeader.UpdateFromRows();
}

// Each column has a bit in m_nSortState, and the number columns read theirs the other way round
// from the names. From state 1, a click on column 1 finds bit 2 clear, sorts upwards and leaves 2;
// a second click finds it set, sorts downwards and leaves 0. Only the last column's bit survives,
// so changing column starts afresh.
void CDlgSelectAll::SortKindList(int column) {
  CWaitCursor wait;
  const int bit = 1 << column;
  const bool bitSet = (m_nSortState & bit) != 0;
  SortKeys keys;
  keys.numeric = column > 0;
  keys.ascending = column == 0 ? bitSet : !bitSet;
  for (int row = 0; row < m_KindList.GetItemCount(); ++row) {
    const LPARAM data = LPARAM(m_KindList.GetItemData(row));
    const CString text = m_KindList.GetItemText(row, column);
    // The numbers are read back from the text shown, so sizes compare in whole kilobytes.
    if (keys.numeric) keys.numbers[data] = nuConvertIntlStrToFlt(text);
    else keys.texts[data] = text;
  }
  // The sort is finished when the call returns, so passing the address of a local is enough.
  m_KindList.SortItems(CompareKindRows, DWORD_PTR(&keys));
  m_nSortState = bitSet ? 0 : bit;
}

// Asks the check box itself, as m_bColorFilter changes only when UpdateData runs.
void CDlgSelectAll::ShowColorControl() {
  m_ColorCtrl.ShowWindow(IsDlgButtonChecked(kColorFilterId) ? SW_SHOW : SW_HIDE);
}

void CDlgSelectAll::OnColorFilter() { ShowColorControl(); }

void CDlgSelectAll::OnKindChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (!m_filling && IsCheckChange(*reinterpret_cast<const NMLISTVIEW*>(header))) m_KindHeader.UpdateFromRows();
}

void CDlgSelectAll::OnLayerChanged(NMHDR* header, LRESULT* result) {
  *result = 0;
  if (m_filling || !IsCheckChange(*reinterpret_cast<const NMLISTVIEW*>(header))) return;
  m_LayerHeader.UpdateFromRows();
  if (m_bReady) FillKindList();
}

void CDlgSelectAll::OnKindColumnClick(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto& click = *reinterpret_cast<const NMLISTVIEW*>(header);
  if (!m_KindHeader.IsOnBox(click)) {
    SortKindList(click.iSubItem);
    return;
  }
  m_filling = true;
  // One toggle changes many rows; the header updates itself, so the row notifications are ignored
  // meanwhile.
  m_KindHeader.ToggleRows();
  m_filling = false;
}

void CDlgSelectAll::OnLayerColumnClick(NMHDR*, LRESULT* result) {
  *result = 0;
  m_filling = true;
  m_LayerHeader.ToggleRows();
  m_filling = false;
  // The ignored notifications would each have refilled the kinds; this does it once for all the
  // layers.
  FillKindList();
}

void CDlgSelectAll::OnOK() {
  if (!UpdateData(TRUE)) return;
  const std::unordered_map<int, bool> layers = CheckedLayers();
  const std::unordered_map<CString, bool> kinds = KindChecks();
  // With no kinds listed the dialog closes as accepted and the selection stays untouched.
  if (m_KindList.GetItemCount() == 0 || !m_pDoc) {
    EndDialog(IDOK);
    return;
  }
  CEntsGroup taken;
  for (CEntity* entity : m_Candidates) {
    // An entity must pass every test: a checked layer, a checked kind and, if asked for, exactly
    // the chosen colour index.
    if (!layers.contains(EntityLayerId(*entity))) continue;
    const auto kind = kinds.find(GetKindName(*entity, nullptr));
    if (kind == kinds.end() || !kind->second) continue;
    if (m_bColorFilter && entity->GetColor() != m_nColor) continue;
    taken.Add(entity);
  }
  // When nothing passes, the earlier selection is kept instead of being cleared.
  if (taken.GetSize() > 0) {
    m_pDoc->ClearSelection(1);
    const int redraw = 1;
    m_pDoc->SelectEntities(taken, &redraw);
    // The zoom command works on the selection, so it has to follow SelectEntities.
    if (m_bZoom) m_pDoc->ExecuteCommand(kZoomToSelection);
  }
  EndDialog(IDOK);
}
