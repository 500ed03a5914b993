#include "OstrelaCAD/Tools/HerrBoceto.h"

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/res/Menus.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/Menu.h"

namespace {

constexpr UINT kCancelar = 40007;
constexpr int kPrimerosQuitados = 4;  // "C&ontinuar", "Coor&denadas..." and their separators
constexpr int kMargenSegmento = 2;    // pixels around a new segment for its pen

}  // namespace

void CHerrBoceto::OnMouseMove(UINT flags, CPoint punto) {
  if (!IsWindow(m_motor.m_hWndVista)) return;
  const CPoint dispositivo = punto;
  TomaCursor(punto);
  const bool pulsado = (flags & MK_LBUTTON) != 0;
  if (estado == 0) {
    if (!pulsado) return;
    for (int i = 1; i < 4; ++i) {
      m_puntos[i] = m_puntos[0];
      m_puntosVista[i] = m_puntosVista[0];
    }
    m_vertices.push_back(m_puntos[0]);
    estado = 1;
    return;
  }
  if (!pulsado) {
    Ejecutar();
    return;
  }
  if (m_puntosVista[0] == m_puntosVista[1]) return;
  m_vertices.push_back(m_puntos[0]);
  // Only the new segment is painted: the view's repaint draws the stroke as the tool's feedback.
  CPoint desde = m_puntosVista[1];
  CDCEx(m_motor.m_hWndVista).LPtoDP(&desde);
  CRect segmento(desde, dispositivo);
  segmento.NormalizeRect();
  segmento.InflateRect(kMargenSegmento + m_motor.AnchoPlumaActual(), kMargenSegmento + m_motor.AnchoPlumaActual());
  InvalidateRect(m_motor.m_hWndVista, &segmento, FALSE);
  m_puntosVista[1] = m_puntosVista[0];
  m_puntos[1] = m_puntos[0];
}

void CHerrBoceto::OnRButtonDown(UINT flags, CPoint punto) {
  OnMouseMove(flags, punto);
  if (m_motor.GetConfigOpt(cad::kConfigNoContextMenus)) return;
  CMenu menu;
  if (!cad::CargaMenuContextual(menu)) return;
  CMenu* popup = menu.GetSubMenu(cad::kPopupHerramienta);
  if (!popup) return;
  for (int i = 0; i < kPrimerosQuitados; ++i) popup->DeleteMenu(0, MF_BYPOSITION);
  popup->CheckMenuItem(40062, MF_BYCOMMAND | (Comun().continua ? MF_CHECKED : MF_UNCHECKED));
  popup->ModifyMenu(kCancelar, MF_BYCOMMAND | MF_STRING, cad::IDS_SALIR, cad::TextoRecurso(cad::IDS_SALIR));
  cad::MuestraMenuContextual(m_motor, *popup, punto);
}

void CHerrBoceto::Ejecutar() {
  RepintarVista(nullptr);
  // A stroke needs two distinct points to be a line; anything less is dropped as a cancelled run.
  bool distintos = false;
  for (const cad::PuntoMundo& v : m_vertices)
    if (!cad::PuntosIguales(&v.x, &m_vertices.front().x)) distintos = true;
  CLinea* linea = nullptr;
  if (distintos) {
    linea = new CLinea(CLinea::PuntosXYZ{nullptr, 0}, nullptr, 0);
    linea->AsignarVerticesDeVectores(m_vertices);
    linea->AsignaDatoAuxiliar(int(dato));
    if (!m_motor.AnadeEntidad(linea)) {
      delete linea;
      linea = nullptr;
    }
  }
  BorrarPuntos();
  m_entidadCreada = nullptr;
  estado = 0;
  if (linea) {
    m_motor.RedibujaRectangulo(linea->m_extension, 0);
    CHerr::Ejecutar();
  } else {
    m_motor.EnviaMensajeVista(cad::kMsgOperationCancelled, WPARAM(id), LPARAM(id));
  }
  Activar(0);
}
