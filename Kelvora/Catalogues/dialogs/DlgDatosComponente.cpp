/*
 * Runs the property dialogs of in-line components: a plain one that edits the pressure drop, and a
 * tank and a dryer one that also pick a catalogue model. The last two share a base that holds the
 * model as "family#model", opens the catalogue viewer and, on OK, looks the model up for its
 * colour. Their subclasses supply the catalogue through DameCatalogo, and the dryer extends
 * MostrarModelo so that a change of model also updates the drop. On OK the drop is read back from
 * its edit.
 */
#include "Kelvora/Catalogues/dialogs/DlgDatosComponente.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/ElementosProyecto.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr UINT kNombreManual = IDC_CHECK_1360, kRotulacion = IDC_BOTON_1401;
constexpr UINT kPerdida = IDC_EDIT_1108, kModelo = IDC_EDIT_1109;
constexpr UINT kElegir = IDC_BOTON_1531, kQuitar = IDC_BOTON_1532;
// In millibars like the edit, so the limit equals 100 bar.
constexpr double kPerdidaMaxima = 100000;
constexpr double kMilibaresPorBar = 1000;  // the catalogue's drop is in bar

// The name of each component kind, in the order of TipoComponente.
constexpr UINT kNombresTipo[] = {IDS_NOMBRE_COMPONENTE,     IDS_NOMBRE_COMPONENTE + 1, IDS_NOMBRE_COMPONENTE + 2,
                                 IDS_NOMBRE_COMPONENTE + 3, IDS_NOMBRE_COMPONENTE + 4, IDS_NOMBRE_COMPONENTE + 5,
                                 IDS_NOMBRE_COMPONENTE + 6, IDS_NOMBRE_COMPONENTE + 8, IDS_NOMBRE_COMPONENTE + 7};

void IntercambiarPerdida(CDataExchange* dx, double& perdida) {
  cuDDX_INTL_Text(dx, kPerdida, perdida, -1, 3, "Pérdidas");
  // Has to follow the exchange of the same edit directly: a failed DDV check returns the focus to
  // the control exchanged last.
  DDV_MinMaxDouble(dx, perdida, 0, kPerdidaMaxima);
}

// The family and model of a "family#model" text; both empty without "#".
void DividirModelo(const CString& texto, CString& familia, CString& modelo) {
  // The first "#" separates: "A#B#C" gives the family "A" and the model "B#C", while "B" alone
  // gives two empty texts.
  const int almohadilla = texto.Find('#');
  familia = almohadilla < 0 ? CString() : texto.Left(almohadilla);
  modelo = almohadilla < 0 ? CString() : texto.Mid(almohadilla + 1);
}

}  // namespace

CDlgDatosComponente::CDlgDatosComponente(CWnd* parent)
    : CDlgDatosElemento(IDD_DATOS_COMPONENTE, kNombreManual, kRotulacion, false, parent) {}

void CDlgDatosComponente::DoDataExchange(CDataExchange* dx) {
  CDlgDatosElemento::DoDataExchange(dx);
  IntercambiarPerdida(dx, m_dPerdida);
}

BOOL CDlgDatosComponente::OnInitDialog() {
  IniciarMarco();
  const CElementosProyecto* elementos = DameElementosProyecto();
  const int tipo = elementos ? elementos->DameTipoComponente(m_idEntidad) : kComponenteNinguno;
  CString nombre;
  // A kind outside the table leaves the name empty, and the caption then just loses its "%". With
  // the name "Filter", a caption "Data: %" becomes "Data: Filter".
  if (tipo >= 0 && tipo < int(std::size(kNombresTipo))) nombre.LoadString(kNombresTipo[tipo]);
  CString titulo;
  GetWindowText(titulo);
  titulo.Replace("%", nombre);
  SetWindowText(titulo);
  AplicarNombre();
  nuAjustarEtiquetas(this);
  return TRUE;
}

BEGIN_MESSAGE_MAP(CDlgDatosEquipoComponente, CDlgDatosElemento)
  ON_BN_CLICKED(kElegir, &CDlgDatosEquipoComponente::OnElegir)
  ON_BN_CLICKED(kQuitar, &CDlgDatosEquipoComponente::OnQuitar)
END_MESSAGE_MAP()

CDlgDatosEquipoComponente::CDlgDatosEquipoComponente(UINT plantilla, const char* archivo, UINT titulo, CWnd* parent)
    : CDlgDatosElemento(plantilla, kNombreManual, kRotulacion, false, parent), m_archivo(archivo), m_titulo(titulo) {}

