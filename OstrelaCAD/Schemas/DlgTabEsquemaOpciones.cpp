/*
 * Turns the bits of m_opciones into check boxes and back. OnInitDialog walks kLineas to build the
 * grid, storing each option's bit as its property's data, and OnOK finds the boxes again by that
 * data. The caller must set m_opciones before the page is created, as the boxes read it just once.
 */
#include "OstrelaCAD/Schemas/DlgTabEsquemaOpciones.h"

#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaBIM/UiKit/CheckBoxProp.h"
#include "OstrelaCAD/res/DialogsEsquema.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/res/Strings.h"

using namespace cad;

namespace {

// The grid's lines in order: their group, their "name\ndescription" string and their option.
struct LineaOpcion {
  UINT grupo;
  UINT texto;
  // Must be a single bit: OnOK looks properties up one bit at a time and would not find a combined
  // value.
  DWORD opcion;
};
constexpr LineaOpcion kLineas[] = {
    {IDS_OPCIONES_ESQUEMA_GENERAL, IDS_OPCION_DESARROLLAR_HORIZONTALMENTE, kDesarrolloHorizontal},
    {IDS_OPCIONES_ESQUEMA_GENERAL, IDS_OPCION_ALINEAR_FINALES, kAlinearFinales},
    {IDS_OPCIONES_ESQUEMA_GENERAL, IDS_OPCION_ALINEAR_TEXTOS_UNIONES, kAlinearTextosUniones},
    {IDS_OPCIONES_ESQUEMA_GENERAL, IDS_OPCION_INTEGRAR_SIMBOLOS, kIntegrarSimbolos},
    {IDS_OPCIONES_ESQUEMA_GENERAL, IDS_OPCION_PROPIEDADES_GENERALES, kPropiedadesGenerales},
    {IDS_OPCIONES_ESQUEMA_GENERAL, IDS_OPCION_DIBUJAR_NOMBRES, kDibujarNombres},
    {IDS_OPCIONES_ESQUEMA_ATRIBUTOS, IDS_OPCION_DIBUJAR_ETIQUETAS, kDibujarEtiquetas},
    {IDS_OPCIONES_ESQUEMA_ATRIBUTOS, IDS_OPCION_DIBUJAR_VALORES, kDibujarValores},
    {IDS_OPCIONES_ESQUEMA_GRUPOS, IDS_OPCION_DIBUJAR_RECUADROS, kDibujarRecuadros},
};

}  // namespace

CDlgTabEsquemaOpciones::CDlgTabEsquemaOpciones() : CMFCPropertyPage(IDD_TAB_ESQUEMA_OPCIONES) {}

BOOL CDlgTabEsquemaOpciones::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  CRect lugar;
  CWnd* marca = GetDlgItem(IDC_ESQUEMA_REJILLA);
  marca->GetWindowRect(&lugar);
  ScreenToClient(&lugar);
  m_rejilla.Create(WS_VISIBLE | WS_CHILD | WS_BORDER | WS_TABSTOP, lugar, this, IDC_ESQUEMA_REJILLA + 1);
  m_rejilla.EnableHeaderCtrl(FALSE);
  m_rejilla.EnableDescriptionArea();
  m_rejilla.SetVSDotNetLook(m_aspectoNet);
  m_rejilla.MarkModifiedProperties(m_marcarModificadas);
  CMFCPropertyGridProperty* grupo = nullptr;
  UINT grupoActual = 0;
  for (const LineaOpcion& linea : kLineas) {
    // A group opens whenever the id differs from the previous line's, so the lines of one group
    // must stay together in kLineas. The nine lines give groups of six, two and one.
    if (linea.grupo != grupoActual) {
      grupoActual = linea.grupo;
      grupo = new CMFCPropertyGridProperty(TextoRecurso(linea.grupo));
      m_rejilla.AddProperty(grupo);
    }
    CString nombre, descripcion;
    PartirAtributo(TextoRecurso(linea.texto), nombre, descripcion);
    grupo->AddSubItem(new CCheckBoxProp(nombre, (m_opciones & linea.opcion) != 0, descripcion, linea.opcion));
  }
  m_rejilla.AdjustLayout();
  return TRUE;
}

void CDlgTabEsquemaOpciones::OnOK() {
  m_opciones = 0;
  // The shift past bit 31 gives 0 and ends the loop. Bits with no box in the grid are dropped;
  // with just the names and junction text boxes ticked the result is 0x10 | 0x100 = 0x110.
  for (DWORD bit = 1; bit; bit <<= 1) {
    const auto* linea = dynamic_cast<const CCheckBoxProp*>(m_rejilla.FindItemByData(bit));
    if (linea && linea->IsChecked()) m_opciones |= bit;
  }
  CMFCPropertyPage::OnOK();
}
