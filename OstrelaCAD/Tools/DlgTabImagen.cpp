/*
 * Edits the position, size and drawing flags of the selected images, loading them into m_valores
 * and applying them back through PaginaPropiedades. Typing in a size or resolution edit selects
 * its radio button, and leaving the edit saves the page, recomputes the partner value and shows
 * the result. m_escribiendo separates the page's own writes from typing, and has to be set around
 * each load of the controls. m_mostrados keeps the values as first filled, so that rounding on
 * display does not alter numbers the user left alone.
 */
#include "OstrelaCAD/Tools/DlgTabImagen.h"

#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

namespace {

// Used both for showing the numbers and for comparing them in ValorConservado. The two must agree,
// or an untouched number could pass for a retyped one.
constexpr int kDecimales = 4;
constexpr LONG kFormatoNumeroUsuario = 2;

// Each "given" box and the controls it enables.
struct MarcaDada {
  int caja;
  int controles[4];
};
// A 0 marks an unused place, which HabilitaSegunMarcas skips.
constexpr MarcaDada kMarcasDadas[] = {
    {IDC_X_DADA, {IDC_X, 0, 0, 0}},
    {IDC_Y_DADA, {IDC_Y, 0, 0, 0}},
    {IDC_ANCHO_DADO, {IDC_ANCHO_UNIDADES, IDC_ANCHO, IDC_ANCHO_RESOLUCION, IDC_RESOLUCION_X}},
    {IDC_ALTO_DADO, {IDC_ALTO_UNIDADES, IDC_ALTO, IDC_ALTO_RESOLUCION, IDC_RESOLUCION_Y}},
};

// Each size edit: the radio that typing in it selects, and what leaving it recomputes.
struct EditDimension {
  int edit;
  int radio;
  EditImagen pareja;
};
constexpr EditDimension kEditsDimension[] = {
    {IDC_ANCHO, IDC_ANCHO_UNIDADES, kEditAncho},
    {IDC_RESOLUCION_X, IDC_ANCHO_RESOLUCION, kEditResolucionX},
    {IDC_ALTO, IDC_ALTO_UNIDADES, kEditAlto},
    {IDC_RESOLUCION_Y, IDC_ALTO_RESOLUCION, kEditResolucionY},
};

// The numbers exchanged as rounded text. A further numeric edit needs an entry here, or saving
// would store its rounded value.
constexpr double ValoresPaginaImagen::* kNumeros[] = {&ValoresPaginaImagen::x, &ValoresPaginaImagen::y,
                                                     &ValoresPaginaImagen::ancho, &ValoresPaginaImagen::alto,
                                                     &ValoresPaginaImagen::resolucionX, &ValoresPaginaImagen::resolucionY};

const EditDimension* EditDe(UINT id) {
  for (const EditDimension& e : kEditsDimension)
    if (UINT(e.edit) == id) return &e;
  return nullptr;
}


}  // namespace

// The single-id ranges are there because a range entry passes the control id to its handler, which
// lets the four edits share OnCambio and OnSalida.
BEGIN_MESSAGE_MAP(CDlgTabImagen, CMFCPropertyPage)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_X_DADA, IDC_ALTO_DADO, &CDlgTabImagen::OnDado)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_DIBUJAR_TRANSPARENTE, IDC_SUAVIZAR, &CDlgTabImagen::OnCasilla)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_ANCHO, IDC_ANCHO, &CDlgTabImagen::OnCambio)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_RESOLUCION_X, IDC_RESOLUCION_X, &CDlgTabImagen::OnCambio)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_ALTO, IDC_ALTO, &CDlgTabImagen::OnCambio)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_RESOLUCION_Y, IDC_RESOLUCION_Y, &CDlgTabImagen::OnCambio)
  ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_ANCHO, IDC_ANCHO, &CDlgTabImagen::OnSalida)
  ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_RESOLUCION_X, IDC_RESOLUCION_X, &CDlgTabImagen::OnSalida)
  ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_ALTO, IDC_ALTO, &CDlgTabImagen::OnSalida)
  ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_RESOLUCION_Y, IDC_RESOLUCION_Y, &CDlgTabImagen::OnSalida)
END_MESSAGE_MAP()

CDlgTabImagen::CDlgTabImagen() : CMFCPropertyPage(IDD_TAB_IMAGEN) {}

int CDlgTabImagen::PaginaPropiedades(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar,
                                     CDatosGraficos&) {
  const std::vector<CQ4Img*> imagenes = ListaDe<CQ4Img>(lista);
  if (imagenes.empty()) return 0;
  // The first call fills a new page from the images and hands it over to the sheet. The applying
  // call looks it up by the same template id and writes nothing if it is not there.
  if (!aplicar) {
    auto pagina = std::make_unique<CDlgTabImagen>();
    LlenaPaginaImagen(imagenes, pagina->m_valores);
    paginas.Anade(IDD_TAB_IMAGEN, std::move(pagina));
    return 1;
  }
  if (const CDlgTabImagen* pagina = paginas.Busca<CDlgTabImagen>(IDD_TAB_IMAGEN))
    AplicaPaginaImagen(imagenes, pagina->m_valores);
  return 1;
}

