/*
 * Edits the project's sizing options in place and opens the units dialog and the equipment and
 * material catalogues. Edits and check boxes mark the project when changed, but their values reach
 * it only when DoDataExchange reads the controls; the diameter combos write theirs at once. The
 * exchange works on copies, so a refused value leaves the project's old one. A change of units
 * needs a strict order: read in the old units, change them, rebuild the labels, show again.
 */
#include "Kelvora/Catalogues/dialogs/DlgTabOpciones.h"

#include <filesystem>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/OpcionesProyecto.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/dialogs/DlgConfiguracion.h"
#include "Kelvora/Catalogues/dialogs/ValorPositivo.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/Path.h"

namespace {

// The nominal diameters offered as minimum diameters, with the inner diameter each stands for.
struct DiametroNominal {
  const char* texto;
  // This is the number the project stores and compares; the nominal text is only for display.
  int valor;
};
// Must stay in ascending order of inner diameter, because RellenarDiametros keeps the last one
// that fits.
constexpr DiametroNominal kDiametros[] = {
    {"ø20", 18}, {"ø25", 22}, {"ø32", 29},  {"ø40", 37},  {"ø50", 47},  {"ø63", 59},
    {"ø75", 71}, {"ø90", 85}, {"ø110", 104}, {"ø140", 132}, {"ø160", 151},
};
// Absorbs rounding in a stored diameter: 36.9999999 still selects ø40, whose inner diameter is 37.
constexpr double kTolerancia = 1e-6;

// Selects the largest diameter that does not exceed the stored one: 30 selects ø32, since 29 fits
// and 37 does not. A value below 18 selects the first entry. The project's value is not changed by
// this; it stays 30 until the user picks an entry.
void RellenarDiametros(CComboBox& combo, double valor) {
  combo.ResetContent();
  int elegido = 0;
  for (int i = 0; i < int(std::size(kDiametros)); ++i) {
    combo.SetItemData(combo.AddString(kDiametros[i].texto), DWORD_PTR(kDiametros[i].valor));
    if (kDiametros[i].valor <= valor + kTolerancia) elegido = i;
  }
  combo.SetCurSel(elegido);
}

// Takes the inner diameter from the item data, so picking ø63 stores 59. With no selection the
// value stays as it was.
void TomarDiametro(const CComboBox& combo, double& valor) {
  const int elegido = combo.GetCurSel();
  if (elegido >= 0) valor = double(combo.GetItemData(elegido));
}

// The labels whose unit the units dialog may change, with the tag that names it.
struct EtiquetaUnidad {
  UINT id;
  const char* etiqueta;
};
constexpr EtiquetaUnidad kEtiquetasUnidad[] = {
    {IDC_ETIQUETA_PRESION, "~PRES~"},          {IDC_ETIQUETA_VELOCIDAD_PRINCIPAL, "~VEL~"},
    {IDC_ETIQUETA_VELOCIDAD_TOMAS, "~VEL~"},   {IDC_ETIQUETA_DIAMETRO_PRINCIPAL, "~DIM~"},
    {IDC_ETIQUETA_DIAMETRO_TOMAS, "~DIM~"},    {IDC_ETIQUETA_PERDIDA_UNITARIA, "~PLIN~"},
};

// The buttons, in the order of the data exchange.
constexpr UINT kBotones[] = {IDC_CONFIGURACION, IDC_UNIDADES, IDC_COMPRESORES, IDC_SECADORES,
                             IDC_DEPOSITOS,     IDC_CONDUCTOS, IDC_ACCESORIOS, IDC_VALVULAS};
constexpr UINT kBotonesOcultos[] = {IDC_CONFIGURACION, IDC_CONDUCTOS, IDC_ACCESORIOS, IDC_VALVULAS};
constexpr UINT kCatalogosOcultos[] = {IDC_CONDUCTOS, IDC_ACCESORIOS, IDC_VALVULAS};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabOpciones, CDialogEx)
  ON_EN_CHANGE(IDC_PRESION_TRABAJO, &CDlgTabOpciones::OnCambio)
  ON_EN_CHANGE(IDC_PERDIDA_RAMALES, &CDlgTabOpciones::OnCambio)
  ON_EN_CHANGE(IDC_VELOCIDAD_PRINCIPAL, &CDlgTabOpciones::OnCambio)
  ON_EN_CHANGE(IDC_VELOCIDAD_TOMAS, &CDlgTabOpciones::OnCambio)
  ON_EN_CHANGE(IDC_PERDIDA_UNITARIA, &CDlgTabOpciones::OnCambio)
  ON_EN_CHANGE(IDC_MAYORACION, &CDlgTabOpciones::OnCambio)
  ON_EN_CHANGE(IDC_TEMPERATURA, &CDlgTabOpciones::OnCambio)
  ON_EN_CHANGE(IDC_MARGEN_AMPLIACION, &CDlgTabOpciones::OnCambio)
  ON_EN_CHANGE(IDC_MARGEN_FUGAS, &CDlgTabOpciones::OnCambio)
  ON_EN_CHANGE(IDC_SIMULTANEIDAD, &CDlgTabOpciones::OnCambio)
  // The ring share and ring homogenisation mark the project like the others: the change is not
  // lost when the project is closed unasked.
  ON_EN_CHANGE(IDC_CAUDAL_ANILLOS, &CDlgTabOpciones::OnCambio)
  ON_BN_CLICKED(IDC_HOMOGENIZAR_ANILLOS, &CDlgTabOpciones::OnCambio)
  ON_BN_CLICKED(IDC_HOMOGENIZAR_AGUAS_ARRIBA, &CDlgTabOpciones::OnCambio)
  ON_CBN_SELCHANGE(IDC_DIAMETRO_PRINCIPAL, &CDlgTabOpciones::OnCambioDiametroPrincipal)
  ON_CBN_SELCHANGE(IDC_DIAMETRO_TOMAS, &CDlgTabOpciones::OnCambioDiametroTomas)
  ON_BN_CLICKED(IDC_CUADRO_INCIDENCIAS, &CDlgTabOpciones::OnCuadroIncidencias)
  ON_BN_CLICKED(IDC_UNIDADES, &CDlgTabOpciones::OnUnidades)
  ON_BN_CLICKED(IDC_COMPRESORES, &CDlgTabOpciones::OnCompresores)
  ON_BN_CLICKED(IDC_SECADORES, &CDlgTabOpciones::OnSecadores)
  ON_BN_CLICKED(IDC_DEPOSITOS, &CDlgTabOpciones::OnDepositos)
  ON_BN_CLICKED(IDC_CONDUCTOS, &CDlgTabOpciones::OnConductos)
  ON_BN_CLICKED(IDC_ACCESORIOS, &CDlgTabOpciones::OnAccesorios)
  ON_BN_CLICKED(IDC_VALVULAS, &CDlgTabOpciones::OnValvulas)
  ON_BN_CLICKED(IDC_CONFIGURACION, &CDlgTabOpciones::OnConfiguracion)
