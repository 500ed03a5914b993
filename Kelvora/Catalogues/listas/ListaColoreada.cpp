/*
 * Handles the list's custom draw notification, which the parent reflects back to it, and at each
 * row's pre-paint has the derived class's Colorear change the colours in the notification in
 * place.
 */
#include "Kelvora/Catalogues/listas/ListaColoreada.h"

#include "Platform/Ui/CustomDraw.h"
#include "Platform/Ui/Reflect.h"

BEGIN_MESSAGE_MAP(CListaColoreada, CListCtrl)
  ON_MESSAGE(WM_REFLECT_BASE + WM_NOTIFY, &CListaColoreada::OnCustomDrawReflejado)
END_MESSAGE_MAP()

LRESULT CListaColoreada::OnCustomDrawReflejado(WPARAM, LPARAM lParam) {
  auto* dibujo = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
  if (!dibujo || dibujo->nmcd.hdr.code != NM_CUSTOMDRAW) return FALSE;
  if (dibujo->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
    Colorear(int(dibujo->nmcd.dwItemSpec), dibujo->clrText, dibujo->clrTextBk);
  return TRUE;
}
