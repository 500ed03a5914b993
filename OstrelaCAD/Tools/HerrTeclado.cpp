// The tool base's keys and secondary button: shortcuts that reach engine operations, arrow keys
// that scroll the view and the keypad zoom.
#include <cctype>

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr UINT kTeclaZoomSeleccion = '`';
constexpr double kPasoZoomTeclado = 0.1;

// The arrow keys and the scroll each sends to the host view.
struct FilaFlecha {
  UINT tecla;
  UINT mensaje;
  UINT codigo;
};
constexpr FilaFlecha kFlechas[] = {
    {VK_LEFT, WM_HSCROLL, SB_LINELEFT},
    {VK_UP, WM_VSCROLL, SB_LINEUP},
    {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT},
    {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
};

bool Mayusculas() { return GetKeyState(VK_SHIFT) < 0; }

}  // namespace

void CHerr::OnChar(UINT caracter, UINT /*repeticiones*/, UINT /*flags*/) {
  if (caracter == VK_ESCAPE) {
    Terminar(1);
    return;
  }
  if (caracter == kTeclaZoomSeleccion) {
    m_motor.ZoomSeleccionOExtension();
    return;
  }
  switch (std::toupper(int(caracter))) {
    case 'A':
    case 'R': m_motor.AbreOpcionesReferencia(); break;
    case 'M': IntroducirCoordenadas(); break;
    case 'O': m_motor.DialogoOpciones(); break;
    case 'P':
      if (!Mayusculas()) break;
      m_motor.m_pantallaComoImpresion = !m_motor.m_pantallaComoImpresion;
      m_motor.InvalidaVista(true);
      break;
    default: break;
  }
}

void CHerr::OnKeyDown(UINT tecla, UINT /*repeticiones*/, UINT /*flags*/) {
  const bool mueveSeleccion = MueveSeleccionConFlechas() && !m_motor.m_seleccion.empty();
  for (const FilaFlecha& flecha : kFlechas) {
    if (flecha.tecla != tecla) continue;
    if (!mueveSeleccion) {
      if (IsWindow(m_motor.m_hWndVista)) SendMessage(m_motor.m_hWndVista, flecha.mensaje, WPARAM(flecha.codigo), 0);
    } else if (GetKeyState(VK_CONTROL) < 0) {
      m_motor.GiraSeleccionConTeclado(tecla);
    } else {
      m_motor.MueveSeleccionConTeclado(tecla, Mayusculas());
    }
  }
  if (tecla == VK_ADD || tecla == VK_SUBTRACT) {
    if (tecla == VK_ADD) m_motor.ZoomAnclado(kPasoZoomTeclado);
    else m_motor.ZoomCentrado(kPasoZoomTeclado);
    ActualizarPuntosDispositivo();
  }
}

void CHerr::OnRButtonDown(UINT flags, CPoint punto) { OnMouseMove(flags, punto); }