END_MESSAGE_MAP()

CDlgTabOpciones::CDlgTabOpciones(COpcionesProyecto& proyecto, CWnd* parent)
    : CDialogEx(IDD_TAB_OPCIONES, parent), m_proyecto(proyecto) {}

namespace {

// The tab edits the project's own members: each value goes through a copy, so one refused never
// reaches the project.
void Numero(CDataExchange* dx, int id, double& valor) {
  double copia = valor;
  DDX_INTL_Text(dx, id, copia, 2, 2);
  // Reached only if the text was accepted: a refused one leaves the function by exception, before
  // the project's value is touched.
  valor = copia;
}
// The minimum depends on the use: leakage may be 0, while the ring share and the simultaneity
// start at 1, so 0.5 is refused for them.
void Porcentaje(CDataExchange* dx, int id, double& valor, double minimo) {
  double copia = valor;
  DDX_INTL_Text(dx, id, copia, 2, 2);
  DDV_MinMaxDouble(dx, copia, minimo, 100);
  valor = copia;
}
// A value with units; the sizing divides by the divisors, so none of them may be 0, and works
// in kelvin, so the air must be above absolute zero.
enum class Uso { kValor, kDivisor, kTemperatura };
void ConUnidades(CDataExchange* dx, int id, double& valor, LONG decimales, LONG formato, const char* magnitud,
                 Uso uso = Uso::kValor) {
  double copia = valor;
  cuDDX_INTL_Text(dx, id, copia, decimales, formato, magnitud);
  // The checks come after the exchange and before the assignment: they need the number just read,
  // and must be able to stop it.
  if (uso == Uso::kDivisor) DDV_ValorPositivo(dx, copia);
  if (uso == Uso::kTemperatura) DDV_TemperaturaAire(dx, copia);
  valor = copia;
}

}  // namespace

