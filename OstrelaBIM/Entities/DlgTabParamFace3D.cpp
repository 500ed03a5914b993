/*
 * Adds the repetitions and the reset check to the point table page it derives from, which is given
 * the four columns at construction. The list itself is set up once the window exists, and each
 * exchange runs the table's part before the two fields added here.
 */
#include "OstrelaBIM/Entities/DlgTabParamFace3D.h"

#include "OstrelaBIM/Entities/GeometryPageFields.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

using geometry_page::kRemoveTransformationId, geometry_page::kRepetitionsId, geometry_page::kRepetitionsLabelId;
// The three ids come from geometry_page, and DoDataExchange uses the same constants, so box and
// member stay matched.
constexpr kv::DialogItem kItems[] = {
    kv::Control("", CDlgTabParamFace3D::kListId, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                7, 7, 236, 200),
    kv::LText("&Repeticiones (iteración sobre el parámetro predefinido «i»):", kRepetitionsLabelId, 7, 215, 236, 8),
    kv::EditText(kRepetitionsId, 7, 226, 143, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::CheckBox("&Eliminar la transformación debida a operaciones de edición anteriores.", kRemoveTransformationId, 7,
                 244, 236, 10, WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Geometría", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

// The shares add up to 1: 0.10 + 3 × 0.30.
constexpr CDlgTabPointTable::Column kColumns[] = {{"Vértice", 0.10}, {"X", 0.30}, {"Y", 0.30}, {"Z", 0.30}};

}  // namespace

CDlgTabParamFace3D::CDlgTabParamFace3D() : CDlgTabPointTable(kColumns) { SetTemplate(&kTemplate); }

BOOL CDlgTabParamFace3D::OnInitDialog() {
  CDlgTabPointTable::OnInitDialog();
  // Has to follow the base call, since the list control does not exist before the dialog is
  // initialised.
  SetupList();
  return TRUE;
}

void CDlgTabParamFace3D::DoDataExchange(CDataExchange* dx) {
  CDlgTabPointTable::DoDataExchange(dx);
  // Kept as text, so an expression is taken as typed and not evaluated here.
  DDX_Text(dx, kRepetitionsId, m_strRepetitions);
  DDX_Check(dx, kRemoveTransformationId, m_bRemoveTransformation);
}