void CDlgDatosEquipoComponente::DoDataExchange(CDataExchange* dx) {
  CDlgDatosElemento::DoDataExchange(dx);
  IntercambiarPerdida(dx, m_dPerdida);
}

BOOL CDlgDatosEquipoComponente::OnInitDialog() {
  IniciarMarco();
  ConfigurarBotonImagen(GetDlgItem(kElegir), IDB_EDITAR, IDS_TIP_EDITAR, m_iconos[0]);
  ConfigurarBotonImagen(GetDlgItem(kQuitar), IDB_ELIMINAR, IDS_TIP_ELIMINAR, m_iconos[1]);
  AplicarNombre();
  MostrarModelo();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgDatosEquipoComponente::MostrarModelo() {
  CString familia, modelo;
  DividirModelo(m_strModelo, familia, modelo);
  SetDlgItemText(kModelo, modelo);
}

void CDlgDatosEquipoComponente::OnElegir() {
  const CString ruta = DameRutaDatos(m_archivo);
  CString titulo;
  titulo.LoadString(m_titulo);
  // The viewer works on a copy, so m_strModelo changes only after an answer of 1 with a model
  // selected; any other outcome keeps the current one.
  CString seleccion = m_strModelo;
  const int respuesta =
      xmlViewDocument(ruta, titulo, titulo, seleccion, nullptr, 0, 0, nullptr, nullptr, nullptr, 0);
  if (respuesta == 0) {
    AfxMessageBox(AfxFormatString1(IDS_NO_ABRE_ARCHIVO, ruta), MB_OK);
    return;
  }
  if (respuesta != 1 || seleccion.IsEmpty()) return;
  m_strModelo = seleccion;
  MostrarModelo();
}

void CDlgDatosEquipoComponente::OnQuitar() {
  // The fill colour stays as it was: OnOK skips the catalogue lookup when the model is empty.
  m_strModelo.Empty();
  MostrarModelo();
}

void CDlgDatosEquipoComponente::OnOK() {
  if (!UpdateData(TRUE)) return;
  CString familia, modelo;
  DividirModelo(m_strModelo, familia, modelo);
  // Only the colour of the model is taken; a model the catalogue lacks keeps the old one.
  double largo = 0, ancho = 0, alto = 0, peso = 0;
  int color = 0;
  const CBaseEquipos* catalogo = DameCatalogo();
  if (!m_strModelo.IsEmpty() && catalogo && catalogo->DameDimensionesModelo(modelo, largo, ancho, alto, peso, color))
    m_nColor = color;
  EndDialog(IDOK);
}

// The base keeps the path as a bare pointer, so it must be a literal or other text that outlives
// the dialog.
CDlgDatosDeposito::CDlgDatosDeposito(CWnd* parent)
    : CDlgDatosEquipoComponente(IDD_DATOS_DEPOSITO, "BDatos\\Kelvora06.xml", IDS_CAPTION_DEPOSITOS, parent) {}

const CBaseEquipos* CDlgDatosDeposito::DameCatalogo() const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  return aplicacion ? &aplicacion->m_baseDepositos : nullptr;
}

CDlgDatosSecador::CDlgDatosSecador(CWnd* parent)
    : CDlgDatosEquipoComponente(IDD_DATOS_SECADOR, "BDatos\\Kelvora05.xml", IDS_CAPTION_SECADORES, parent) {}

void CDlgDatosSecador::MostrarModelo() {
  CDlgDatosEquipoComponente::MostrarModelo();
  CString familia, modelo;
  DividirModelo(m_strModelo, familia, modelo);
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CBaseSecadorModelo* encontrado = aplicacion ? aplicacion->m_baseSecadores.BuscarModelo(modelo) : nullptr;
  if (encontrado) {
    // The catalogue's bar becomes the edit's millibars: 0.2 bar is shown as 200. The edit must be
    // written too, because OnOK reads the drop back from it and would otherwise restore the old
    // number.
    m_dPerdida = encontrado->DameCaidaPresion() * kMilibaresPorBar;
    SetDlgItemText(kPerdida, cuCadena(m_dPerdida, "Pérdidas", 0, -1, 3));
  }
  // Set on both outcomes, so changing to a model the catalogue lacks makes the drop typeable
  // again.
  GetDlgItem(kPerdida)->SendMessage(EM_SETREADONLY, WPARAM(encontrado != nullptr));
}

const CBaseEquipos* CDlgDatosSecador::DameCatalogo() const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  return aplicacion ? &aplicacion->m_baseSecadores : nullptr;
}