// The values are taken one after another, so when one is refused those before it are already in
// the project and those after it keep their old values.
void CDlgTabOpciones::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  // When reading, the flag is false from the start, so an exchange cut short by a refused value
  // cannot leave it set and silence later changes.
  m_bMostrando = !dx->m_bSaveAndValidate;
  // The position in kBotones is also the index in m_botones, so the two must keep the same order
  // and size.
  for (int i = 0; i < int(std::size(kBotones)); ++i) DDX_Control(dx, int(kBotones[i]), m_botones[i]);
  ConUnidades(dx, IDC_PRESION_TRABAJO, m_proyecto.m_dPresionTrabajo, -1, 3, "Presión", Uso::kDivisor);
  Numero(dx, IDC_PERDIDA_RAMALES, m_proyecto.m_dPerdidaMaxRamales);
  ConUnidades(dx, IDC_VELOCIDAD_PRINCIPAL, m_proyecto.m_dVelMaxPrincipal, -1, 3, "Velocidad", Uso::kDivisor);
  ConUnidades(dx, IDC_VELOCIDAD_TOMAS, m_proyecto.m_dVelMaxTomas, -1, 3, "Velocidad", Uso::kDivisor);
  ConUnidades(dx, IDC_PERDIDA_UNITARIA, m_proyecto.m_dPerdidaUnitariaMax, 2, 2, "Pérdidas Lineales", Uso::kDivisor);
  Numero(dx, IDC_MAYORACION, m_proyecto.m_dMayoracion);
  ConUnidades(dx, IDC_TEMPERATURA, m_proyecto.m_dTemperatura, -1, 2, "Temperatura", Uso::kTemperatura);
  DDX_Check(dx, IDC_HOMOGENIZAR_AGUAS_ARRIBA, m_proyecto.m_bHomogenizarAguasArriba);
  DDX_Check(dx, IDC_HOMOGENIZAR_ANILLOS, m_proyecto.m_bHomogenizarAnillos);
  Numero(dx, IDC_MARGEN_AMPLIACION, m_proyecto.m_dMargenAmpliacion);
  Porcentaje(dx, IDC_MARGEN_FUGAS, m_proyecto.m_dMargenFugas, 0);
  Porcentaje(dx, IDC_CAUDAL_ANILLOS, m_proyecto.m_dCaudalAnillos, 1);
  Porcentaje(dx, IDC_SIMULTANEIDAD, m_proyecto.m_dSimultaneidad, 1);
  DDX_Control(dx, IDC_DIAMETRO_PRINCIPAL, m_comboPrincipal);
  DDX_Control(dx, IDC_DIAMETRO_TOMAS, m_comboTomas);
  DDX_Check(dx, IDC_CUADRO_INCIDENCIAS, m_proyecto.m_bCuadroIncidencias);
  m_bMostrando = false;
}

BOOL CDlgTabOpciones::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  ConfigurarBotonImagen(GetDlgItem(IDC_CONFIGURACION), IDB_CONFIGURACION, IDS_TIP_CONFIGURACION, m_iconos[0]);
  ConfigurarBotonImagen(GetDlgItem(IDC_UNIDADES), IDB_UNIDADES, IDS_TIP_UNIDADES, m_iconos[1]);
  for (UINT id : kBotonesOcultos) GetDlgItem(id)->ShowWindow(SW_HIDE);
  // The catalogue buttons are disabled as well as hidden; the configuration button is only hidden.
  for (UINT id : kCatalogosOcultos) GetDlgItem(id)->EnableWindow(FALSE);
  m_proyecto.AsignarModelosPorDefecto();
  // The combos can be filled only now, since the base call attaches them to their controls.
  RellenarDiametrosPrincipal();
  RellenarDiametrosTomas();
  m_bInicializado = 1;
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgTabOpciones::RellenarDiametrosPrincipal() { RellenarDiametros(m_comboPrincipal, m_proyecto.m_dDiametroMinPrincipal); }

