/*
 * Shows the loaded variables in an editable list where only the unit column can change. The dialog
 * works on und::Variables() itself, not on a copy, which is why MostrarListaVariables reads the
 * file again after Cancel. While the dialog object exists, the list control's static hook points
 * to CreaListaUnidades, which reaches the dialog through g_actual and refills the unit choices for
 * the row in question.
 */
#include "OstrelaUnd/DlgListaVariables.h"

#include "OstrelaUnd/Unidades.h"
#include "OstrelaUnd/res/Resources.h"
#include "Platform/Core/Module.h"

namespace {

constexpr int kColumnaUnidad = 1;
// Set by the constructor and cleared by the destructor, so it supports one dialog at a time.
CDlgListaVariables* g_actual = nullptr;

CString Texto(UINT id) {
  const char* text = und::TheModule().FindString(id);
  return text ? text : "";
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgListaVariables, CDlgBaseDatos)
  ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CDlgListaVariables::CDlgListaVariables() : CDlgBaseDatos(nullptr), m_ganchoAnterior(CListCtrlEx::m_lpfnCreateCombo) {
  SetNumColumnas(2);
  SetCabecera(0, Texto(und::IDS_REFERENCIA));
  SetCabecera(1, Texto(und::IDS_UNIDAD));
  SetEditable(0, FALSE);
  SetItems(&und::Variables());
  SetClaseItems(RUNTIME_CLASS(CVariable));
  SetEdicion(TRUE);
  // An empty list has no first variable to take units from, hence the size test.
  if (und::Variables().GetSize() > 0) OfreceUnidades(*static_cast<CVariable*>(und::Variables()[0]));
  SetStringList(kColumnaUnidad, &m_unidades);
  // The earlier hook was saved in the initializer list, before this line replaces it; the
  // destructor puts it back.
  CListCtrlEx::m_lpfnCreateCombo = CreaListaUnidades;
  g_actual = this;
}

CDlgListaVariables::~CDlgListaVariables() {
  CListCtrlEx::m_lpfnCreateCombo = m_ganchoAnterior;
  g_actual = nullptr;
}

CDlgListaVariables* CDlgListaVariables::Actual() { return g_actual; }

BOOL CDlgListaVariables::OnInitDialog() {
  CDlgBaseDatos::OnInitDialog();
  SetWindowText(Texto(und::IDS_UNIDADES));
  // The rows are those of the variables file, so the buttons that add, modify or delete one are
  // hidden.
  for (int id : {IDC_BD_NUEVO, IDC_BD_MODIFICAR, IDC_BD_ELIMINAR})
    if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
  return TRUE;
}

void CDlgListaVariables::OnOK() {
  // The open cell edit is closed before the data is taken; if either step refuses, the dialog
  // stays open.
  if (!GetLista().CancelInPlaceEdit(TRUE) || !UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDlgListaVariables::OfreceUnidades(const CVariable& variable) {
  // Emptied first, so an unknown magnitude leaves no choices rather than the previous row's.
  m_unidades.RemoveAll();
  std::vector<CString> simbolos;
  und::Base().ListaUnidades(variable.m_tipo, simbolos);
  for (const CString& simbolo : simbolos) m_unidades.AddTail(simbolo);
}

BOOL CDlgListaVariables::ComprobarCelda(const CString& text, int row, int column) {
  auto* variable = dynamic_cast<CVariable*>(ItemDeFila(row));
  if (column != kColumnaUnidad || !variable) return FALSE;
  CMagnitud* magnitud = und::Base().BuscaMagnitud(variable->m_tipo);
  return magnitud && magnitud->BuscaUnidad(text) ? TRUE : FALSE;
}

void CreaListaUnidades(CWnd* list, int row, int) {
  CDlgListaVariables* dialog = CDlgListaVariables::Actual();
  auto* lista = static_cast<CListCtrl*>(list);
  // The row's item data holds its object as a CObject pointer; the cast gives null for an object
  // of another class, and the choices then stay as they were.
  auto* variable = dynamic_cast<CVariable*>(reinterpret_cast<CObject*>(lista->GetItemData(row)));
  if (dialog && variable) dialog->OfreceUnidades(*variable);
}

namespace und {

void MostrarListaVariables() {
  if (!CargaVariables()) return;
  CDlgListaVariables dialog;
  if (dialog.DoModal() == IDOK) GuardaVariables();
  else CargaVariables();
}

}  // namespace und
