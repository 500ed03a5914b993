// The engine's options sheet, print pens, print area and grid dialogs: the values go in from the engine
// and the profile, and come back only when the user confirms. The dialogs a host opens by number.
#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Tools/DlgEntramado.h"
#include "OstrelaCAD/Tools/DlgOpcImp.h"
#include "OstrelaCAD/Tools/OptionsPropSheet.h"
#include "OstrelaCAD/Tools/PlumillasDialog.h"
#include "Platform/Ui/Window.h"

using cad::DialogoMotorAbierto;

namespace {

// Offset between m_refEntActual and the index the snap page works with: 903 goes into the page as
// 3 and comes back as 903.
constexpr int kReferenciaNinguna = 900;
constexpr double kPi = 3.141592653589793;
constexpr double kGradosPorMediaVuelta = 180;

// The dialogs a host opens by number; a number not in the table opens nothing and answers 0.
struct DialogoNumerado {
  unsigned numero;
  int (*abre)(CDatosGraficos& motor);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Two numbers open the entity properties, and 6 has no row, so AbreDialogo answers 0
// for it.
constexpr DialogoNumerado kDialogosNumerados[] = {
    {cad::kDialogoPlumillas, [](CDatosGraficos& motor) { return motor.DialogoPlumillas(nullptr); }},
    {cad::kDialogoOpcionesImpresion, [](CDatosGraficos& motor) { return motor.DialogoOpcionesImpresion(); }},
    {cad::kDialogoCapas, [](CDatosGraficos& motor) { return motor.GestionarCapas(); }},
    {cad::kDialogoEntramado, [](CDatosGraficos& motor) { return motor.DialogoEntramado(); }},
    {cad::kDialogoPropiedades, [](CDatosGraficos& motor) { return motor.DialogoPropiedades(); }},
    {cad::kDialogoSimbolos, [](CDatosGraficos& motor) { return motor.GestionarSimbolos(); }},
    {cad::kDialogoOpcionesReferencia, [](CDatosGraficos& motor) { return motor.AbreOpcionesReferencia(); }},
    {cad::kDialogoPropiedadesEntidades, [](CDatosGraficos& motor) { return motor.DialogoPropiedades(); }},
    {cad::kDialogoEstilosAcotacion, [](CDatosGraficos& motor) { return motor.DialogoEstilosAcotacion(); }},
};

}  // namespace

int CDatosGraficos::AbreDialogo(unsigned numero) {
  for (const DialogoNumerado& dialogo : kDialogosNumerados)
    if (dialogo.numero == numero) return dialogo.abre(*this);
  return 0;
}

int CDatosGraficos::AbreOpcionesReferencia() { return DialogoOpciones(COptionsPropSheet::kReferencias); }

// Opens the options sheet at pagina, or at its default page when pagina is negative. The result
// tells whether the sheet was shown, not whether it was confirmed: Cancel also gives 1, and 0
// means another engine dialog was open.
int CDatosGraficos::DialogoOpciones(int pagina) {
  COptionsPropSheet hoja(CWnd::FromHandle(m_hWndFrame));
  DialogoMotorAbierto abierto(*this, hoja, true);
  if (!abierto.Abierto()) return 0;
  if (pagina >= 0) hoja.m_psh.nStartPage = UINT(pagina);

  // Wheel mode, selection cursor and background are read through the profile, with the engine's
  // own value handed in as the second argument; the snap values come straight from the engine.
  hoja.m_navegacion.m_modoRueda = cad::ReadSetting(cad::kValueMouseWheelMode, m_modoRueda) ? 1 : 0;
  hoja.m_referencias.m_referenciaFija = m_refEntActual - kReferenciaNinguna;
  hoja.m_referencias.m_distancia = m_radioRefEntAutomatica;
  hoja.m_referencias.m_soloCapasCalculo = m_refEntSoloCapasCalculo;
  hoja.m_referencias.AsignaTiposAutomaticos(m_tiposRefEntAutomatica);
  hoja.m_referencias.m_relacionesGeometricas = m_ayudasDibujo & cad::kDrawingAidGuides;
  hoja.m_seleccion.m_cursor = cad::ReadSetting(cad::kValueSelectionCursor, m_cursorSeleccion);
  hoja.m_colores.m_color = COLORREF(cad::ReadSetting(cad::kValueBackgroundColor, int(m_colorFondo)));
  // Nothing before this point changes the engine or the profile, so leaving here discards all
  // edits.
  if (hoja.DoModal() != IDOK) return 1;

  m_modoRueda = hoja.m_navegacion.m_modoRueda;
  cad::WriteSetting(cad::kValueMouseWheelMode, m_modoRueda);
  m_refEntActual = kReferenciaNinguna + hoja.m_referencias.m_referenciaFija;
  m_radioRefEntAutomatica = hoja.m_referencias.m_distancia;
  m_refEntSoloCapasCalculo = hoja.m_referencias.m_soloCapasCalculo ? 1 : 0;
  m_tiposRefEntAutomatica = hoja.m_referencias.TiposAutomaticos();
  // Only the guides bit is set or cleared; the other drawing aids in the same mask keep their
  // state and are written back with it.
  if (hoja.m_referencias.m_relacionesGeometricas) m_ayudasDibujo |= cad::kDrawingAidGuides;
  else m_ayudasDibujo &= ~cad::kDrawingAidGuides;
  cad::WriteSetting(cad::kValueDrawingAids, m_ayudasDibujo);
  cad::WriteSetting(cad::kValueAutoSnapKinds, int(m_tiposRefEntAutomatica));
  cad::WriteSetting(cad::kValueAutoSnapDistance, m_radioRefEntAutomatica);
  cad::WriteSetting(cad::kValueAutoSnapCalcLayers, m_refEntSoloCapasCalculo);
  cad::WriteSetting(cad::kValueSelectionCursor, hoja.m_seleccion.m_cursor);
  AsignaCursorSeleccion(hoja.m_seleccion.m_cursor);
  // Black means "no choice" here; on a background forced to black the colour waits for the next start.
  const COLORREF fondo = hoja.m_colores.m_color;
  if (fondo != 0) {
    cad::WriteSetting(cad::kValueBackgroundColor, int(fondo));
    if (m_colorFondo != 0) AsignaColorFondo(fondo);
  }
  return 1;
}

// Edits the print pens. With an owner the dialog opens over it even while another engine dialog is
// open, and the guard puts that one back in the slot afterwards; without one the host view is the
// parent.
int CDatosGraficos::DialogoPlumillas(CWnd* owner) {
  CWnd* padre = owner ? owner : CWnd::FromHandle(m_hWndVista);
  CPlumillasDialog dialogo(padre);
  // Only a request without an owner yields to a dialog already open.
  DialogoMotorAbierto abierto(*this, dialogo, owner == nullptr);
  if (!abierto.Abierto()) return 0;

  // The dialog works on this copy through m_tabla, so cancelling leaves the engine's table
  // untouched.
  CColorTable copia(m_tablaColores);
  // Kept so that the real colour 7 can be put back after the dialog; otherwise the black shown for
  // paper would end up in the drawing's table.
  const COLORREF color7 = copia.GetRGB(7);
  copia.SetColor(7, 0x000000);  // pens are shown as on paper
  copia.SetModified(true);
  dialogo.m_tabla = &copia;
  dialogo.m_vistaImpresion = m_pantallaComoImpresion;
  dialogo.m_opcionTrazo = m_plumasGeometricas ? 1 : 0;
  dialogo.m_longitudTrazo = m_longitudTrazo;
  std::map<short, unsigned long> usados;
  DameColoresUsados(usados, 0);
  for (const auto& [indice, rgb] : usados) dialogo.m_colores[indice] = COLORREF(rgb);
  if (dialogo.DoModal() != IDOK) return 0;

  // Must come before copia is assigned to m_tablaColores below.
  copia.SetColor(7, color7);
  // Worked out before the old flag is overwritten: the view needs repainting when print display
  // was on before, is on now, or both, so switching it off repaints too.
  const bool vistaImpresa = m_pantallaComoImpresion || dialogo.m_vistaImpresion;
  m_pantallaComoImpresion = dialogo.m_vistaImpresion;
  m_longitudTrazo = dialogo.m_longitudTrazo;
  m_tablaColores = copia;
  NotificaDibujoModificado();
  if (vistaImpresa) InvalidaVista(true);
  return 1;
}

int CDatosGraficos::DialogoEntramado() {
  CDlgEntramado dialogo(CWnd::FromHandle(m_hWndFrame), this);
  dialogo.m_origenX = m_origenRejilla[0];
  dialogo.m_origenY = m_origenRejilla[1];
  dialogo.m_pasoU = m_espaciadoRejilla[0];
  dialogo.m_pasoV = m_espaciadoRejilla[1];
  dialogo.m_visualizar = EstadoGFlag(cad::kGFlagGrid) ? 1 : 0;
  dialogo.m_imantar = EstadoGFlag(cad::kGFlagGridSnap) ? 1 : 0;
  // The engine keeps the angle in radians and the dialog shows degrees: pi / 2 becomes 90.
  dialogo.m_angulo = m_angulosRejilla[0] * kGradosPorMediaVuelta / kPi;
  return EjecutaDialogoEntramado(dialogo);
}

// Runs a dialog the caller has already filled in, and stores its values only on OK. Returns 0 both
// on Cancel and when another engine dialog is open.
int CDatosGraficos::EjecutaDialogoEntramado(CDlgEntramado& dialogo) {
  DialogoMotorAbierto abierto(*this, dialogo, true);
  if (!abierto.Abierto()) return 0;
  if (dialogo.DoModal() != IDOK) return 0;

  // The second axis stays square to the first.
  m_angulosRejilla[0] = dialogo.m_angulo * kPi / kGradosPorMediaVuelta;
  // With 30 degrees entered, the first axis is pi / 6 and this one 2 pi / 3, that is 120 degrees.
  m_angulosRejilla[1] = m_angulosRejilla[0] + kPi / 2;
  ModificaGFlag(cad::kGFlagGrid, dialogo.m_visualizar);
  ModificaGFlag(cad::kGFlagGridSnap, dialogo.m_imantar);
  AsignaEntramado(dialogo.m_origenX, dialogo.m_origenY, dialogo.m_pasoU, dialogo.m_pasoV);
  NotificaDibujoModificado();
  InvalidaVista(true);
  return 1;
}

int CDatosGraficos::DialogoOpcionesImpresion() {
  CDlgOpcImp dialogo(*this, CWnd::FromHandle(m_hWndFrame));
  dialogo.Asigna(m_impresion);
  return EjecutaDialogoOpcionesImpresion(dialogo);
}

// Runs a dialog already loaded with the print options. m_impresion changes only on OK, through
// Lee.
int CDatosGraficos::EjecutaDialogoOpcionesImpresion(CDlgOpcImp& dialogo) {
  DialogoMotorAbierto abierto(*this, dialogo, true);
  if (!abierto.Abierto()) return 0;
  // Held in a variable instead of returning on Cancel, because the preview request below must
  // still be looked at.
  const bool confirmado = dialogo.DoModal() == IDOK;
  if (confirmado) {
    dialogo.Lee(m_impresion);
    NotificaDibujoModificado();
  }
  // The preview asked for comes whether the values were kept or not.
  if (dialogo.m_vistaPrevia && IsWindow(m_hWndFrame)) ::PostMessage(m_hWndFrame, WM_COMMAND, kComandoVistaPreliminar, 0);
  return confirmado ? 1 : 0;
}
