/*
 * Lists the sizes of one model from the pipe, fitting or valve catalogue and returns the reference
 * and code of the chosen row. The caller sets the catalogue, model, pictures and mode before
 * DoModal; OnInitDialog then builds the columns, fills the rows and preselects one. OnOK reads the
 * selection back into the public strings, and ConsultarTamanoAccesorio wraps the whole sequence
 * for fittings.
 */
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/ImagenesElemento.h"
#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Hot tracking of the rows, a list-view extended style the window layer leaves to the toolkit.
constexpr DWORD kListaSeguimiento = 0x0008;

CString Cadena(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

}  // namespace

CDlgConsulta::CDlgConsulta(CWnd* parent) : CDialogEx(IDD_CONSULTA, parent) {}

void CDlgConsulta::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_LISTA, m_lista);
}

BOOL CDlgConsulta::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  CString titulo;
  GetWindowText(titulo);
  SetWindowText(titulo + m_strModelo);
  if (m_bSoloConsulta) {
    CWnd* aceptar = GetDlgItem(IDOK);
    // Hiding alone is not enough: the button is also disabled so that the keyboard cannot trigger
    // it.
    aceptar->ShowWindow(SW_HIDE);
    aceptar->EnableWindow(FALSE);
    GetDlgItem(IDCANCEL)->SetWindowText(Cadena(IDS_CERRAR));
  }
  InicializarLista();
  RellenarLista();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgConsulta::InicializarLista() {
  m_lista.SetExtendedStyle(m_lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT | kListaSeguimiento | LVS_EX_GRIDLINES);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  const int quinto = cliente.Width() / 5;
  struct Columna {
    UINT cadena;
    int formato;
    int ancho;
  };
  // Column 0 has no width but OnOK reads its availability mark, and columns 1 and 2 are read as
  // code and reference, so the order is fixed. For a 500-pixel list quinto is 100 and the widths
  // are 0, 200, 100, 80 and 100, which leaves 20 pixels spare.
  const Columna columnas[] = {
      {IDS_COLUMNA_DISPONIBLE, LVCFMT_RIGHT, 0},
      {IDS_COLUMNA_CODIGO, LVCFMT_LEFT, 2 * quinto},
      {IDS_COLUMNA_REFERENCIA, LVCFMT_RIGHT, quinto},
      {m_nTipo == kAccesorios ? UINT(IDS_COLUMNA_FIGURA) : UINT(IDS_COLUMNA_TAMANO), LVCFMT_RIGHT, quinto - 20},
      {IDS_COLUMNA_PRESION, LVCFMT_RIGHT, quinto},
  };
  for (int i = 0; i < 5; ++i) m_lista.InsertColumn(i, Cadena(columnas[i].cadena), columnas[i].formato, columnas[i].ancho);
}

void CDlgConsulta::MostrarImagen(UINT boton, int indice, kv::IconPtr& icono) {
  CWnd* control = GetDlgItem(boton);
  MostrarImagenElemento(control, indice, icono);
  // Index 0 stands for no picture, so the control is hidden instead of being left blank.
  control->ShowWindow(indice != 0 ? SW_SHOW : SW_HIDE);
}

void CDlgConsulta::RellenarLista() {
  MostrarImagen(IDC_IMAGEN1, m_nIcono1, m_iconos[0]);
  MostrarImagen(IDC_IMAGEN2, m_nIcono2, m_iconos[1]);
  m_lista.DeleteAllItems();
  if (CContextoAplicacion* aplicacion = DameAplicacion()) {
    // The order follows the Catalogo values, as m_nTipo is used as the index; the range test below
    // guards against any other number.
    CBaseXML* catalogos[] = {&aplicacion->m_baseTuberia, &aplicacion->m_baseAccesorios, &aplicacion->m_baseValvulas};
    if (m_nTipo >= kTuberias && m_nTipo <= kValvulas) catalogos[m_nTipo]->LlenarListaDiametros(m_lista, m_strModelo);
  }
  if (m_lista.GetItemCount() == 0) return;
  // Row 0 is the fallback when no code matches. With codes P1, P2 and P3, an m_strCodigo of P3
  // selects row 2, while an empty or unknown one selects row 0.
  int fila = 0;
  for (int i = 0; i < m_lista.GetItemCount(); ++i)
    if (m_lista.GetItemText(i, 1) == m_strCodigo) {
      fila = i;
      break;
    }
  m_lista.SetItemState(fila, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_lista.EnsureVisible(fila, FALSE);
}

void CDlgConsulta::OnOK() {
  const int fila = m_lista.GetNextItem(-1, LVNI_SELECTED);
  if (fila < 0) {
    // With nothing selected, a read-only query simply closes, whereas a choice has to be made in
    // the other mode.
    if (m_bSoloConsulta) EndDialog(IDOK);
    else AfxMessageBox(IDS_SELECCIONAR_ELEMENTO, MB_ICONEXCLAMATION);
    return;
  }
  // The hidden first column holds \"D\" for a size that cannot be chosen; the dialog stays open
  // for another pick.
  if (m_lista.GetItemText(fila, 0) == "D") {
    AfxMessageBox(IDS_NO_DISPONIBLE, MB_ICONEXCLAMATION);
    return;
  }
  m_strCodigo = m_lista.GetItemText(fila, 1);
  m_strReferencia = m_lista.GetItemText(fila, 2);
  EndDialog(IDOK);
}

BOOL ConsultarTamanoAccesorio(CWnd* padre, const CModeloFiguras& modelo, CString& referencia, CString& codigo,
                              BOOL soloConsulta) {
  CDlgConsulta consulta(padre);
  consulta.m_nTipo = CDlgConsulta::kAccesorios;
  consulta.m_strModelo = modelo.DameReferencia();
  consulta.m_strReferencia = referencia;
  consulta.m_strCodigo = codigo;
  consulta.m_bSoloConsulta = soloConsulta;
  if (CImagenesElemento* imagenes = DameAplicacion()->m_pImagenesElemento)
    imagenes->DameTiposAccesorio(modelo.DameTipo(), consulta.m_nIcono1, consulta.m_nIcono2);
  // referencia and codigo are written only after OK, so a cancelled query leaves the caller's
  // values alone.
  if (consulta.DoModal() != IDOK) return FALSE;
  referencia = consulta.m_strReferencia;
  codigo = consulta.m_strCodigo;
  return TRUE;
}
