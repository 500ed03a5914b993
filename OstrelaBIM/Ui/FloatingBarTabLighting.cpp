/*
 * Builds a page of six labelled sliders from one table and keeps them and the light in step both
 * ways. UpdateFromLight copies the light's values to the sliders. A scroll goes back through
 * OnHScroll and ChangeLight, which reads the slider and writes the light, and then the document
 * updates its views. The row number in kBars joins the parts: it indexes m_bars, and its first
 * three values index the intensity tables in ChangeLight.
 */
#include "OstrelaBIM/Ui/FloatingBarTabLighting.h"

#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Light.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

using Page = CFloatingBarTabLighting;
struct LightBar {
  int id;
  const char* label;
  int lower, upper;
};
// Rows 0 to 2 must stay ambient, diffuse and specular, the order of the two tables in ChangeLight;
// a later row counts there as position.
constexpr LightBar kBars[6] = {
    {Page::kAmbientId, "Ambiente:", 0, 100},    {Page::kDiffuseId, "Difusa:", 0, 100},
    {Page::kSpecularId, "Especular:", 0, 100},  {Page::kXId, "Posición X:", -200, 200},
    {Page::kYId, "Posición Y:", -200, 200},     {Page::kZId, "Posición Z:", 0, 1000},
};

// Rows as tall as the toolkit's sliders.
constexpr kv::DialogItem Label(int row) { return kv::LText(kBars[row].label, IDC_STATIC, 2, short(7 + 17 * row), 40, 8); }
// Row 5 puts its slider at 3 + 17 * 5 = 88, and 88 + 16 ends at 104, the template's height, so a
// seventh row needs a taller template.
constexpr kv::DialogItem Slider(int row) {
  return kv::Control("", kBars[row].id, TRACKBAR_CLASS, TBS_HORZ | WS_TABSTOP, 42, short(3 + 17 * row), 80, 16);
}
constexpr kv::DialogItem kItems[] = {Label(0), Slider(0), Label(1), Slider(1), Label(2), Slider(2),
                                     Label(3), Slider(3), Label(4), Slider(4), Label(5), Slider(5)};
constexpr kv::DialogTemplate kTemplate{"", 0, 0, 124, 104, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kItems};

int RowOf(int id) {
  for (int i = 0; i < 6; ++i)
    if (kBars[i].id == id) return i;
  return -1;
}

// Rounds, since a plain cast would cut 0.746 to 74 where this gives 75.
int Percent(float intensity) { return int(std::lround(intensity * 100)); }

}  // namespace

BEGIN_MESSAGE_MAP(CFloatingBarTabLighting, CDialog)
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

CFloatingBarTabLighting::CFloatingBarTabLighting(CIGDoc* document, CLight* light)
    : CDialog(kTemplateId, nullptr), m_document(document), m_light(light) {
  SetTemplate(&kTemplate);
}

// The id must be in kBars, as RowOf's -1 is no index; OnHScroll turns other ids away before
// ChangeLight gets here.
CSliderCtrl& CFloatingBarTabLighting::Bar(int id) { return m_bars[RowOf(id)]; }

void CFloatingBarTabLighting::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int i = 0; i < 6; ++i) DDX_Control(dx, kBars[i].id, m_bars[i]);
}

BOOL CFloatingBarTabLighting::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int i = 0; i < 6; ++i) {
    // Ranges come before the light's values: a trackbar starts with 0 to 100 and would hold an X
    // of -150 at 0.
    m_bars[i].SetRange(kBars[i].lower, kBars[i].upper);
    m_bars[i].SetLineSize(5);
    m_bars[i].SetPageSize(10);
  }
  UpdateFromLight(false);
  return TRUE;
}

void CFloatingBarTabLighting::UpdateFromLight(bool locked) {
  // Before the window exists there is no bar to set; OnInitDialog calls this again once the bars
  // are attached.
  if (!m_hWnd || !m_light) return;
  Bar(kAmbientId).SetPos(Percent(m_light->m_ambient));
  Bar(kDiffuseId).SetPos(Percent(m_light->m_diffuse));
  Bar(kSpecularId).SetPos(Percent(m_light->m_specular));
  Bar(kXId).SetPos(int(std::lround(m_light->m_position.x)));
  Bar(kYId).SetPos(int(std::lround(m_light->m_position.y)));
  Bar(kZId).SetPos(int(std::lround(m_light->m_position.z)));
  for (int id : {kDiffuseId, kXId, kYId, kZId}) Bar(id).EnableWindow(!locked);
}

void CFloatingBarTabLighting::OnHScroll(UINT, UINT, CScrollBar* scrolled) {
  // The scroll message names its slider as a window.
  const CWnd* bar = reinterpret_cast<CWnd*>(scrolled);
  if (!bar || !m_light) return;
  const int id = bar->GetDlgCtrlID();
  if (RowOf(id) < 0) return;
  ChangeLight(id);
  if (m_document) m_document->UpdateAllViews(nullptr);
}

// With a view the change reaches GL in the view's context at once; without one the light only
// keeps it, and the next drawing gives it to GL.
void CFloatingBarTabLighting::ChangeLight(int id) {
  CIGView* view = m_document ? m_document->GetView() : nullptr;
  if (view) view->MakeCurrentRC();
  const float intensity = float(Bar(id).GetPos()) / 100;
  float CLight::*const levels[] = {&CLight::m_ambient, &CLight::m_diffuse, &CLight::m_specular};
  void (CLight::*const setters[])(float) = {&CLight::SetAmbient, &CLight::SetDiffuse, &CLight::SetSpecular};
  const int row = RowOf(id);
  // A bar at 35 stores 0.35 here; for the position rows the intensity computed above goes unused.
  if (row < 3) {
    if (view) (m_light->*setters[row])(intensity);
    else m_light->*levels[row] = intensity;
  } else {
    ApplyPosition(view != nullptr);
  }
}

void CFloatingBarTabLighting::ApplyPosition(bool toGl) {
  m_light->m_position = CVector(Bar(kXId).GetPos(), Bar(kYId).GetPos(), Bar(kZId).GetPos());
  if (toGl) m_light->ApplyPosition();
}