BOOL CDlgTabImagen::OnInitDialog() {
  // Copied before the base call, while m_valores still has the full precision it was filled with.
  m_mostrados = m_valores;
  // Filling the edits raises change messages. Without the flag OnCambio would take them for typing
  // and could switch the radios away from the loaded choice.
  m_escribiendo = true;
  CMFCPropertyPage::OnInitDialog();
  m_escribiendo = false;
  // Reads the check boxes, so it has to follow the exchange in the base call.
  HabilitaSegunMarcas();
  return TRUE;
}

void CDlgTabImagen::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  ValoresPaginaImagen& v = m_valores;
  IntercambiaMarca(dx, IDC_X_DADA, v.xDada);
  DDX_INTL_Text(dx, IDC_X, v.x, kDecimales, kFormatoNumeroUsuario);
  IntercambiaMarca(dx, IDC_Y_DADA, v.yDada);
  DDX_INTL_Text(dx, IDC_Y, v.y, kDecimales, kFormatoNumeroUsuario);
  IntercambiaMarca(dx, IDC_ANCHO_DADO, v.anchoDado);
  // 0 means a width in drawing units and 1 a width by resolution, following the order of the two
  // radios. The height works alike.
  DDX_Radio(dx, IDC_ANCHO_UNIDADES, v.anchoPorResolucion);
  DDX_INTL_Text(dx, IDC_ANCHO, v.ancho, kDecimales, kFormatoNumeroUsuario);
  DDX_INTL_Text(dx, IDC_RESOLUCION_X, v.resolucionX, kDecimales, kFormatoNumeroUsuario);
  IntercambiaMarca(dx, IDC_ALTO_DADO, v.altoDado);
  DDX_Radio(dx, IDC_ALTO_UNIDADES, v.altoPorResolucion);
  DDX_INTL_Text(dx, IDC_ALTO, v.alto, kDecimales, kFormatoNumeroUsuario);
  DDX_INTL_Text(dx, IDC_RESOLUCION_Y, v.resolucionY, kDecimales, kFormatoNumeroUsuario);
  DDX_Check(dx, IDC_DIBUJAR_TRANSPARENTE, v.alfa);
  DDX_Check(dx, IDC_SUAVIZAR, v.suavizado);
  // A width of 12.34567 is shown as 12.3457, and reading it back would store the shorter number.
  // Comparing with m_mostrados brings back the full value when the text was not changed.
  if (dx->m_bSaveAndValidate)
    for (auto numero : kNumeros) v.*numero = ValorConservado(m_mostrados.*numero, v.*numero, kDecimales, kFormatoNumeroUsuario);
}

void CDlgTabImagen::OnDado(UINT) { HabilitaSegunMarcas(); }

void CDlgTabImagen::HabilitaSegunMarcas() {
  for (const MarcaDada& marca : kMarcasDadas) {
    // Any state other than unchecked enables the controls, the third state of a box included.
    const BOOL activa = IsDlgButtonChecked(marca.caja) ? TRUE : FALSE;
    for (int id : marca.controles)
      if (CWnd* control = id ? GetDlgItem(id) : nullptr) control->EnableWindow(activa);
  }
}

void CDlgTabImagen::OnCambio(UINT id) {
  const EditDimension* e = EditDe(id);
  // Ignores changes made by the page itself and ids that are not size edits.
  if (m_escribiendo || !e) return;
  // Relies on the width radios having lower ids than the height ones, and on each pair being
  // consecutive. Typing in IDC_RESOLUCION_X picks the pair starting at IDC_ANCHO_UNIDADES and
  // checks its second button.
  const int primero = e->radio <= IDC_ANCHO_RESOLUCION ? IDC_ANCHO_UNIDADES : IDC_ALTO_UNIDADES;
  CheckRadioButton(primero, primero + 1, e->radio);
}

void CDlgTabImagen::OnSalida(UINT id) {
  const EditDimension* e = EditDe(id);
  // If the page cannot be read, for example because of an invalid number, the typed text stays and
  // nothing is recomputed.
  if (m_escribiendo || !e || !UpdateData(TRUE)) return;
  RecalculaPareja(m_valores, e->pareja);
  // Showing the recomputed values rewrites all the edits, so the flag keeps OnCambio from moving
  // the radios.
  m_escribiendo = true;
  UpdateData(FALSE);
  m_escribiendo = false;
}

void CDlgTabImagen::OnCasilla(UINT id) { AlternaCasillaTresEstados(*this, int(id)); }