void CDlgTabOpciones::RellenarDiametrosTomas() { RellenarDiametros(m_comboTomas, m_proyecto.m_dDiametroMinTomas); }

// Marks the project without reading the value, which is taken at the next UpdateData(TRUE).
// Filling the controls does not count as a change.
void CDlgTabOpciones::OnCambio() {
  if (!m_bMostrando) m_proyecto.MarcarProyectoModificado();
}

void CDlgTabOpciones::OnCambioDiametroPrincipal() {
  TomarDiametro(m_comboPrincipal, m_proyecto.m_dDiametroMinPrincipal);
  m_proyecto.MarcarProyectoModificado();
}

void CDlgTabOpciones::OnCambioDiametroTomas() {
  TomarDiametro(m_comboTomas, m_proyecto.m_dDiametroMinTomas);
  m_proyecto.MarcarProyectoModificado();
}

void CDlgTabOpciones::OnCuadroIncidencias() {
  const int marcado = IsDlgButtonChecked(IDC_CUADRO_INCIDENCIAS) ? 1 : 0;
  // Without a real change nothing is written to the registry.
  if (marcado == m_proyecto.m_bCuadroIncidencias) return;
  // A program setting rather than the project's: kept at once, saved project or not.
  m_proyecto.m_bCuadroIncidencias = marcado;
  m_proyecto.GuardarOpcionesEnRegistro();
}

// Puts the tags back so that cuCompletarEtiquetas, called next by OnUnidades, can write the new
// units. "Presión (bar)" becomes "Presión (~PRES~)": the text up to and including the opening
// bracket is kept, then come the tag and the rest from the closing bracket on. A label without
// brackets, or with nothing between them, keeps its text.
void CDlgTabOpciones::RestaurarEtiquetasUnidades() {
  const bool ingles = DameIdiomaPrograma() == "ENG";
  for (const EtiquetaUnidad& etiqueta : kEtiquetasUnidad) {
    CWnd* control = GetDlgItem(etiqueta.id);
    if (!control) continue;
    CString texto;
    control->GetWindowText(texto);
    const int abre = texto.Find('(');
    const int cierra = texto.Find(')');
    // Only the bracketed unit goes back to its tag: a unit such as "in" also occurs in words.
    if (abre >= 0 && cierra > abre + 1)
      texto = texto.Left(abre + 1) + etiqueta.etiqueta + texto.Mid(cierra);
    // Replace changes each "por" in the whole label, not only inside the brackets.
    if (ingles) texto.Replace("por", "by");
    control->SetWindowText(texto);
  }
}

// The edits are read first, while their text is still in the old units; read after the change, the
// same digits would be taken in the new ones. If a value is refused, the units dialog does not
// open. The labels are completed before the values are shown again, and fitted last, when their
// texts are final.
void CDlgTabOpciones::OnUnidades() {
  if (!UpdateData(TRUE)) return;
  cuMostrarListaVariables();
  RestaurarEtiquetasUnidades();
  cuCompletarEtiquetas(m_hWnd);
  UpdateData(FALSE);
  nuAjustarEtiquetas(this);
}

namespace {

// Works for any catalogue class with these two methods. The indicator is 1 only while the editor
// is open, and the selection it hands back is dropped, so the project's own choices are not
// touched.
template <typename Catalogo>
void EditarEquipos(Catalogo& catalogo) {
  catalogo.AsignaIndicador(1);
  CString seleccion;
  catalogo.EditarCatalogo(0, seleccion);
  catalogo.AsignaIndicador(0);
}

}  // namespace

