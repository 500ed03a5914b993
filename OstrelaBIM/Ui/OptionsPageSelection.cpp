/*
 * Edits how selected entities, the selection cursor and the cursor lines look, and the two limits
 * for drawing vertices. DoDataExchange carries the values between the public members and the
 * controls, on opening and on saving. OnInitDialog lets the base class run the first exchange,
 * which binds the spins, and then ties each spin to its edit.
 */
#include "OstrelaBIM/Ui/OptionsPageSelection.h"

#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

using Page = COptionsPageSelection;
constexpr int kNoId = -1;
// The spin writes its position into its edit, without thousands separators, so 10000 stays plain
// digits for DDX_Text to parse.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
// WS_GROUP on the first button of each radio set marks where the set starts; without it,
// neighbouring sets would act as one and their indexes would shift.
constexpr kv::DialogItem kItems[] = {
    kv::GroupBox("Estilo de selección:", kNoId, 7, 7, 260, 40),
    kv::AutoRadioButton("Estilo tradicional basado en patrones.", Page::kStyleId, 16, 19, 240, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Estilo nuevo basado en colores transparentes.", 640, 16, 31, 240, 10),
    kv::GroupBox("Tamaño del cursor de selección:", kNoId, 7, 53, 260, 28),
    kv::AutoRadioButton("&Normal", Page::kCursorId, 16, 65, 70, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("&Medio", 642, 96, 65, 70, 10),
    kv::AutoRadioButton("&Grande", 643, 176, 65, 70, 10),
    kv::GroupBox("Líneas de cursor:", kNoId, 7, 87, 260, 28),
    kv::AutoRadioButton("N&o representar", Page::kCursorLinesId, 16, 99, 75, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Modo &Espacio", 702, 96, 99, 75, 10),
    kv::AutoRadioButton("Modo &Pantalla", 703, 176, 99, 75, 10),
    kv::GroupBox("Representación de vértices de entidades seleccionadas:", kNoId, 7, 121, 260, 50),
    kv::LText("Tamaño mínimo en píxeles para representar un vértice:", kNoId, 16, 135, 190, 8),
    kv::EditText(Page::kMinPixelsId, 210, 133, 48, 12, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP),
    kv::Control("", Page::kMinPixelsSpinId, UPDOWN_CLASS, kSpin, 250, 133, 10, 12),
    kv::LText("Ocultar vértices si las entidades seleccionadas superan las:", kNoId, 16, 153, 190, 8),
    kv::EditText(Page::kMaxCountId, 210, 151, 48, 12, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP),
    kv::Control("", Page::kMaxCountSpinId, UPDOWN_CLASS, kSpin, 250, 151, 10, 12),
};
constexpr kv::DialogTemplate kTemplate{"Selección", 0, 0, 274, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

COptionsPageSelection::COptionsPageSelection() : CMFCPropertyPage(kTemplateId) { SetTemplate(&kTemplate); }

void COptionsPageSelection::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kMinPixelsSpinId, m_minPixelsSpin);
  DDX_Control(dx, kMaxCountSpinId, m_maxCountSpin);
  // DDX_Radio exchanges the index of the checked button within its group, counted from 0 in
  // template order. The ids need not be consecutive: "Modo Pantalla" has id 703 but gives 2.
  DDX_Radio(dx, kStyleId, m_nSelectionStyle);
  DDX_Radio(dx, kCursorId, m_nSelectionCursor);
  DDX_Radio(dx, kCursorLinesId, m_nCursorLines);
  DDX_Text(dx, kMinPixelsId, m_nMinPixelsToDrawVertices);
  DDX_Text(dx, kMaxCountId, m_nMaxSelectionCountToDrawVertices);
}

BOOL COptionsPageSelection::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  // The template style does not pair spins by itself, so each one is given its edit here.
  m_minPixelsSpin.SetBuddy(GetDlgItem(kMinPixelsId));
  m_minPixelsSpin.SetRange32(0, 100);
  m_maxCountSpin.SetBuddy(GetDlgItem(kMaxCountId));
  m_maxCountSpin.SetRange32(0, 10000);
  // The spins' positions from the edits' values.
  m_minPixelsSpin.SetPos32(m_nMinPixelsToDrawVertices);
  // Must follow SetRange32: a position outside the range is clipped, and under the control's
  // default range a count of 5000 would end up as 100.
  m_maxCountSpin.SetPos32(m_nMaxSelectionCountToDrawVertices);
  return TRUE;
}
