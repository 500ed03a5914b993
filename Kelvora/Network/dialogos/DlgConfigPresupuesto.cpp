/*
 * Edits the budget settings: discount, currency and rate, user price base and extra concepts.
 * Opening the dialog turns each concept record into a row of the added list, and OK composes the
 * records again from those rows, so between the two the list control is the working copy. A row's
 * exact price text lives in m_precios and is reached through the row's item data, because the
 * visible cell may hold only a placeholder. Currency, base and concepts are not part of
 * DoDataExchange, so their handlers and OnOK read them from the controls.
 */
#include "Kelvora/Network/dialogos/DlgConfigPresupuesto.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/dialogs/DlgBasePreciosUser.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/dialogos/DlgConceptoPresupuesto.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "Kelvora/Network/res/Dialogos.h"
#include "OstrelaItem/OstrelaItem.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Number of consecutive string resources, starting at IDS_MONEDA, that LlenarMonedas goes through.
constexpr int kMonedas = 5;
// A currency text containing this mark is left out of the combo.
constexpr const char* kMonedaReservada = "<<MRS>>";
constexpr UINT IDB_ACTUALIZAR = 329;
constexpr int kDecimales = 2;
constexpr LONG kFormato = 2;
// Limits that DoDataExchange enforces; the lower limit of the rate keeps zero and negative rates
// out.
constexpr double kDescuentoMaximo = 100, kCambioMinimo = 1e-10, kCambioMaximo = 1e10;

// Columns of the added concepts: the record's six texts.
enum { kTipo, kCodigo, kCantidad, kConcepto, kPrecio, kSinDescuento };
constexpr int kSerie = 2;  // the available concepts' model column

CString Importe(double valor) { return nuConvertFltToIntlStr(valor, kDecimales, kFormato); }
// The cell text for a price: zero, or anything up to kTolerancia, becomes "--", while a larger
// price keeps its text unchanged. The result is for display only and must not be written into a
// record.
CString TextoPrecio(const CString& precio) { return nuConvertIntlStrToFlt(precio) <= kTolerancia ? CString("--") : precio; }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgConfigPresupuesto, CDialogEx)
  ON_CBN_SELCHANGE(IDC_PRESUPUESTO_MONEDA, &CDlgConfigPresupuesto::OnCambioMoneda)
  ON_CBN_SELCHANGE(IDC_PRESUPUESTO_BASE, &CDlgConfigPresupuesto::OnCambioBase)
  ON_BN_CLICKED(IDC_PRESUPUESTO_PARIDAD, &CDlgConfigPresupuesto::OnParidad)
  ON_BN_CLICKED(IDC_PRESUPUESTO_BASE_USUARIO, &CDlgConfigPresupuesto::OnBaseUsuario)
  ON_BN_CLICKED(IDC_PRESUPUESTO_BASES, &CDlgConfigPresupuesto::OnBases)
  ON_BN_CLICKED(IDC_PRESUPUESTO_ACTUALIZAR, &CDlgConfigPresupuesto::ActualizarCambio)
  ON_BN_CLICKED(IDC_PRESUPUESTO_SELECCIONAR, &CDlgConfigPresupuesto::AnadirConcepto)
  ON_BN_CLICKED(IDC_PRESUPUESTO_EDITAR, &CDlgConfigPresupuesto::EditarConcepto)
  ON_BN_CLICKED(IDC_PRESUPUESTO_ELIMINAR, &CDlgConfigPresupuesto::EliminarConcepto)
  ON_NOTIFY(NM_DBLCLK, IDC_PRESUPUESTO_DISPONIBLES, &CDlgConfigPresupuesto::OnDobleClicDisponibles)
  ON_NOTIFY(NM_DBLCLK, IDC_PRESUPUESTO_ANADIDOS, &CDlgConfigPresupuesto::OnDobleClicAnadidos)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_PRESUPUESTO_DISPONIBLES, &CDlgConfigPresupuesto::OnCambioDisponible)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_PRESUPUESTO_ANADIDOS, &CDlgConfigPresupuesto::OnCambioAnadido)
  ON_NOTIFY(NM_CLICK, IDC_PRESUPUESTO_ANADIDOS, &CDlgConfigPresupuesto::OnClicAnadidos)
END_MESSAGE_MAP()

CDlgConfigPresupuesto::CDlgConfigPresupuesto(CWnd* parent) : CDialogEx(IDD_CONFIG_PRESUPUESTO, parent) {}