// Without an application context there is no catalogue to edit, and the button does nothing; the
// other catalogue buttons act alike.
void CDlgTabOpciones::OnCompresores() {
  if (CContextoAplicacion* aplicacion = DameAplicacion()) EditarEquipos(aplicacion->m_baseCompresores);
}

void CDlgTabOpciones::OnSecadores() {
  if (CContextoAplicacion* aplicacion = DameAplicacion()) EditarEquipos(aplicacion->m_baseSecadores);
}

void CDlgTabOpciones::OnDepositos() {
  if (CContextoAplicacion* aplicacion = DameAplicacion()) EditarEquipos(aplicacion->m_baseDepositos);
}

// Opens a catalogue file in the XML editor and, if the edit is accepted, loads it into the
// catalogue in memory. The program profile decides between the BSP and NPT files, and the caption
// shows which one is open.
void CDlgTabOpciones::EditarCatalogoXML(CBaseXML& catalogo, const char* archivo, UINT titulo) {
  const bool npt = DamePerfilPrograma().GetProfileInt(kSeccionPerfil, kPerfilCatalogo, 0) == 1;
  CString relativo = archivo;
  // The suffix goes before the extension: "a.xml" becomes "a_NPT.xml". Replace acts on each dot,
  // so the file name must contain just one.
  if (npt) relativo.Replace(".", "_NPT.");
  // The program folder is read-only: what is edited is the user's copy.
  bool sembrada = false;
  // The last argument comes back true when the copy was made by this call, which decides what
  // happens to it on cancel.
  const CString ruta = DameCopiaEditable(DameRutaDatos(relativo), relativo, sembrada);
  CString caption;
  caption.LoadString(titulo);
  caption += npt ? " NPT" : " BSP";
  CString seleccion;
  const int respuesta = xmlViewDocument(ruta, caption, caption, seleccion, nullptr, 1, 0, nullptr, nullptr, nullptr, 1);
  if (respuesta != 1) {
    std::error_code error;
    // A copy made only for this edit is removed again, while one that was there before stays. The
    // error code overload keeps a failed removal from throwing.
    if (sembrada) std::filesystem::remove(kv::NativePath(ruta), error);
    return;
  }
  // The catalogue is emptied and read again from the edited copy, so that memory follows the file.
  catalogo.Vaciar();
  catalogo.Cargar(ruta);
}

void CDlgTabOpciones::OnConductos() {
  if (CContextoAplicacion* aplicacion = DameAplicacion())
    EditarCatalogoXML(aplicacion->m_baseTuberia, kArchivoTuberias, IDS_CAPTION_CONDUCTOS);
}

void CDlgTabOpciones::OnAccesorios() {
  if (CContextoAplicacion* aplicacion = DameAplicacion())
    EditarCatalogoXML(aplicacion->m_baseAccesorios, kArchivoAccesorios, IDS_CAPTION_ACCESORIOS);
}

void CDlgTabOpciones::OnValvulas() {
  if (CContextoAplicacion* aplicacion = DameAplicacion())
    EditarCatalogoXML(aplicacion->m_baseValvulas, kArchivoValvulas, IDS_CAPTION_VALVULAS);
}

// The dialog works on copies of the project's four choices, which are written back together after
// OK; cancelling leaves the project as it was.
void CDlgTabOpciones::OnConfiguracion() {
  CDlgConfiguracion configuracion(this);
  configuracion.m_strSerieTuberias = m_proyecto.m_strSerieTuberias;
  configuracion.m_strValvulasCorte = m_proyecto.m_strSerieValvulasCorte;
  configuracion.m_strValvulasReguladoras = m_proyecto.m_strSerieValvulasReguladoras;
  configuracion.m_strConfBajante = m_proyecto.m_strConfBajante;
  if (configuracion.DoModal() != IDOK) return;
  m_proyecto.m_strSerieTuberias = configuracion.m_strSerieTuberias;
  m_proyecto.m_strSerieValvulasCorte = configuracion.m_strValvulasCorte;
  m_proyecto.m_strSerieValvulasReguladoras = configuracion.m_strValvulasReguladoras;
  m_proyecto.m_strConfBajante = configuracion.m_strConfBajante;
}
