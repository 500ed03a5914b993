/*
 * Rebuilds a preview polygon from the first corner, the cursor and the number of sides, and builds
 * the final one from the same values. The preview is a member and the result a new entity, so
 * completing the tool gives nothing of the preview away.
 */
#include "OstrelaCAD/Tools/HerrPoligono.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/DlgPoligonoRegular.h"
#include "OstrelaCAD/res/Strings.h"

int CHerrPoligono::Activar(int interactivo) {
  const int respuesta = CHerrDosPuntos::Activar(interactivo);
  // Without the dialog, the number of sides from the previous run stays in use.
  if (respuesta == -1 || !interactivo) return respuesta == -1 ? -1 : 1;
  MostrarMensaje(cad::IDS_POLIGONO_NUMERO_LADOS);
  CDlgPoligonoRegular dialogo(CWnd::FromHandle(m_motor.m_hWndFrame));
  dialogo.m_lados = m_lados;
  if (dialogo.DoModal() != IDOK) {
    m_motor.SeleccionaHerramienta(kHerrSeleccion, 1, 1);
    return 0;
  }
  m_lados = dialogo.m_lados;
  return 1;
}

void CHerrPoligono::OnLButtonDown(UINT flags, CPoint punto) {
  if (!PuntoDeClic(flags, punto, estado == 0 ? nullptr : &m_puntos[1])) return;
  if (estado == 0) FijaPuntoBase();
  else if (!MismaPlanta(m_puntos[0], m_puntos[1])) Ejecutar();
}

void CHerrPoligono::OnMouseMove(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  // Before the first corner only a snap change repaints; after it, a cursor step does too.
  if (!ReferenciaCambiada() && !(estado > 0 && m_puntosVista[0] != m_puntosVista[2])) return;
  if (estado > 0) m_vista.HacerPoligonoRegular(m_puntos[1], m_puntos[0], m_lados);
  RepintaRastroEnCursor();
}

void CHerrPoligono::DibujarRastro(CDC& dc) {
  if (estado == 1 && !MismaPlanta(m_puntos[0], m_puntos[1])) DibujarEntidadRastro(dc, m_vista, true);
}

void CHerrPoligono::Ejecutar() {
  if (estado != 1) return;
  RepintarVista(nullptr);
  // Starts without vertices; the extent is computed once the polygon has filled them in.
  auto* poligono = new CLinea(CLinea::PuntosXYZ{nullptr, 0}, nullptr, 0);
  poligono->HacerPoligonoRegular(m_puntos[1], m_puntos[0], m_lados);
  poligono->ActualizarExtension();
  CompletaConEntidad(poligono);
}