// The list holds only pointers, so the base objects this dialog owns have to be released
// explicitly.
CDlgConfigPresupuesto::~CDlgConfigPresupuesto() { ucLimpiarBase(m_listaBases); }

void CDlgConfigPresupuesto::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_PRESUPUESTO_DISPONIBLES, m_listaDisponibles);
  DDX_Control(dx, IDC_PRESUPUESTO_ANADIDOS, m_listaAnadidos);
  DDX_INTL_Text(dx, IDC_PRESUPUESTO_DESCUENTO, m_dDescuento, kDecimales, kFormato);
  DDV_MinMaxDouble(dx, m_dDescuento, 0, kDescuentoMaximo);
  DDX_Check(dx, IDC_PRESUPUESTO_PARIDAD, m_bParidad);
  // The rate is shown with five decimals, against two for the discount. It is exchanged and
  // checked on each UpdateData(TRUE) even while parity hides the field, so a bad hidden rate also
  // stops OK.
  DDX_INTL_Text(dx, IDC_PRESUPUESTO_CAMBIO, m_dCambio, 5, kFormato);
  DDV_MinMaxDouble(dx, m_dCambio, kCambioMinimo, kCambioMaximo);
  DDX_Check(dx, IDC_PRESUPUESTO_BASE_USUARIO, m_bBaseUsuario);
  DDX_Check(dx, IDC_PRESUPUESTO_CAJAS, m_bCajas);
}

// The base call comes first because it runs DoDataExchange, which attaches the two list members
// used below. Columns are inserted before rows, since the cells of a row can be filled only for
// columns that exist.
BOOL CDlgConfigPresupuesto::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  ConfigurarBotonImagen(GetDlgItem(IDC_PRESUPUESTO_SELECCIONAR), IDB_CONSULTAR, IDS_TIP_CONSULTAR, m_iconos[0]);
  ConfigurarBotonImagen(GetDlgItem(IDC_PRESUPUESTO_EDITAR), IDB_EDITAR, IDS_TIP_EDITAR, m_iconos[1]);
  ConfigurarBotonImagen(GetDlgItem(IDC_PRESUPUESTO_ELIMINAR), IDB_ELIMINAR, IDS_TIP_ELIMINAR, m_iconos[2]);
  ConfigurarBotonImagen(GetDlgItem(IDC_PRESUPUESTO_ACTUALIZAR), IDB_ACTUALIZAR, IDS_TIP_ACTUALIZAR_CAMBIO, m_iconos[3]);
  ConfigurarBotonImagen(GetDlgItem(IDC_PRESUPUESTO_BASES), IDB_EDITAR, IDS_TIP_EDITAR, m_iconos[4]);
  LlenarMonedas();

  CRect cliente;
  m_listaDisponibles.SetExtendedStyle(m_listaDisponibles.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  m_listaDisponibles.GetClientRect(&cliente);
  int ancho = cliente.Width();
  // Column 0 has no width: it carries the row's kind ("O", "T", "A" or "V"), which AnadirConcepto
  // reads back.
  m_listaDisponibles.InsertColumn(0, "", LVCFMT_LEFT, 0);
  m_listaDisponibles.InsertColumn(1, CargarCadena(IDS_COLUMNA_FAMILIA), LVCFMT_LEFT, ancho / 5);
  // With a client width of 500 the family column takes 100 and the model column 500 * 4 / 5 - 20 =
  // 380, which leaves 20 pixels free.
  m_listaDisponibles.InsertColumn(kSerie, CargarCadena(IDS_COLUMNA_FAMILIA + 1), LVCFMT_LEFT, ancho * 4 / 5 - 20);
  m_listaAnadidos.SetExtendedStyle(m_listaAnadidos.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  m_listaAnadidos.GetClientRect(&cliente);
  ancho = cliente.Width();
  // Same order as the column enum; type and discount mark have zero width but still store their
  // text for editing and saving. A client width of 500 gives 0, 100, 50, 250, 80 and 0.
  const int anchos[] = {0, ancho * 2 / 10, ancho / 10, ancho * 5 / 10, ancho * 2 / 10 - 20, 0};
  const UINT titulos[] = {0, IDS_COLUMNA_CODIGO_CONCEPTO, IDS_COLUMNA_CODIGO_CONCEPTO + 1,
                          IDS_COLUMNA_CODIGO_CONCEPTO + 2, IDS_COLUMNA_CODIGO_CONCEPTO + 3, IDS_COLUMNA_SIN_DESCUENTO};
  for (int i = 0; i < int(std::size(anchos)); ++i)
    m_listaAnadidos.InsertColumn(i, titulos[i] ? CargarCadena(titulos[i]) : CString(), LVCFMT_LEFT, anchos[i]);

  LlenarDisponibles();
  for (POSITION pos = m_arrConceptos.GetHeadPosition(); pos;) AnadirFilaConcepto(m_arrConceptos.GetNext(pos));
  // Selecting a row raises LVN_ITEMCHANGED, and OnCambioAnadido then enables the edit buttons; an
  // empty list needs them disabled by hand.
  if (m_listaAnadidos.GetItemCount() > 0) m_listaAnadidos.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  else HabilitarEdicion(FALSE);

  MostrarParidad();
  ActualizarEtiquetaCambio();
  LlenarBases();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgConfigPresupuesto::LlenarMonedas() {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_PRESUPUESTO_MONEDA));
  combo->ResetContent();
  for (int i = 0; i < kMonedas; ++i) {
    const CString texto = CargarCadena(IDS_MONEDA + UINT(i));
    if (texto.Find(kMonedaReservada) >= 0) continue;
    const int posicion = combo->InsertString(i, texto);
    combo->SetItemData(posicion, DWORD_PTR(IDS_MONEDA + UINT(i)));
  }
  // m_nMoneda is a position in the combo, not a string id, and one out of range selects nothing.
  // SetCurSel sends no CBN_SELCHANGE, so opening the dialog does not replace the rate the owner
  // set.
  if (m_nMoneda >= 0 && m_nMoneda < combo->GetCount()) combo->SetCurSel(m_nMoneda);
}

