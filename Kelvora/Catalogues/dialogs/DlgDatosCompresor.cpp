/*
 * Edits a compressor station either as catalogue models with quantities or as flow, pressure and
 * power typed by hand. The models live in three parallel arrays, where one index is one compressor
 * row and also its row in the list control. Adding, editing and deleting change the arrays first,
 * then the list, and end in AplicarManual, which recalculates the totals unless the manual switch
 * is on. A second small dialog edits one row through its public members, which are copied back
 * after its OK.
 */
#include "Kelvora/Catalogues/dialogs/DlgDatosCompresor.h"

#include <algorithm>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Ids need to be unique within one dialog template only: the row dialog below uses kCaudal for its
// quantity edit.
constexpr UINT kCaudal = IDC_EDIT_1108, kPresion = IDC_EDIT_1109, kPotencia = IDC_EDIT_1110;
constexpr UINT kElevacion = IDC_EDIT_1111;
constexpr UINT kManual = IDC_CHECK_1360, kNombreManual = IDC_CHECK_1361, kContarApoyo = IDC_CHECK_1362;
constexpr UINT kElevacionForzada = IDC_CHECK_1363;
constexpr UINT kRotulacion = IDC_BOTON_1401, kEditar = IDC_BOTON_1402, kAnadir = IDC_BOTON_1532;
constexpr UINT kEliminar = IDC_BOTON_1404;
constexpr UINT kElegirModelo = IDC_BOTON_1531, kCaracter = IDC_COMBO_1029;
constexpr int kCantidadMaxima = 100;

