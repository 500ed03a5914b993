/*
 * Lays out the prism's geometry page and moves its nine texts between the edits and m_texts. The
 * constructor hands the base page the column table and the dialog template; OnInitDialog then
 * adjusts the controls to the mode and sets up the point list. The texts are exchanged by position
 * and not parsed here, so an expression passes through as typed.
 */
#include "OstrelaBIM/Entities/DlgTabPrism.h"

#include "OstrelaBIM/Entities/GeometryPageFields.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr int kNoId = -1;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_TABSTOP;

using Page = CDlgTabPrism;
using geometry_page::kRemoveTransformationId, geometry_page::kRepetitionsId, geometry_page::kRepetitionsLabelId;
// The order of the items is the tab order, and a label's "&" key moves the focus to the next
// control that can take it, so each label must stay just before its edit.
constexpr kv::DialogItem kItems[] = {
    kv::GroupBox("Vector dirección:", kNoId, 7, 7, 236, 30),
    kv::LText("X:", kNoId, 14, 20, 10, 8),
    kv::EditText(Page::kDirectionXId, 26, 18, 56, 12, kEdit | WS_GROUP),
    kv::LText("Y:", kNoId, 90, 20, 10, 8),
    kv::EditText(Page::kDirectionYId, 102, 18, 56, 12, kEdit),
    kv::LText("Z:", kNoId, 166, 20, 10, 8),
    kv::EditText(Page::kDirectionZId, 178, 18, 56, 12, kEdit),
    kv::LText("Altura de &objeto:", kNoId, 7, 45, 80, 8),
    kv::EditText(Page::kHeightId, 90, 43, 60, 12, kEdit),
    kv::GroupBox("Origen:", kNoId, 7, 60, 236, 30),
    kv::LText("X:", kNoId, 14, 73, 10, 8),
    kv::EditText(Page::kOriginXId, 26, 71, 56, 12, kEdit | WS_GROUP),
    kv::LText("Y:", kNoId, 90, 73, 10, 8),
    kv::EditText(Page::kOriginYId, 102, 71, 56, 12, kEdit),
    kv::LText("Z:", kNoId, 166, 73, 10, 8),
    kv::EditText(Page::kOriginZId, 178, 71, 56, 12, kEdit),
    kv::LText("Ángulo de &rotación:", kNoId, 7, 99, 80, 8),
    kv::EditText(Page::kRotationId, 90, 97, 60, 12, kEdit),
    kv::LText("&Repeticiones (iteración sobre el parámetro predefinido «i»):", kRepetitionsLabelId, 7, 115, 236, 8),
    kv::EditText(kRepetitionsId, 7, 126, 143, 12, kEdit),
    kv::CheckBox("&Eliminar la transformación debida a operaciones de edición anteriores.", kRemoveTransformationId, 7,
                 143, 236, 10, WS_TABSTOP),
    kv::Control("", Page::kListId, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 158, 236,
                120),
};
constexpr kv::DialogTemplate kTemplate{"Geometría", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

// The base page keeps a span over this array, not a copy, so the array has to outlive the pages.
constexpr CDlgTabPointTable::Column kColumns[] = {{"Pto", 0.10}, {"x'", 0.45}, {"y'", 0.45}};

}  // namespace

CDlgTabPrism::CDlgTabPrism(bool parametric) : CDlgTabPointTable(kColumns), m_bParametric(parametric) {
  SetTemplate(&kTemplate);
}

BOOL CDlgTabPrism::OnInitDialog() {
  CDlgTabPointTable::OnInitDialog();
  if (!m_bParametric)
    for (const int id : {kRepetitionsId, kRemoveTransformationId}) GetDlgItem(id)->ShowWindow(SW_HIDE);
  SetupList();
  return TRUE;
}

void CDlgTabPrism::DoDataExchange(CDataExchange* dx) {
  CDlgTabPointTable::DoDataExchange(dx);
  // The position here is the index into m_texts: kIds[3] is the height, so m_texts[3] holds it.
  // The repetitions come before the rotation although the page shows them the other way round. A
  // missing id would compile and leave a 0 at the end.
  constexpr int kIds[kTextCount] = {kDirectionXId, kDirectionYId, kDirectionZId, kHeightId, kOriginXId,
                                    kOriginYId,    kOriginZId,    kRepetitionsId, kRotationId};
  for (int i = 0; i < kTextCount; ++i) DDX_Text(dx, kIds[i], m_texts[std::size_t(i)]);
  DDX_Check(dx, kRemoveTransformationId, m_bRemoveTransformation);
}