void CDlgConfigPresupuesto::ActualizarEtiquetaCambio() {
  CString etiqueta;
  etiqueta.Format(CargarCadena(IDS_ETIQUETA_CAMBIO), DameCodigoMoneda(m_nMoneda).GetString());
  SetDlgItemText(IDC_PRESUPUESTO_ETIQUETA_CAMBIO, etiqueta);
}

// Replaces the rate with the one found for the current currency. Without a currency code the rate
// stays as it is; when no usable rate is found it falls back to 1 and the user is told.
void CDlgConfigPresupuesto::ActualizarCambio() {
  // The controls are read first because UpdateData(FALSE) below rewrites all the exchanged fields
  // and would otherwise discard values just typed, such as the discount.
  if (!UpdateData(TRUE)) return;
  const CString codigo = DameCodigoMoneda(m_nMoneda);
  if (codigo.IsEmpty()) return;
  const double cambio = DameTipoCambioDivisa(codigo);
  if (cambio <= kTolerancia) {
    m_dCambio = 1.0;
    UpdateData(FALSE);
    AfxMessageBox(IDS_CAMBIO_NO_ENCONTRADO);
    return;
  }
  m_dCambio = cambio;
  UpdateData(FALSE);
}

void CDlgConfigPresupuesto::OnCambioMoneda() {
  // The position has to be stored first: both calls below take the currency from m_nMoneda.
  m_nMoneda = static_cast<CComboBox*>(GetDlgItem(IDC_PRESUPUESTO_MONEDA))->GetCurSel();
  ActualizarCambio();
  ActualizarEtiquetaCambio();
}

void CDlgConfigPresupuesto::OnCambioBase() {
  GetDlgItemText(IDC_PRESUPUESTO_BASE, m_strBaseUsuario);
}

// With parity ticked no rate applies, so the rate field, its label and its update button are
// hidden and disabled together.
void CDlgConfigPresupuesto::MostrarParidad() {
  const BOOL cambio = !m_bParidad;
  for (UINT id : {IDC_PRESUPUESTO_CAMBIO, IDC_PRESUPUESTO_ACTUALIZAR, IDC_PRESUPUESTO_ETIQUETA_CAMBIO}) {
    GetDlgItem(id)->ShowWindow(cambio ? SW_SHOW : SW_HIDE);
    GetDlgItem(id)->EnableWindow(cambio);
  }
}

void CDlgConfigPresupuesto::OnParidad() {
  m_bParidad = IsDlgButtonChecked(IDC_PRESUPUESTO_PARIDAD) ? 1 : 0;
  MostrarParidad();
  // A rate equal to 1 counts as not yet set, so it is looked up; one such as 1.25, typed or
  // fetched earlier, survives toggling the box.
  if (Iguales(m_dCambio, 1.0)) ActualizarCambio();
}

