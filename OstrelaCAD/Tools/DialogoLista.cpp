#include "OstrelaCAD/Tools/DialogoLista.h"

#include <algorithm>

#include "Platform/Ui/ToolBar.h"

namespace cad {
namespace {

constexpr int kMargen = 8;

}  // namespace

void ColocaDialogo(CWnd& dialogo, CRect& lugar, CSize minimo) {
  if (lugar.IsRectEmpty()) dialogo.GetWindowRect(&lugar);
  else dialogo.MoveWindow(lugar);
  CRect actual;
  dialogo.GetWindowRect(&actual);
  if (actual.Width() < minimo.cx || actual.Height() < minimo.cy)  // as the minimum tracking size asks
    dialogo.SetWindowPos(nullptr, 0, 0, std::max(actual.Width(), int(minimo.cx)), std::max(actual.Height(), int(minimo.cy)),
                         SWP_NOMOVE | SWP_NOZORDER);
}

void DisponeDialogoLista(CWnd& dialogo, CToolBar& barra, CWnd& lista) {
  CRect cliente;
  dialogo.GetClientRect(&cliente);
  const int alturaBarra = IsWindow(barra.m_hWnd) ? barra.CalcFixedLayout(FALSE, TRUE).cy : 0;
  if (IsWindow(barra.m_hWnd)) barra.MoveWindow(0, 0, cliente.Width(), alturaBarra);
  CWnd* cancelar = dialogo.GetDlgItem(IDCANCEL);
  CWnd* aceptar = dialogo.GetDlgItem(IDOK);
  if (!cancelar || !aceptar) return;
  CRect boton;
  cancelar->GetWindowRect(&boton);
  const int x = cliente.right - kMargen - boton.Width(), y = cliente.bottom - kMargen - boton.Height();
  cancelar->MoveWindow(x, y, boton.Width(), boton.Height());
  aceptar->MoveWindow(x - kMargen - boton.Width(), y, boton.Width(), boton.Height());
  if (IsWindow(lista.m_hWnd)) lista.MoveWindow(0, alturaBarra, cliente.Width(), y - kMargen - alturaBarra);
}

}  // namespace cad
