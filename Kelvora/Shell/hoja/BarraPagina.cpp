#include "Kelvora/Shell/hoja/BarraPagina.h"

namespace {

constexpr int kHuecoInferior = 2;
// Child, visible, top with a bottom border, tool tips and fly-by help; no gripper, no other
// borders and no dynamic sizing.
constexpr DWORD kEstiloBarra = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;

}  // namespace

int CrearBarraPagina(CMFCDialogToolBar& barra, CWnd& pagina, UINT id, const kv::ToolBarTemplate& botones,
                     CImageList* imagenes) {
  if (!barra.CreateEx(&pagina, TBSTYLE_FLAT, kEstiloBarra, CRect(), id)) return 0;
  barra.LoadToolBar(botones, imagenes);
  barra.SetOwner(&pagina);
  return barra.CalcFixedLayout(FALSE, TRUE).cy;
}

void AjustarControles(CWnd& pagina, CMFCDialogToolBar& barra, CWnd* contenido) {
  if (!contenido || !::IsWindow(contenido->m_hWnd) || !::IsWindow(barra.m_hWnd)) return;
  CRect cliente;
  pagina.GetClientRect(&cliente);
  const int alto = barra.CalcFixedLayout(FALSE, TRUE).cy;
  barra.SetWindowPos(nullptr, 0, 0, cliente.Width(), alto, SWP_NOACTIVATE | SWP_NOZORDER);
  contenido->SetWindowPos(nullptr, 0, alto, cliente.Width(), cliente.Height() - alto - kHuecoInferior,
                          SWP_NOACTIVATE | SWP_NOZORDER);
}