void CDlgConfigPresupuesto::OnBaseUsuario() {
  m_bBaseUsuario = IsDlgButtonChecked(IDC_PRESUPUESTO_BASE_USUARIO) ? 1 : 0;
  GetDlgItem(IDC_PRESUPUESTO_BASE)->EnableWindow(m_bBaseUsuario);
  GetDlgItem(IDC_PRESUPUESTO_BASES)->EnableWindow(m_bBaseUsuario);
}

// Refills the combo from m_listaBases, passing the current base name, and enables it and its edit
// button only while the user base is ticked. It has to run again whenever the list of bases
// changes.
void CDlgConfigPresupuesto::LlenarBases() {
  LlenarComboBasesPreciosUsuario(m_strBaseUsuario, static_cast<CComboBox*>(GetDlgItem(IDC_PRESUPUESTO_BASE)),
                                 m_listaBases);
  GetDlgItem(IDC_PRESUPUESTO_BASE)->EnableWindow(m_bBaseUsuario);
  GetDlgItem(IDC_PRESUPUESTO_BASES)->EnableWindow(m_bBaseUsuario);
}

// The bases dialog works on its own copy of the list, so cancelling it leaves m_listaBases
// untouched. On OK the edited list is copied back and the combo is rebuilt from it.
void CDlgConfigPresupuesto::OnBases() {
  CDlgBasePreciosUser bases(this);
  CopiarBasesPreciosUsuario(m_listaBases, bases.m_lstBases);
  if (bases.DoModal() != IDOK) return;
  CopiarBasesPreciosUsuario(bases.m_lstBases, m_listaBases);
  LlenarBases();
}

// Builds the offer as families: a heading row followed by its entries. A heading fills column 1
// and leaves the model column empty, and that empty cell is how the rest of the dialog tells it
// from a selectable entry.
void CDlgConfigPresupuesto::LlenarDisponibles() {
  m_listaDisponibles.DeleteAllItems();
  auto cabecera = [&](const char* clave, UINT texto) {
    const int fila = m_listaDisponibles.InsertItem(m_listaDisponibles.GetItemCount(), clave);
    m_listaDisponibles.SetItemText(fila, 1, CargarCadena(texto));
    return fila;
  };
  cabecera("O", IDS_CONCEPTOS_PERSONALIZADO);
  const int libre = m_listaDisponibles.InsertItem(m_listaDisponibles.GetItemCount(), "O");
  m_listaDisponibles.SetItemText(libre, kSerie, CargarCadena(IDS_CONCEPTOS_PERSONALIZADO + 1));
  // Without the application object only the free concept is offered.
  if (CContextoAplicacion* aplicacion = DameAplicacion()) {
    cabecera("T", IDS_CONCEPTOS_TUBERIAS);
    aplicacion->m_baseTuberia.LlenarListaModelos(m_listaDisponibles, "T", kSerie, FALSE);
    cabecera("A", IDS_CONCEPTOS_TUBERIAS + 1);
    aplicacion->m_baseAccesorios.LlenarListaModelos(m_listaDisponibles, "A", kSerie, FALSE);
    cabecera("V", IDS_CONCEPTOS_TUBERIAS + 2);
    aplicacion->m_baseValvulas.LlenarListaModelos(m_listaDisponibles, "V", kSerie, FALSE);
  }
  // Row 0 is a heading, so the select button starts disabled until an entry with a model text is
  // chosen.
  m_listaDisponibles.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  GetDlgItem(IDC_PRESUPUESTO_SELECCIONAR)->EnableWindow(!m_listaDisponibles.GetItemText(0, kSerie).IsEmpty());
}

// Splits the record into its six texts and appends them as a row. Both the records loaded at
// opening and the concepts added later come through here, so they get the same price handling.
void CDlgConfigPresupuesto::AnadirFilaConcepto(const CString& registro) {
  int numero = 0;
  CString textos[6];
  LeerLineaPresupuesto(registro, numero, textos);
  const int fila = m_listaAnadidos.InsertItem(m_listaAnadidos.GetItemCount(), textos[kTipo]);
  for (int columna = kCodigo; columna <= kSinDescuento; ++columna)
    m_listaAnadidos.SetItemText(fila, columna, columna == kPrecio ? TextoPrecio(textos[kPrecio]) : textos[columna]);
  // Each price is a separate heap string, so its address stays valid as item data when the vector
  // grows. The string of a deleted row stays in the vector until the dialog is destroyed.
  m_precios.push_back(std::make_unique<CString>(textos[kPrecio]));
  m_listaAnadidos.SetItemData(fila, reinterpret_cast<DWORD_PTR>(m_precios.back().get()));
}

