/*
 * Places a symbol as a new CBloque, either by two clicks or on an existing line. Activar must
 * succeed first: it settles the symbol and scale and reads which two connection points form the
 * axis. In the two-click mode the clicks supply base point and angle; in intercalate mode
 * ColocaEnLinea derives position, angle and target line on each mouse move, and the click uses
 * them. Both ways meet in Ejecutar, which looks the symbol up again, adds the block and, when
 * intercalating, has IntercalaEnLinea cut the line.
 */
#include "OstrelaCAD/Tools/HerrSimb.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/LineaCercana.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/AnguloColocacion.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/Tools/PlumaRastro.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/Tools/SymbolInsertDialog.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr UINT kContinua = 40062;
constexpr double kFraccionVista = 0.5;  // a symbol too large for the paper fills half the view

double DistanciaPlanta(const cad::PuntoMundo& a, const cad::PuntoMundo& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void CHerrSimb::AsignaSimbolo(const CSimbolo& simbolo, double sx, double sy) {
  m_idSimbolo = simbolo.m_id;
  m_escala[0] = sx, m_escala[1] = sy;
}

CSimbolo* CHerrSimb::DameSimbolo() const { return m_idSimbolo ? m_motor.BuscarSimboloPorId(m_idSimbolo) : nullptr; }

double CHerrSimb::CalcularAngulo(const cad::PuntoMundo& desde, const cad::PuntoMundo& hasta) const {
  // flags is the tool's own member here, not the mouse flags that the handlers receive under the
  // same name.
  return cad::AnguloColocacion(desde, hasta, flags);
}

bool CHerrSimb::EligeSimbolo() {
  MostrarMensaje(cad::IDS_SIMBOLO_DIALOGO);
  CSymbolInsertDialog dialogo(m_motor, CWnd::FromHandle(m_motor.m_hWndFrame));
  if (const CSimbolo* actual = DameSimbolo()) dialogo.m_nombre = actual->m_nombre;
  dialogo.m_escala = m_escala[0];
  dialogo.m_selector = m_eleccionDialogo;
  // The members are written only after both refusals have been passed, so a cancelled dialog
  // leaves the previous symbol and scale in place.
  if (dialogo.DoModal() != IDOK) return false;
  // A symbol cannot be placed inside its own definition.
  if (m_motor.m_modoEdicionBloques && m_motor.m_simboloEditado && m_motor.m_simboloEditado->m_nombre == dialogo.m_nombre)
    return false;
  const CSimbolo* elegido = m_motor.BuscarSimbolo(dialogo.m_nombre);
  // A name that is not found stores 0 and still returns true; Activar then finds no symbol and
  // rejects the start with its message.
  m_idSimbolo = elegido ? elegido->m_id : 0;
  m_escala[0] = m_escala[1] = dialogo.m_escala;
  m_eleccionDialogo = dialogo.m_selector;
  return true;
}

bool CHerrSimb::AjustaAlPapel(const CSimbolo& simbolo) {
  const double ancho = simbolo.Ancho(), alto = simbolo.Alto();
  const RectanguloMundo& papel = m_motor.m_papel;
  // A symbol that fits at the current scale keeps it, including different x and y factors.
  if (ancho * m_escala[0] <= papel.xmax - papel.xmin && alto * m_escala[1] <= papel.ymax - papel.ymin) return true;
  m_motor.MuestraMensaje(cad::IDS_SIMBOLO_DEMASIADO_GRANDE, MB_OK);
  const CZoom* zoom = m_motor.ZoomActual();
  // Guards the divisions below: without a width, a height or a current zoom no scale can be worked
  // out.
  if (ancho < DBL_EPSILON || alto < DBL_EPSILON || !zoom) return false;
  const RectanguloMundo& vista = zoom->m_visible;
  // The tighter direction decides. A 40 by 10 symbol in a view 200 wide and 100 high gives min(10,
  // 5) * 0.5 = 2.5, so it becomes 100 by 25.
  m_escala[0] = m_escala[1] =
      kFraccionVista * std::min((vista.ymax - vista.ymin) / alto, (vista.xmax - vista.xmin) / ancho);
  return true;
}

int CHerrSimb::Activar(int interactivo) {
  if (interactivo && !EligeSimbolo()) {
    m_motor.SeleccionaHerramienta(kHerrSeleccion, 1, 1);
    return 0;
  }
  const CSimbolo* simbolo = DameSimbolo();
  if (!simbolo) return RechazaInicio(0, cad::IDS_SIMBOLO_SIN_SELECCION);
  if (!AjustaAlPapel(*simbolo)) {
    m_motor.SeleccionaHerramienta(kHerrSeleccion, 1, 1);
    return 0;
  }
  // ColocaEnLinea and IntercalaEnLinea both rely on these axis indices, so they are refreshed at
  // each start.
  simbolo->DameExtremosConexion(m_ejeA, m_ejeB, m_ejeVertical);
  return CHerrDosPuntos::Activar(interactivo);
}

void CHerrSimb::OnLButtonDown(UINT flags, CPoint punto) {
  if (!PuntoDeClic(flags, punto, nullptr)) return;
  if (m_intercalar) {
    Ejecutar();
  } else if (estado == 0) {
    FijaPuntoBase();
  } else {
    m_angulo = CalcularAngulo(m_puntos[1], m_puntos[0]);
    Ejecutar();
  }
}

void CHerrSimb::OnMouseMove(UINT flags, CPoint punto) {
  if (!m_intercalar) {
    MoverConPrevia(flags, punto);
    return;
  }
  CHerr::OnMouseMove(flags, punto);
  if (const CSimbolo* simbolo = DameSimbolo()) ColocaEnLinea(*simbolo);
  RepintarVista(this);
  m_anguloPrevio = m_angulo;
  m_puntos[2] = m_puntos[0];
  m_puntosVista[2] = m_puntosVista[0];
}

void CHerrSimb::ColocaEnLinea(const CSimbolo& simbolo) {
  // The target is cleared first, so a move that finds no usable segment cannot leave the previous
  // line as the one to cut.
  m_segmentoDestino = 0;
  m_idLineaDestino = 0;
  int segmento = 0;
  cad::PuntoMundo cercano;
  const CLinea* linea = cad::DameLineaMasCercana(m_motor, m_puntos[0], segmento, cercano);
  cad::PuntoMundo inicio, fin;
  if (!linea || !linea->DameVertice(segmento, inicio) || !linea->DameVertice(segmento + 1, fin)) {
    m_angulo = 0;
    return;
  }
  m_idLineaDestino = linea->m_id;
  m_segmentoDestino = segmento;
  const double theta = std::atan2(fin.y - inicio.y, fin.x - inicio.x);
  // Used when the symbol has fewer than two connection points: its own x axis then stands at a
  // right angle to the segment.
  double delta = -M_PI / 2;
  cad::PuntoMundo desplazamiento{0, 0, 0, 1};
  if (simbolo.NumeroPuntosConexion() >= 2) {
    cad::PuntoMundo base, a, b;
    // The points are asked for at angle 0, so delta and the offset are measured on the unturned
    // symbol.
    simbolo.DamePuntoConexion(base, 0, m_puntos[0], m_escala, 0);
    simbolo.DamePuntoConexion(a, m_ejeA, m_puntos[0], m_escala, 0);
    simbolo.DamePuntoConexion(b, m_ejeB, m_puntos[0], m_escala, 0);
    delta = std::atan2(b.y - a.y, b.x - a.x);
    // Only the offset across the axis counts: x for a vertical axis, y otherwise.
    if (m_ejeVertical) desplazamiento.x = base.x - a.x;
    else desplazamiento.y = base.y - a.y;
  }
  m_angulo = theta - delta;
  // The symbol turns over when the cursor crosses to the right of the segment's direction.
  const double lado = (m_puntos[0].y - cercano.y) * (fin.x - inicio.x) - (m_puntos[0].x - cercano.x) * (fin.y - inicio.y);
  if (lado < 0 || std::fabs(lado) <= cad::kTolerancia) m_angulo += M_PI;
  const double c = std::cos(m_angulo), s = std::sin(m_angulo);
  // The offset is turned with the symbol: (0,2) at 90 degrees becomes (-2,0). This must come after
  // the half turn has been added to m_angulo.
  const double dx = desplazamiento.x * c - desplazamiento.y * s, dy = desplazamiento.x * s + desplazamiento.y * c;
  // Both points are set because the preview is drawn at m_puntos[0] while Ejecutar inserts at
  // m_puntos[1].
  m_puntos[0] = m_puntos[1] = {cercano.x + dx, cercano.y + dy, cercano.z + desplazamiento.z, 1};
  m_puntosVista[0] = m_puntosVista[1] = MundoAVista(m_puntos[0]);
}

void CHerrSimb::DibujarRastro(CDC& dc) {
  if (m_intercalar) DibujarPrevisualizacion(dc, m_puntos[0], m_anguloPrevio);
  else if (estado == 0) DibujarPrevisualizacion(dc, m_puntos[0], 0);
  else {
    DibujarSegmentoPunteado(dc, m_puntosVista[1], m_puntosVista[0]);
    // The preview shows the angle unrounded: the rounding applies to the click.
    const double angulo = std::atan2(m_puntos[0].y - m_puntos[1].y, m_puntos[0].x - m_puntos[1].x);
    DibujarPrevisualizacion(dc, m_puntos[1], angulo);
  }
}

void CHerrSimb::DibujarPrevisualizacion(CDC& dc, const cad::PuntoMundo& punto, double angulo) {
  CSimbolo* simbolo = DameSimbolo();
  if (!simbolo) return;
  cad::PlumaRastro pluma = cad::PlumaSolida(dc);
  simbolo->DibujarEnBloque(&dc, punto, angulo, m_escala);
}

int CHerrSimb::AnadirOpcionesMenu(CMenu* menu, CMenu* popup) {
  if (estado >= 1) {
    cad::AnadeMenuFijarRotacion(*menu, *popup);
    return 1;
  }
  const int continua = cad::PosicionComando(*popup, kContinua);
  // The item goes directly before the kContinua entry; if the popup lacks that entry, nothing is
  // added.
  if (continua >= 0)
    popup->InsertMenu(UINT(continua), MF_BYPOSITION | MF_STRING | (m_intercalar ? MF_CHECKED : MF_UNCHECKED),
                      cad::IDS_INTERCALAR, cad::TextoRecurso(cad::IDS_INTERCALAR));
  return 1;
}

void CHerrSimb::Ejecutar() {
  RepintarVista(nullptr);
  CSimbolo* simbolo = DameSimbolo();
  if (!simbolo) {  // deleted since the start
    RechazaInicio(0, cad::IDS_SIMBOLO_SIN_SELECCION);
    return;
  }
  // The target is checked before the block is created, so no symbol is inserted when its line is
  // gone.
  if (m_intercalar && !m_motor.BuscaEntidad(m_idLineaDestino)) return;
  if (!AnadeEntidadCreada(new CBloque(simbolo, nullptr, m_puntos[1], m_angulo, m_escala))) {
    Reiniciar();
    return;
  }
  if (m_intercalar) {
    IntercalaEnLinea(*m_entidadCreada);
    m_entidadCreada->Redibujar();
  }
  CompletaConSeleccion();
}

void CHerrSimb::IntercalaEnLinea(CEntidad& insercion) {
  auto* linea = dynamic_cast<CLinea*>(m_motor.BuscaEntidad(m_idLineaDestino));
  // The id is used up here, so a later click needs a mouse move to find a target again.
  m_idLineaDestino = 0;
  cad::PuntoMundo a, b, vertice;
  insercion.DamePuntoConexion(&a.x, m_ejeA);
  insercion.DamePuntoConexion(&b.x, m_ejeB);
  a.w = b.w = 1;
  if (!linea || !linea->DameVertice(m_segmentoDestino, vertice)) return;
  // a is the axis point nearer to the segment's start: the first piece ends there.
  if (DistanciaPlanta(b, vertice) < DistanciaPlanta(a, vertice)) std::swap(a, b);
  ListaEntidades partes;
  if (!linea->Partir(partes, a, 0)) return;
  std::vector<CLinea*> piezas;
  for (auto& parte : partes) {
    auto* pieza = dynamic_cast<CLinea*>(parte.get());
    if (!pieza || !m_motor.AnadeEntidadDuplicada(linea, pieza)) continue;
    // Ownership leaves the list only once the engine has accepted the piece; a piece not accepted
    // is still freed with partes.
    parte.release();
    piezas.push_back(pieza);
  }
  if (piezas.empty()) return;
  // The original goes only after at least one piece has been added, so a failed split does not
  // lose the line.
  m_motor.EliminaEntidad(linea, true);
  // A single piece has no second part to move away, so no gap is opened.
  if (piezas.size() < 2) return;
  // The gap the symbol takes: the last piece starts at b instead of a.
  CLinea* ultima = piezas.back();
  // The piece is filed before MoverExtremo changes it, and the same order is kept for the first
  // piece below.
  m_motor.ArchivaEnAccion(ultima, CAction::kModificada);
  // If the last piece cannot be moved from a to b, the first piece is tried with the points
  // exchanged.
  if (ultima->MoverExtremo(a, b)) return;
  CLinea* primera = piezas.front();
  m_motor.ArchivaEnAccion(primera, CAction::kModificada);
  primera->MoverExtremo(b, a);
}
