/*
 * Edits how many metres of pipe one fixing accessory serves and which size of it is used. The
 * caller sets the model reference and current values before opening the dialog; initialisation
 * looks the model up, and both the size button and the checks on OK depend on that result. OK
 * closes the dialog only when the quantity is accepted and a size is present wherever one is
 * needed.
 */
#include "Kelvora/Catalogues/dialogs/DlgAccesorioFijacion.h"

#include <algorithm>
#include <iterator>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/ImagenesElemento.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Fixing accessories of these types come in one size.
constexpr int kTiposSinDimension[] = {29, 30, 47};

// The string-table text must contain exactly one %s, which receives the accessory's name.
CString Mensaje(UINT id, const CString& accesorio) {
  CString formato, texto;
  formato.LoadString(id);
  texto.Format(formato.GetString(), accesorio.GetString());
  return texto;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgAccesorioFijacion, CDialogEx)
  ON_BN_CLICKED(IDC_SELECCIONAR_DIMENSION, &CDlgAccesorioFijacion::SeleccionarDimension)
END_MESSAGE_MAP()

CDlgAccesorioFijacion::CDlgAccesorioFijacion(CWnd* parent) : CDialogEx(IDD_ACCESORIO_FIJACION, parent) {}

void CDlgAccesorioFijacion::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Text(dx, IDC_ACCESORIO, m_strAccesorio);
  DDX_INTL_Text(dx, IDC_METROS_UNIDAD, m_dMetrosUnidad, 2, 2);
}

BOOL CDlgAccesorioFijacion::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  // The model belongs to the application's fittings catalogue and is only borrowed. If it is not
  // found the pointer stays null, the size button does nothing and OK asks for no size.
  if (const CContextoAplicacion* aplicacion = DameAplicacion())
    m_pModelo = aplicacion->m_baseAccesorios.BuscarModelo(m_strModelo);
  // Types 29, 30 and 47 disable the size button and set the flag that lets OK pass without a
  // reference and code.
  if (m_pModelo && std::ranges::find(kTiposSinDimension, m_pModelo->DameTipo()) != std::end(kTiposSinDimension)) {
    GetDlgItem(IDC_SELECCIONAR_DIMENSION)->EnableWindow(FALSE);
    m_bSinDimension = 1;
  }
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgAccesorioFijacion::SeleccionarDimension() {
  if (m_pModelo) ConsultarTamanoAccesorio(this, *m_pModelo, m_strReferencia, m_strCodigo, m_bSinDimension);
}

void CDlgAccesorioFijacion::OnOK() {
  if (!UpdateData(TRUE)) return;
  // A quantity of zero or less is allowed once the user confirms it; Cancel keeps the dialog open.
  if (m_dMetrosUnidad <= 0 &&
      AfxMessageBox(Mensaje(IDS_FIJACION_SIN_CANTIDAD, m_strAccesorio), MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL)
    return;
  // A model with sizes needs both reference and code. For example, a reference with an empty code
  // falls through to the message and the dialog stays open.
  if (!m_pModelo || m_bSinDimension || (!m_strReferencia.IsEmpty() && !m_strCodigo.IsEmpty())) {
    EndDialog(IDOK);
    return;
  }
  AfxMessageBox(Mensaje(IDS_FIJACION_SIN_MODELO, m_strAccesorio), MB_ICONEXCLAMATION);
}