void CDlgConfigPresupuesto::HabilitarEdicion(BOOL habilitar) {
  GetDlgItem(IDC_PRESUPUESTO_EDITAR)->EnableWindow(habilitar);
  GetDlgItem(IDC_PRESUPUESTO_ELIMINAR)->EnableWindow(habilitar);
}

// Adds the selected entry, asking for its details first: the free concept through the concept
// dialog, a catalogue model through the consultation dialog, which gives back code and reference.
// Cancelling either one adds nothing.
void CDlgConfigPresupuesto::AnadirConcepto() {
  const int fila = m_listaDisponibles.GetNextItem(-1, LVNI_SELECTED);
  if (fila < 0) return;
  const CString clave = m_listaDisponibles.GetItemText(fila, 0);
  const CString serie = m_listaDisponibles.GetItemText(fila, kSerie);
  CString textos[6];
  if (clave == "O") {
    CDlgConceptoPresupuesto concepto(this);
    concepto.m_strConcepto = serie;
    concepto.m_strCodigo = kCodigoConceptoLibre;
    concepto.m_dCantidad = 1.0;
    if (concepto.DoModal() != IDOK) return;
    textos[kTipo] = "O";
    textos[kCodigo] = kCodigoConceptoLibre;
    textos[kCantidad] = Importe(concepto.m_dCantidad);
    textos[kConcepto] = concepto.m_strConcepto;
    textos[kPrecio] = Importe(concepto.m_dPrecio);
    textos[kSinDescuento] = nuConvertFltToIntlStr(concepto.m_bSinDescuento, 0, kFormato);
  } else if (clave == "T" || clave == "A" || clave == "V") {
    const auto* modelo = reinterpret_cast<const CModeloCatalogo*>(m_listaDisponibles.GetItemData(fila));
    // A heading shares its family's key but has no model as item data. A double click can reach
    // this point on a heading even though the select button is disabled.
    if (!modelo) return;
    CDlgConsulta consulta(this);
    consulta.m_nTipo = clave == "T" ? CDlgConsulta::kTuberias : clave == "A" ? CDlgConsulta::kAccesorios : CDlgConsulta::kValvulas;
    consulta.m_strModelo = modelo->DameReferencia();
    consulta.m_bSoloConsulta = 0;
    if (consulta.DoModal() != IDOK) return;
    textos[kTipo] = clave;
    textos[kCodigo] = consulta.m_strCodigo;
    textos[kCantidad] = Importe(1);
    textos[kConcepto].Format("%s - %s", serie.GetString(), consulta.m_strReferencia.GetString());
    // A catalogue article starts with quantity 1 and price 0, so its price cell reads "--".
    textos[kPrecio] = Importe(0);
  } else {
    return;
  }
  CString registro;
  // The texts are composed into a record and parsed again by AnadirFilaConcepto, so a new row is
  // built exactly like a loaded one.
  ComponerLineaPresupuesto(1, textos, registro);
  AnadirFilaConcepto(registro);
  const int nueva = m_listaAnadidos.GetItemCount() - 1;
  m_listaAnadidos.SetItemState(nueva, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_listaAnadidos.EnsureVisible(nueva, FALSE);
  HabilitarEdicion(TRUE);
}

void CDlgConfigPresupuesto::EditarConcepto() {
  const int fila = m_listaAnadidos.GetNextItem(-1, LVNI_SELECTED);
  if (fila < 0) return;
  auto* precio = reinterpret_cast<CString*>(m_listaAnadidos.GetItemData(fila));
  CDlgConceptoPresupuesto concepto(this);
  concepto.m_strCodigo = m_listaAnadidos.GetItemText(fila, kCodigo);
  concepto.m_dCantidad = nuConvertIntlStrToFlt(m_listaAnadidos.GetItemText(fila, kCantidad));
  // The price comes from the string behind the row, since the cell may read "--", which is not a
  // number.
  concepto.m_dPrecio = precio ? nuConvertIntlStrToFlt(*precio) : 0.0;
  concepto.m_bSinDescuento = int(nuConvertIntlStrToFlt(m_listaAnadidos.GetItemText(fila, kSinDescuento)));
  concepto.m_strConcepto = m_listaAnadidos.GetItemText(fila, kConcepto);
  if (concepto.DoModal() != IDOK) return;
  m_listaAnadidos.SetItemText(fila, kConcepto, concepto.m_strConcepto);
  m_listaAnadidos.SetItemText(fila, kCantidad, Importe(concepto.m_dCantidad));
  // The string is overwritten in place, so the row's item data keeps pointing at it. The cell is
  // set separately, through the placeholder rule.
  if (precio) *precio = Importe(concepto.m_dPrecio);
  m_listaAnadidos.SetItemText(fila, kPrecio, TextoPrecio(Importe(concepto.m_dPrecio)));
  m_listaAnadidos.SetItemText(fila, kSinDescuento, nuConvertFltToIntlStr(concepto.m_bSinDescuento, 0, kFormato));
  m_listaAnadidos.SetItemState(fila, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CDlgConfigPresupuesto::EliminarConcepto() {
  const int fila = m_listaAnadidos.GetNextItem(-1, LVNI_SELECTED);
  // The question is asked only when a row is selected, because the first test ends the condition.
  if (fila < 0 || AfxMessageBox(IDS_ELIMINAR_CONCEPTO, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  m_listaAnadidos.DeleteItem(fila);
  if (m_listaAnadidos.GetItemCount() == 0) {
    HabilitarEdicion(FALSE);
    return;
  }
  // Selects the row above the deleted one: deleting row 3 selects row 2, and deleting row 0
  // selects the row that moved up into its place.
  const int elegida = fila > 0 ? fila - 1 : 0;
  m_listaAnadidos.SetItemState(elegida, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Rebuilds the records from the rows, in the order shown. The result is FALSE when there are none,
// which OnOK accepts as a valid outcome.
BOOL CDlgConfigPresupuesto::GuardarConceptos() {
  m_arrConceptos.RemoveAll();
  for (int fila = 0; fila < m_listaAnadidos.GetItemCount(); ++fila) {
    CString textos[6];
    for (int columna = kTipo; columna <= kSinDescuento; ++columna) textos[columna] = m_listaAnadidos.GetItemText(fila, columna);
    // Puts the stored price back in place of the cell text, so that "--" does not end up in a
    // record.
    if (const auto* precio = reinterpret_cast<const CString*>(m_listaAnadidos.GetItemData(fila))) textos[kPrecio] = *precio;
    CString registro;
    ComponerLineaPresupuesto(1, textos, registro);
    m_arrConceptos.AddTail(registro);
  }
  return !m_arrConceptos.IsEmpty();
}

void CDlgConfigPresupuesto::OnCambioDisponible(NMHDR* nmhdr, LRESULT*) {
  const auto* cambio = reinterpret_cast<const NMLISTVIEW*>(nmhdr);
  // A change applied to all the items at once arrives with index -1, which has no row to read.
  if (cambio->iItem < 0 || cambio->iItem >= m_listaDisponibles.GetItemCount()) return;
  GetDlgItem(IDC_PRESUPUESTO_SELECCIONAR)->EnableWindow(!m_listaDisponibles.GetItemText(cambio->iItem, kSerie).IsEmpty());
}

void CDlgConfigPresupuesto::OnCambioAnadido(NMHDR* nmhdr, LRESULT*) {
  const auto* cambio = reinterpret_cast<const NMLISTVIEW*>(nmhdr);
  HabilitarEdicion(cambio->iItem >= 0 && cambio->iItem < m_listaAnadidos.GetItemCount());
}

// A click on the empty part of the list gives index -1 and disables editing. It is handled here
// because OnCambioAnadido looks only at whether the index is in range, not at whether the row is
// selected.
void CDlgConfigPresupuesto::OnClicAnadidos(NMHDR* nmhdr, LRESULT*) {
  const auto* clic = reinterpret_cast<const NMITEMACTIVATE*>(nmhdr);
  const bool fila = clic->iItem >= 0 && clic->iItem < m_listaAnadidos.GetItemCount();
  if (fila) m_listaAnadidos.SetItemState(clic->iItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  HabilitarEdicion(fila);
}

void CDlgConfigPresupuesto::OnOK() {
  // Validation comes before anything is stored by hand: if a number is rejected, the dialog stays
  // open and m_arrConceptos still holds the old records.
  if (!UpdateData(TRUE)) return;
  GetDlgItemText(IDC_PRESUPUESTO_BASE, m_strBaseUsuario);
  m_nMoneda = static_cast<CComboBox*>(GetDlgItem(IDC_PRESUPUESTO_MONEDA))->GetCurSel();
  GuardarConceptos();
  EndDialog(IDOK);
}
