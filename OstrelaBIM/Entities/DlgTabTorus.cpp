/*
 * Edits a torus either as numbers in m_shape or as expression texts in m_texts. DoDataExchange
 * pairs control ids, numbers and texts by position: eleven values in a loop, then the two ring
 * counts, and last the repetitions, which only the parametric mode exchanges along with the check.
 * Nothing is converted here, so the angles in m_shape are the degrees shown in the edits.
 */
#include "OstrelaBIM/Entities/DlgTabTorus.h"

#include "OstrelaBIM/Entities/GeometryPageFields.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr int kNoId = -1;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_TABSTOP;

using Page = CDlgTabTorus;
using geometry_page::kRemoveTransformationId, geometry_page::kRepetitionsId, geometry_page::kRepetitionsLabelId;
// This order sets the tab order and which control a label's "&" key reaches. It has no bearing on
// the exchange, which finds the controls by id.
constexpr kv::DialogItem kItems[] = {
    kv::GroupBox("Origen:", kNoId, 7, 7, 236, 30),
    kv::LText("X:", kNoId, 14, 20, 10, 8),
    kv::EditText(Page::kOriginXId, 26, 18, 56, 12, kEdit | WS_GROUP),
    kv::LText("Y:", kNoId, 90, 20, 10, 8),
    kv::EditText(Page::kOriginYId, 102, 18, 56, 12, kEdit),
    kv::LText("Z:", kNoId, 166, 20, 10, 8),
    kv::EditText(Page::kOriginZId, 178, 18, 56, 12, kEdit),
    kv::GroupBox("Vector dirección:", kNoId, 7, 42, 236, 30),
    kv::LText("X:", kNoId, 14, 55, 10, 8),
    kv::EditText(Page::kDirectionXId, 26, 53, 56, 12, kEdit | WS_GROUP),
    kv::LText("Y:", kNoId, 90, 55, 10, 8),
    kv::EditText(Page::kDirectionYId, 102, 53, 56, 12, kEdit),
    kv::LText("Z:", kNoId, 166, 55, 10, 8),
    kv::EditText(Page::kDirectionZId, 178, 53, 56, 12, kEdit),
    kv::LText("Radio del toro:", kNoId, 7, 81, 110, 8),
    kv::EditText(Page::kTorusRadiusId, 120, 79, 60, 12, kEdit),
    kv::LText("Radio exterior del anillo:", kNoId, 7, 97, 110, 8),
    kv::EditText(Page::kOuterRadiusId, 120, 95, 60, 12, kEdit),
    kv::LText("Radio interior del anillo:", kNoId, 7, 113, 110, 8),
    kv::EditText(Page::kInnerRadiusId, 120, 111, 60, 12, kEdit),
    kv::LText("Ángulo inicial:", kNoId, 7, 129, 110, 8),
    kv::EditText(Page::kStartAngleId, 120, 127, 60, 12, kEdit),
    kv::LText("Ángulo final:", kNoId, 7, 145, 110, 8),
    kv::EditText(Page::kEndAngleId, 120, 143, 60, 12, kEdit),
    kv::LText("Número de anillos:", kNoId, 7, 161, 110, 8),
    kv::EditText(Page::kRingsId, 120, 159, 60, 12, kEdit),
    kv::LText("Divisiones de cada anillo:", kNoId, 7, 177, 110, 8),
    kv::EditText(Page::kRingDivisionsId, 120, 175, 60, 12, kEdit),
    kv::LText("&Repeticiones (iteración sobre el parámetro predefinido «i»):", kRepetitionsLabelId, 7, 195, 236, 8),
    kv::EditText(kRepetitionsId, 7, 206, 143, 12, kEdit),
    kv::CheckBox("&Eliminar la transformación debida a operaciones de edición anteriores.", kRemoveTransformationId, 7,
                 224, 236, 10, WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Geometría", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

CDlgTabTorus::CDlgTabTorus(bool parametric) : m_bParametric(parametric) { SetTemplate(&kTemplate); }

BOOL CDlgTabTorus::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  // The controls exist only once the page's window does, so the mode is applied here and not in
  // the constructor.
  geometry_page::ShowParametricControls(*this, m_bParametric);
  return TRUE;
}

void CDlgTabTorus::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  CTorus::Shape& s = m_shape;
  // Entry k belongs to kNumberIds[k] and m_texts[k]: entry 6 is the torus radius, control
  // kTorusRadiusId and text 6. A new value must go into both arrays at the same place, since the
  // loop takes its length from the ids alone, and it also shifts the texts that follow.
  double* numbers[] = {&s.centre.x,    &s.centre.y,    &s.centre.z,    &s.axis.x,       &s.axis.y,
                       &s.axis.z,      &s.torusRadius, &s.outerRadius, &s.innerRadius, &s.startAngle,
                       &s.endAngle};
  constexpr int kNumberIds[] = {kOriginXId,     kOriginYId,     kOriginZId,     kDirectionXId, kDirectionYId, kDirectionZId,
                                kTorusRadiusId, kOuterRadiusId, kInnerRadiusId, kStartAngleId, kEndAngleId};
  std::size_t text = 0;
  for (; text < std::size(kNumberIds); ++text)
    geometry_page::ExchangeValue(dx, kNumberIds[text], *numbers[text], m_texts[text], m_bParametric);
  // The loop leaves text at 11, so the rings use text 11 and the divisions text 12. That leaves
  // index 13, the last of the kTextCount texts, for the repetitions.
  geometry_page::ExchangeValue(dx, kRingsId, s.rings, m_texts[text++], m_bParametric);
  geometry_page::ExchangeValue(dx, kRingDivisionsId, s.divisions, m_texts[text++], m_bParametric);
  // A plain torus ends here, and its m_bRemoveTransformation keeps the value it had.
  if (!m_bParametric) return;
  DDX_Text(dx, kRepetitionsId, m_texts[text]);
  DDX_Check(dx, kRemoveTransformationId, m_bRemoveTransformation);
}
