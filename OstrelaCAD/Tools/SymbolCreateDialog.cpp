/*
 * Asks for a symbol's name and category and closes with OK only when the name is given and free.
 * The caller sets the members beforehand and reads them afterwards. OnOK reads the fields back and
 * looks the name up in the drawing.
 */
#include "OstrelaCAD/Tools/SymbolCreateDialog.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/Tools/SymbolDialogs.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

CSymbolCreateDialog::CSymbolCreateDialog(const CDatosGraficos& motor, CWnd* parent)
    : CDialog(IDD_NUEVO_SIMBOLO, parent), m_motor(motor) {}

BOOL CSymbolCreateDialog::OnInitDialog() {
  m_combo.SubclassDlgItem(IDC_CATEGORIA_SIMBOLO, this);
  if (m_motor.m_categorias.empty()) {
    m_combo.ShowWindow(SW_HIDE);
    GetDlgItem(IDC_ETIQUETA_CATEGORIA_NUEVO)->ShowWindow(SW_HIDE);
  } else {
    for (const CString& categoria : m_motor.m_categorias) m_combo.AddString(categoria);
  }
  m_combo.EnableWindow(PuedeCambiarCategoria(m_flagsCategoria));
  // The base class comes last: its first exchange selects m_categoria, which needs the combo
  // attached and filled.
  return CDialog::OnInitDialog();
}

void CSymbolCreateDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_NOMBRE_SIMBOLO, m_nombre);
  if (!m_motor.m_categorias.empty()) DDX_CBIndex(dx, IDC_CATEGORIA_SIMBOLO, m_categoria);
}

void CSymbolCreateDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  // A symbol being redefined finds itself here, and m_idRedefinido lets it keep its name.
  const CSimbolo* otro = m_motor.BuscarSimbolo(m_nombre);
  if (m_nombre.IsEmpty()) {
    AvisoNombreSimbolo(*this, CadenaNombreVacio());
  } else if (otro && otro->m_id != m_idRedefinido) {
    AvisoNombreSimbolo(*this, AfxFormatString1(cad::IDS_NOMBRE_EXISTE, m_nombre));
  } else {
    EndDialog(IDOK);
  }
}
