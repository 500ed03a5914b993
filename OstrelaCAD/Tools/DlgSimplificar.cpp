/*
 * Edits one length kept to four decimals; the constructor starts from a value held for the whole
 * process, and a save puts the edited one back there.
 */
#include "OstrelaCAD/Tools/DlgSimplificar.h"

#include "OstrelaCAD/res/DialogsEdicion.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"

namespace {

constexpr int kDecimales = 4;
constexpr LONG kFormatoNumeroUsuario = 2;
constexpr double kLongitudInicial = 0.1;

}  // namespace

double& CDlgSimplificar::PorDefecto() {
  static double valor = kLongitudInicial;
  return valor;
}

CDlgSimplificar::CDlgSimplificar(CWnd* parent)
    : CDialog(cad::IDD_SIMPLIFICAR, parent), m_longitudMinima(PorDefecto()) {}

void CDlgSimplificar::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_INTL_Text(dx, cad::IDC_LONGITUD_MINIMA, m_longitudMinima, kDecimales, kFormatoNumeroUsuario);
  // Only the saving direction updates the shared value, so cancelling leaves it alone.
  if (dx->m_bSaveAndValidate) PorDefecto() = m_longitudMinima;
}
