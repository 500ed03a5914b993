/*
 * Turns the activation of an empty tab into a request for drawing mode 2 and a jump to the schema
 * page.
 */
#include "Kelvora/Shell/paginas/PageDetalle.h"

#include "Kelvora/Shell/hoja/PropSheet.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

constexpr int kModoDetalle = 2;

}  // namespace

CPageDetalle::CPageDetalle(UINT plantilla) : CMFCPropertyPage(plantilla) {}

BOOL CPageDetalle::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  nuAjustarEtiquetas(this);
  return TRUE;
}

BOOL CPageDetalle::OnSetActive() {
  if (auto* hoja = dynamic_cast<CPropSheet*>(GetSheet())) {
    // Both fields are set before anything is posted, so they already hold 2 when the messages are
    // handled.
    hoja->m_nModoDibujoPedido = kModoDetalle;
    hoja->m_nModoDibujoActual = kModoDetalle;
    // Posted: the schema page comes once this activation is over.
    hoja->PostMessage(PSM_SETCURSEL, kPaginaEsquema, 0);
    // Posted second, so it is handled after the page change.
    hoja->PostMessage(WM_MODO_DIBUJO_PEDIDO, kModoDetalle, 0);
  }
  return CMFCPropertyPage::OnSetActive();
}
