// The tool base's keys and secondary button: shortcuts that reach engine operations, arrow keys
// that scroll the view and the keypad zoom.
#include <cctype>
#include <cmath>

#include "OstrelaCAD/Engine/BuscarReemplazarBarra.h"
#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Recorte.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr UINT kTeclaZoomSeleccion = '`';
// 'F' is 70 and '@' is 64, which gives control character 6.
constexpr UINT kCtrlF = 'F' - '@';  // the character Ctrl+F types
constexpr double kPasoZoomTeclado = 0.1;
constexpr double kCuartoDeVuelta = M_PI / 2;
constexpr double kFactorTeclado = 2.0, kFactorTecladoFino = 1.1;
constexpr UINT kComandoPropiedadesGeometricas = 33117, kComandoSimplificar = 33118, kComandoSeleccionarConectadas = 33122,
               kComandoOpciones = 33701, kComandoLimpiarDibujo = 33707;
constexpr int kRecorteQuitaFuera = 1, kRecorteSoloParte = 2;
constexpr double kSeparacionTablaBloques = 0.1;  // of the drawing's width, right of it

// The block table drawn beside the drawing: a tenth of its width to the right, level with its bottom.
void DibujaTablaBloquesJuntoAlDibujo(CDatosGraficos& motor) {
  double x[4];
  if (!motor.DameExtensionDibujo(x, false)) return;
  // With x[0] = 0 and x[2] = 100 the table starts at 110. A drawing without an extent gets no
  // table, as the method has returned by then.
  motor.DibujarTablaBloques(x[2] + kSeparacionTablaBloques * (x[2] - x[0]), x[3]);
}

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

// GetKeyState sets the high bit while the key is down, which makes the result negative.
bool Mayusculas() { return GetKeyState(VK_SHIFT) < 0; }

}  // namespace

void CHerr::OnChar(UINT caracter, UINT /*repeticiones*/, UINT /*flags*/) {
  if (caracter == VK_ESCAPE) {
    // Esc drops the selection only in the pointer tool, or in the vertex tool before its first
    // step; other tools end and leave it as it was.
    if (id == kHerrSeleccion || (id == kHerrVertices && estado == 0)) m_motor.AnulaSeleccion();
    Terminar(1);
    return;
  }
  if (caracter == kTeclaZoomSeleccion) {
    m_motor.ZoomSeleccionOExtension();
    return;
  }
  // Ctrl+F may arrive as the control character or as the letter with Ctrl held. Both are caught
  // before the switch.
  if (caracter == kCtrlF || (std::toupper(int(caracter)) == 'F' && GetKeyState(VK_CONTROL) < 0)) {
    cad::AbreBuscarReemplazar(m_motor);
    return;
  }
  // Shift is read from the keyboard and not from the letter's case, so Caps Lock does not select
  // the second meaning of a key.
  const bool mayusculas = Mayusculas();
  switch (std::toupper(int(caracter))) {
    case ' ':
    case 'E':
      if (mayusculas) m_motor.DialogoEstilosAcotacion();
      else m_motor.EjecutaComando(kComandoPropiedadesGeometricas);
      break;
    case 'I': m_motor.EjecutaComando(kComandoPropiedadesGeometricas); break;
    case 'A':
    case 'R': m_motor.AbreOpcionesReferencia(); break;
    case 'B': m_motor.SeleccionaTodoEx(0); break;
    // A positive quarter turn by default, the opposite one with Shift.
    case 'G': m_motor.GiraEntidadesSeleccionadas(mayusculas ? -kCuartoDeVuelta : kCuartoDeVuelta); break;
    case 'H':
      if (mayusculas) DibujaTablaBloquesJuntoAlDibujo(m_motor);
      break;
    case 'J': m_motor.SimetriaEntidadesSeleccionadas(mayusculas ? 1 : 0); break;
    case 'K': m_motor.EjecutaComando(kComandoSimplificar); break;
    case 'L': m_motor.EjecutaComando(kComandoLimpiarDibujo); break;
    case 'M': IntroducirCoordenadas(); break;
    case 'O':
      m_motor.CuentaUsoComando(kComandoOpciones);
      m_motor.DialogoOpciones();
      break;
    case 'P':
      if (!mayusculas) break;
      m_motor.m_pantallaComoImpresion = !m_motor.m_pantallaComoImpresion;
      // The flag alone changes nothing on screen, so the view is invalidated after the toggle.
      m_motor.InvalidaVista(true);
      break;
    case 'S': m_motor.SigueHipervinculo(CString()); break;
    case 'U': m_motor.EjecutaComando(kComandoSeleccionarConectadas); break;
    // Shift changes two things at once: the clipping mode and the last argument.
    case 'X': cad::RecortaConSeleccion(m_motor, mayusculas ? kRecorteQuitaFuera : kRecorteSoloParte, mayusculas); break;
    default: break;
  }
}

void CHerr::OnKeyDown(UINT tecla, UINT /*repeticiones*/, UINT /*flags*/) {
  // Arrows and the scale keys act on the selection only if the tool allows it and something is
  // selected; otherwise the arrows scroll the view.
  const bool mueveSeleccion = MueveSeleccionConFlechas() && !m_motor.m_seleccion.empty();
  for (const FilaFlecha& flecha : kFlechas) {
    // Each arrow has one row in the table, so at most one row acts; other keys pass through the
    // loop untouched.
    if (flecha.tecla != tecla) continue;
    if (!mueveSeleccion) {
      if (IsWindow(m_motor.m_hWndVista)) SendMessage(m_motor.m_hWndVista, flecha.mensaje, WPARAM(flecha.codigo), 0);
    } else if (GetKeyState(VK_CONTROL) < 0) {
      // With Ctrl an arrow turns the selection. Without it the arrow moves the selection, and
      // Shift is passed on to the engine.
      m_motor.GiraSeleccionConTeclado(tecla);
    } else {
      m_motor.MueveSeleccionConTeclado(tecla, Mayusculas());
    }
  }
  if (mueveSeleccion && (tecla == VK_MULTIPLY || tecla == VK_DIVIDE)) {
    const double factor = Mayusculas() ? kFactorTecladoFino : kFactorTeclado;
    // Multiply and divide use reciprocal factors, 2 and 0.5, or with Shift 1.1 and 1/1.1, so one
    // key takes back the other.
    m_motor.EscalaEntidadesSeleccionadas(tecla == VK_MULTIPLY ? factor : 1 / factor);
  }
  // Ctrl+Shift+F12 switches block editing on or off, whatever the tool or selection.
  if (tecla == VK_F12 && GetKeyState(VK_CONTROL) < 0 && Mayusculas())
    m_motor.ModoEdicionBloques(m_motor.m_modoEdicionBloques ? 0 : 1);
  if (tecla == VK_ADD || tecla == VK_SUBTRACT) {
    if (tecla == VK_ADD) m_motor.ZoomAnclado(kPasoZoomTeclado);
    else m_motor.ZoomCentrado(kPasoZoomTeclado);
    // A zoom changes how world points map to the view, so the stored view points must be computed
    // again or the next rubber band would start from old pixels.
    ActualizarPuntosDispositivo();
  }
}
