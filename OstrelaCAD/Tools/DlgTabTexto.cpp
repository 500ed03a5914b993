/*
 * Edits the content, font, height, justification and effects of the selected texts, in one page
 * for single-line texts and a derived one for multiline texts. Both kinds go through the
 * PaginaDeTextos template, which builds the page or applies its values depending on the flag. The
 * multiline page adds a vertical justification and leaves the rest to the base class. Lists are
 * filled before the first exchange selects an entry in them, and controls are enabled after it,
 * once the check boxes are set.
 */
#include "OstrelaCAD/Tools/DlgTabTexto.h"

#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

namespace {

constexpr int kDecimalesAltura = 3;
constexpr LONG kFormatoNumeroUsuario = 2;
// The position in the list is the value stored in v.justificacion, so reordering the names would
// change what existing values mean. The vertical list follows the same rule.
constexpr const char* kJustificaciones[] = {"Izquierda", "Centrado", "Derecha"};
constexpr const char* kJustificacionesVerticales[] = {"Superior", "Centrado", "Inferior"};

// Each "given" box and the control it enables.
struct MarcaDada {
  int caja;
  int control;
};
constexpr MarcaDada kMarcasDadas[] = {
    {IDC_TEXTO_DADO, IDC_TEXTO}, {IDC_ALTURA_DADA, IDC_ALTURA}, {IDC_FUENTE_DADA, IDC_FUENTE}};


}  // namespace

// IDC_TACHADO has its own entry beside the range of the other effects. The derived multiline page
// inherits these handlers.
BEGIN_MESSAGE_MAP(CDlgTabTexto, CMFCPropertyPage)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_TEXTO_DADO, IDC_FUENTE_DADA, &CDlgTabTexto::OnDado)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_NEGRITA, IDC_SUBRAYADO, &CDlgTabTexto::OnEfecto)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_TACHADO, IDC_TACHADO, &CDlgTabTexto::OnEfecto)
END_MESSAGE_MAP()

namespace {

// Builds the page of texts of class T (apply flag 0) or writes its values back (1).
template <class T, class Pagina>
int PaginaDeTextos(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar, CDatosGraficos& motor,
                   UINT clave, bool multilinea) {
  const std::vector<T*> encontrados = ListaDe<T>(lista);
  // Converts the pointers to the base class so that one pair of fill and apply functions serves
  // both kinds of text.
  const std::vector<CTexto*> textos(encontrados.begin(), encontrados.end());
  if (textos.empty()) return 0;
  if (!aplicar) {
    auto pagina = std::make_unique<Pagina>();
    LlenaPaginaTexto(textos, pagina->m_valores);
    paginas.Anade(clave, std::move(pagina));
    // The result tells whether the selection has texts of this kind, not whether anything was
    // written. Applying also returns 1 when the page is not found.
    return 1;
  }
  if (const Pagina* pagina = paginas.template Busca<Pagina>(clave))
    AplicaPaginaTexto(textos, pagina->m_valores, &motor, multilinea);
  return 1;
}

}  // namespace

CDlgTabTexto::CDlgTabTexto(UINT plantilla) : CMFCPropertyPage(plantilla) {}

int CDlgTabTexto::PaginaPropiedades(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar,
                                    CDatosGraficos& motor) {
  return PaginaDeTextos<CTexto, CDlgTabTexto>(lista, paginas, aplicar, motor, IDD_TAB_TEXTO, false);
}

BOOL CDlgTabTexto::OnInitDialog() {
  // The font list has to be attached and filled before the base call, whose exchange selects
  // v.fuente in it.
  m_fuentes.SubclassDlgItem(IDC_FUENTE, this);
  m_fuentes.Llenar(m_valores.fuente);
  if (auto* justificacion = static_cast<CComboBox*>(GetDlgItem(IDC_JUSTIFICACION)))
    for (const char* texto : kJustificaciones) justificacion->AddString(texto);
  MuestraDibujosAltura(*this, m_dibujos);
  CMFCPropertyPage::OnInitDialog();
  // Runs after the exchange because it reads the check boxes that the exchange sets.
  HabilitaSegunMarcas();
  return TRUE;
}

void CDlgTabTexto::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  ValoresPaginaTexto& v = m_valores;
  IntercambiaMarca(dx, IDC_TEXTO_DADO, v.textoComun);
  DDX_Text(dx, IDC_TEXTO, v.texto);
  IntercambiaMarca(dx, IDC_FUENTE_DADA, v.fuenteComun);
  DDX_FontPreviewCombo(dx, IDC_FUENTE, v.fuente);
  IntercambiaMarca(dx, IDC_ALTURA_DADA, v.alturaComun);
  DDX_INTL_Text(dx, IDC_ALTURA, v.altura, kDecimalesAltura, kFormatoNumeroUsuario);
  // Holds the position in the radio group that starts at IDC_ALTURA_TOTAL, or -1 when no button is
  // checked.
  DDX_Radio(dx, IDC_ALTURA_TOTAL, v.mayusculas);
  DDX_CBIndex(dx, IDC_JUSTIFICACION, v.justificacion);
  // The effects are ints rather than bools because a three-state box can also give 2, the
  // undetermined state.
  DDX_Check(dx, IDC_NEGRITA, v.negrita);
  DDX_Check(dx, IDC_CURSIVA, v.cursiva);
  DDX_Check(dx, IDC_SUBRAYADO, v.subrayado);
  DDX_Check(dx, IDC_TACHADO, v.tachado);
  IntercambiaMarca(dx, IDC_POR_DEFECTO, v.porDefecto);
}

void CDlgTabTexto::OnDado(UINT) { HabilitaSegunMarcas(); }

void CDlgTabTexto::HabilitaSegunMarcas() {
  // A control missing from the template is skipped, and the undetermined state of a box counts as
  // checked.
  for (const MarcaDada& marca : kMarcasDadas)
    if (CWnd* control = GetDlgItem(marca.control)) control->EnableWindow(IsDlgButtonChecked(marca.caja) ? TRUE : FALSE);
}

void CDlgTabTexto::OnEfecto(UINT id) { AlternaCasillaTresEstados(*this, int(id)); }

// ---- multiline texts -----------------------------------------------------------------------------

CDlgTabMTexto::CDlgTabMTexto() : CDlgTabTexto(IDD_TAB_MTEXTO) {}

int CDlgTabMTexto::PaginaPropiedades(const std::vector<CEntidad*>& lista, PaginasHoja& paginas, int aplicar,
                                     CDatosGraficos& motor) {
  // Differs from the single-line page in the text class, the template id that serves as key and
  // the multiline flag passed on when applying.
  return PaginaDeTextos<CMTexto, CDlgTabMTexto>(lista, paginas, aplicar, motor, IDD_TAB_MTEXTO, true);
}

BOOL CDlgTabMTexto::OnInitDialog() {
  // Filled before the base method runs, because that method starts the exchange. DoDataExchange is
  // virtual, so the version below is called and needs the entries in place to select one.
  if (auto* vertical = static_cast<CComboBox*>(GetDlgItem(IDC_JUSTIFICACION_VERTICAL)))
    for (const char* texto : kJustificacionesVerticales) vertical->AddString(texto);
  return CDlgTabTexto::OnInitDialog();
}

void CDlgTabMTexto::DoDataExchange(CDataExchange* dx) {
  // The base class exchanges the common fields first. If it fails on saving, the vertical
  // justification keeps its old value.
  CDlgTabTexto::DoDataExchange(dx);
  DDX_CBIndex(dx, IDC_JUSTIFICACION_VERTICAL, m_valores.justificacionVertical);
}