CString Cadena(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

// Read-only rather than disabled: the text can still be selected and copied. An id the dialog
// lacks is ignored.
void SoloLectura(CWnd& dialogo, UINT id, BOOL soloLectura) {
  if (CWnd* edit = dialogo.GetDlgItem(id)) edit->SendMessage(EM_SETREADONLY, WPARAM(soloLectura));
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgDatosCompresor, CDlgDatosElemento)
  ON_BN_CLICKED(kManual, &CDlgDatosCompresor::OnManual)
  ON_BN_CLICKED(kContarApoyo, &CDlgDatosCompresor::OnManual)
  ON_BN_CLICKED(kElevacionForzada, &CDlgDatosCompresor::OnElevacion)
  ON_BN_CLICKED(kAnadir, &CDlgDatosCompresor::OnAnadir)
  ON_BN_CLICKED(kEditar, &CDlgDatosCompresor::OnEditar)
  ON_BN_CLICKED(kEliminar, &CDlgDatosCompresor::OnEliminar)
  ON_NOTIFY(NM_DBLCLK, IDC_LISTA_ELEMENTO, &CDlgDatosCompresor::OnDblClkModelos)
END_MESSAGE_MAP()

CDlgDatosCompresor::CDlgDatosCompresor(CWnd* parent)
    : CDlgDatosElemento(IDD_DATOS_COMPRESOR, kNombreManual, kRotulacion, false, parent) {}

void CDlgDatosCompresor::DoDataExchange(CDataExchange* dx) {
  CDlgDatosElemento::DoDataExchange(dx);
  DDX_Control(dx, IDC_LISTA_ELEMENTO, m_lista);
  cuDDX_INTL_Text(dx, kCaudal, m_dCaudal, -1, 3, "Caudal");
  cuDDX_INTL_Text(dx, kPresion, m_dPresion, -1, 3, "Presión");
  cuDDX_INTL_Text(dx, kPotencia, m_dPotencia, -1, 3, "Potencia eléctrica");
  DDX_Check(dx, kManual, m_bManual);
  DDX_Check(dx, kContarApoyo, m_bContarApoyo);
  cuDDX_INTL_Text(dx, kElevacion, m_dElevacion, -1, 3, "Longitud");
  DDX_Check(dx, kElevacionForzada, m_bElevacionForzada);
}

BOOL CDlgDatosCompresor::OnInitDialog() {
  IniciarMarco();
  ConfigurarBotonImagen(GetDlgItem(kEditar), IDB_EDITAR, IDS_TIP_EDITAR, m_iconos[0]);
  ConfigurarBotonImagen(GetDlgItem(kAnadir), IDB_ANADIR, IDS_TIP_ANADIR, m_iconos[1]);
  ConfigurarBotonImagen(GetDlgItem(kEliminar), IDB_ELIMINAR, IDS_TIP_ELIMINAR, m_iconos[2]);
  m_lista.SetExtendedStyle(m_lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  m_lista.InsertColumn(0, Cadena(IDS_COLUMNA_MODELO), LVCFMT_LEFT, cliente.Width() / 2);
  m_lista.InsertColumn(1, Cadena(IDS_COLUMNA_CANTIDAD), LVCFMT_LEFT, cliente.Width() / 4);
  m_lista.InsertColumn(2, Cadena(IDS_COLUMNA_CARACTER), LVCFMT_LEFT, cliente.Width() / 4);
  AplicarManual();
  AplicarNombre();
  // Kept before the user can touch the check, so that OnOK can tell whether the forcing was
  // changed in this session.
  m_bElevacionInicial = m_bElevacionForzada;
  OnElevacion();
  RellenarLista();
  AplicarBotones();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgDatosCompresor::RellenarLista() {
  m_lista.DeleteAllItems();
  // Rows go in at their array index; the handlers rely on this when they use the selected row to
  // index the arrays.
  for (int fila = 0; fila < int(m_astrModelos.GetSize()); ++fila) {
    m_lista.InsertItem(fila, "");
    EscribirFila(fila);
  }
  if (m_lista.GetItemCount() > 0) m_lista.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CDlgDatosCompresor::EscribirFila(int fila) {
  m_lista.SetItemText(fila, 0, DameTextoTrasAlmohadilla(m_astrModelos[fila]));
  m_lista.SetItemText(fila, 1, nuConvertFltToIntlStr(double(m_anCantidades[fila]), 0, 2));
  m_lista.SetItemText(fila, 2, Cadena(m_anCaracteres[fila] == 0 ? IDS_CARACTER_PRINCIPAL : IDS_CARACTER_APOYO));
}

void CDlgDatosCompresor::OnManual() {
  // The two checks are read directly because UpdateData would also parse and validate the number
  // edits, possibly half typed. Both checks lead here, since either one can change the totals.
  m_bManual = IsDlgButtonChecked(kManual) ? 1 : 0;
  m_bContarApoyo = IsDlgButtonChecked(kContarApoyo) ? 1 : 0;
  AplicarManual();
}

void CDlgDatosCompresor::AplicarManual() {
  for (const UINT id : {kCaudal, kPresion, kPotencia}) SoloLectura(*this, id, !m_bManual);
  // Sets the list and its buttons as one group; AplicarBotones at the end must come later, as it
  // narrows the buttons by whether there are rows.
  Habilitar(!m_bManual, {IDC_LISTA_ELEMENTO, kAnadir, kEditar, kEliminar});
  // Switching to manual leaves the last totals in the edits as a starting point. Switching back
  // overwrites whatever was typed with the totals of the models.
  if (!m_bManual) {
    CalcularTotales();
    MostrarTotales();
  }
  AplicarBotones();
}

void CDlgDatosCompresor::OnElevacion() { AplicarCheck(kElevacionForzada, {kElevacion}); }

void CDlgDatosCompresor::AplicarBotones() {
  const bool conFilas = m_astrModelos.GetSize() > 0;
  Habilitar(!conFilas && !m_bManual, {kAnadir});
  Habilitar(conFilas && !m_bManual, {kEditar, kEliminar});
}

void CDlgDatosCompresor::CalcularTotales() {
  // Works on the arrays and members without touching a window, so it can be called before the
  // dialog is opened. With no rows or no application the three totals end at 0.
  m_dCaudal = m_dPotencia = m_dPresion = 0;
  const CContextoAplicacion* aplicacion = DameAplicacion();
  for (int fila = 0; aplicacion && fila < int(m_astrModelos.GetSize()); ++fila) {
    const CBaseCompresorModelo* modelo =
        aplicacion->m_baseCompresores.BuscarModelo(DameTextoTrasAlmohadilla(m_astrModelos[fila]));
    if (!modelo) continue;  // a model the catalogue lacks stays in the list and adds nothing
    // Backup rows count only while the check is on; main rows count regardless.
    if (m_anCaracteres[fila] != 0 && !m_bContarApoyo) continue;
    const double cantidad = double(m_anCantidades[fila]);
    m_dCaudal += modelo->DameCaudal() * cantidad;
    m_dPotencia += modelo->DamePotencia() * cantidad;
    // Flow and power add up by quantity, but pressure is the highest of the counted models. Two
    // units of flow 5 at pressure 8 plus one of flow 3 at pressure 10 give flow 13 and pressure
    // 10.
    m_dPresion = std::max(m_dPresion, modelo->DamePresion());
  }
}

void CDlgDatosCompresor::MostrarTotales() {
  SetDlgItemText(kCaudal, cuCadena(m_dCaudal, "Caudal", 0, -1, 3));
  SetDlgItemText(kPresion, cuCadena(m_dPresion, "Presión", 0, -1, 3));
  SetDlgItemText(kPotencia, cuCadena(m_dPotencia, "Potencia eléctrica", 0, -1, 3));
}

void CDlgDatosCompresor::OnAnadir() {
  CDlgDatosModeloCompresor modelo(this);
  modelo.m_bNuevo = 1;
  if (modelo.DoModal() != IDOK) return;
  // The three arrays must grow together, and before EscribirFila, which reads the new index from
  // them.
  m_astrModelos.Add(modelo.m_strModelo);
  m_anCantidades.Add(DWORD(modelo.m_nCantidad));
  m_anCaracteres.Add(DWORD(modelo.m_nCaracter));
  const int fila = m_lista.InsertItem(m_lista.GetItemCount(), "");
  EscribirFila(fila);
  AplicarManual();
}

void CDlgDatosCompresor::OnEditar() {
  const int fila = m_lista.GetNextItem(-1, LVNI_SELECTED);
  if (fila < 0) return;
  CDlgDatosModeloCompresor modelo(this);
  // The row dialog gets copies, so cancelling it leaves the arrays untouched.
  modelo.m_strModelo = m_astrModelos[fila];
  modelo.m_nCantidad = int(m_anCantidades[fila]);
  modelo.m_nCaracter = int(m_anCaracteres[fila]);
  if (modelo.DoModal() != IDOK) return;
  m_astrModelos[fila] = modelo.m_strModelo;
  m_anCantidades[fila] = DWORD(modelo.m_nCantidad);
  m_anCaracteres[fila] = DWORD(modelo.m_nCaracter);
  EscribirFila(fila);
  AplicarManual();
}

void CDlgDatosCompresor::OnDblClkModelos(NMHDR*, LRESULT* resultado) {
  *resultado = 0;
  OnEditar();
}

void CDlgDatosCompresor::OnEliminar() {
  const int fila = m_lista.GetNextItem(-1, LVNI_SELECTED);
  if (fila < 0) return;
  if (AfxMessageBox(IDS_ELIMINAR_MODELO_COMPRESOR, MB_YESNO | MB_ICONINFORMATION) != IDYES) return;
  // Removing the same index from all three keeps the quantities and characters with their models.
  // The list is then rebuilt from the arrays, which also moves the selection to the first row, if
  // one remains.
  m_astrModelos.RemoveAt(fila);
  m_anCantidades.RemoveAt(fila);
  m_anCaracteres.RemoveAt(fila);
  RellenarLista();
  AplicarManual();
}

void CDlgDatosCompresor::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Asks on a change in either direction, forcing or releasing the elevation, and not when just
  // its value was edited. Any answer but yes keeps the dialog open.
  if (m_bElevacionForzada != m_bElevacionInicial) {
    CString pregunta;
    pregunta.Format(Cadena(IDS_FORZAR_ELEVACION).GetString(), cuCadena(m_dElevacion, "Longitud", 1, -1, 3).GetString());
    if (AfxMessageBox(pregunta, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  EndDialog(IDOK);
}

BEGIN_MESSAGE_MAP(CDlgDatosModeloCompresor, CDialogEx)
  ON_BN_CLICKED(kElegirModelo, &CDlgDatosModeloCompresor::OnElegirModelo)
END_MESSAGE_MAP()

CDlgDatosModeloCompresor::CDlgDatosModeloCompresor(CWnd* parent) : CDialogEx(IDD_DATOS_MODELO_COMPRESOR, parent) {}

void CDlgDatosModeloCompresor::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Text(dx, kCaudal, m_nCantidad);
  DDV_MinMaxInt(dx, m_nCantidad, 1, kCantidadMaxima);
  DDX_CBIndex(dx, kCaracter, m_nCaracter);
}

BOOL CDlgDatosModeloCompresor::OnInitDialog() {
  // Filled before the base call, whose data exchange selects an entry by index and needs the
  // entries to exist.
  LlenarComboFijo(*this, kCaracter, IDS_CARACTERES_MODELO, kNumeroCaracteres);
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  ConfigurarBotonImagen(GetDlgItem(kElegirModelo), m_bNuevo ? IDB_ANADIR : IDB_EDITAR,
                        m_bNuevo ? IDS_TIP_ANADIR : IDS_TIP_EDITAR, m_icono);
  SetDlgItemText(IDC_NOMBRE, DameTextoTrasAlmohadilla(m_strModelo));
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgDatosModeloCompresor::OnElegirModelo() {
  CContextoAplicacion* aplicacion = DameAplicacion();
  // A copy again: if the catalogue returns false, the row keeps its present model.
  CString seleccion = m_strModelo;
  if (!aplicacion || !aplicacion->m_baseCompresores.EditarCatalogo(1, seleccion)) return;
  m_strModelo = seleccion;
  SetDlgItemText(IDC_NOMBRE, DameTextoTrasAlmohadilla(m_strModelo));
}

void CDlgDatosModeloCompresor::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The model is not part of the data exchange, so UpdateData cannot catch a missing one; the
  // dialog stays open until one is chosen.
  if (m_strModelo.IsEmpty()) {
    AfxMessageBox(IDS_MODELO_COMPRESOR_NO_VALIDO, MB_ICONERROR);
    return;
  }
  EndDialog(IDOK);
}
