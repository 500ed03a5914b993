// The view of the engine: the mapping between the drawing and the host's scroll view, the zoom
// history and store, scrolling and size events, and every zoom operation.
#include <algorithm>
#include <cmath>

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExtensionCapas.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "OstrelaCAD/Tools/Herr.h"

using cad::Redondea;
using cad::UneExtensionesCapas;

namespace {

// Scroll views take no more than this many pixels (a little under the 16-bit limit).
constexpr int kTamanoTotalMaximo = 32757;
// Paper sides shorter than this count as missing, which keeps them out of the divisions by width
// and height.
constexpr double kLadoMinimo = 2.2e-16;
constexpr double kMargenExtension = 0.025;
constexpr double kPasoZoom = 0.1;
constexpr std::size_t kEntidadesAdelantadas = 16;

bool PapelConLados(const RectanguloMundo& papel) { return papel.Ancho() >= kLadoMinimo && papel.Alto() >= kLadoMinimo; }

// The total size takes the paper's aspect, keeping the side that is already long enough.
void AjustaTotalAPapel(CSize& total, const RectanguloMundo& papel) {
  // Paper without sides leaves the total as it is, since the ratio below would divide by its
  // height.
  if (!PapelConLados(papel)) return;
  const double razon = papel.Ancho() / papel.Alto();
  // Neither side shrinks. For paper of 200 x 100 the ratio is 2: a total of 1000 x 400 becomes
  // 1000 x 500, and one of 600 x 400 becomes 800 x 400.
  if (total.cx > razon * total.cy) total.cy = int(total.cx / razon);
  else total.cx = int(razon * total.cy);
}

// The fraction is added on each of the four sides, so 0.025 turns 100 x 40 into 105 x 42. World y
// grows upwards: ymax is the top.
RectanguloMundo Ensancha(RectanguloMundo r, double fraccion) {
  const double dx = r.Ancho() * fraccion, dy = r.Alto() * fraccion;
  return {r.xmin - dx, r.ymax + dy, r.xmax + dx, r.ymin - dy};
}

// A rectangle that only touches the paper's edge already counts as outside.
bool EstrictamenteDentro(const RectanguloMundo& r, const RectanguloMundo& papel) {
  return r.xmin > papel.xmin && r.xmax < papel.xmax && r.ymax < papel.ymax && r.ymin > papel.ymin;
}

RectanguloMundo CentradoEn(const RectanguloMundo& r, double cx, double cy) {
  const double w = r.Ancho() / 2, h = r.Alto() / 2;
  return {cx - w, cy + h, cx + w, cy - h};
}

}  // namespace

void CDatosGraficos::ConviertePuntosALogico(const double* puntos, int n, POINT* salida) const {
  // Points come as four doubles each, of which only x and y are used.
  for (int i = 0; i < n; ++i) salida[i] = ConviertePuntoALogico(puntos[4 * i], puntos[4 * i + 1]);
}

namespace {

// cos and sin of an angle with the exact values of the quarter turns the drawing uses most.
void CosenoSeno(double angulo, double& c, double& s) {
  constexpr double kPi = 3.14159265358979323846;
  if (std::fabs(angulo) <= 1e-6) {
    c = 1;
    s = 0;
  } else if (std::fabs(angulo - kPi / 2) <= 1e-6) {
    c = 0;
    s = 1;
  } else if (std::fabs(angulo - kPi) <= 1e-6) {
    c = -1;
    s = 0;
  } else {
    c = std::cos(angulo);
    s = std::sin(angulo);
    // Turns of 270 or -90 degrees match no branch above; the tiny cosine they leave is cleared
    // here.
    if (std::fabs(c) < 1e-8) c = 0;
    if (std::fabs(s) < 1e-8) s = 0;
  }
}

}  // namespace

// Each point is scaled, then turned about the origin, then moved by (tx, ty). With scale 2, a
// quarter turn and a move of (10, 5), the point (1, 0) goes to (10, 7).
void CDatosGraficos::ConviertePuntosTransformadosALogico(const double* puntos, int n, POINT* salida, double tx,
                                                         double ty, double angulo, double sx, double sy) const {
  double c, s;
  CosenoSeno(angulo, c, s);
  for (int i = 0; i < n; ++i) {
    const double px = puntos[4 * i], py = puntos[4 * i + 1];
    salida[i] = ConviertePuntoALogico(sx * c * px - s * sy * py + tx, sx * s * px + sy * c * py + ty);
  }
}

// Here the move comes first, and the moved point is then scaled and turned about the base (bx,
// by), which stays fixed. With no move, scale 1 and a quarter turn about (10, 0), the point (12,
// 0) goes to (10, 2).
void CDatosGraficos::ConviertePuntosGiradosALogico(const double* puntos, int n, POINT* salida, double bx, double by,
                                                   double tx, double ty, double angulo, double sx,
                                                   double sy) const {
  double c, s;
  CosenoSeno(angulo, c, s);
  for (int i = 0; i < n; ++i) {
    const double dx = puntos[4 * i] + tx - bx, dy = puntos[4 * i + 1] + ty - by;
    salida[i] = ConviertePuntoALogico(sx * c * dx - s * sy * dy + bx, sx * s * dx + sy * c * dy + by);
  }
}

// The corners give the order used for extents here: xmin, ymax, xmax, ymin.
void CDatosGraficos::ConvierteRectanguloAMundo(const CRect& logico, double rect[4]) const {
  ConviertePuntoAMundo(logico.TopLeft(), rect[0], rect[1]);
  ConviertePuntoAMundo(logico.BottomRight(), rect[2], rect[3]);
}

void CDatosGraficos::DispositivoALogico(CPoint& punto) const {
  if (!m_dcMapeo) {
    // The context is made on first use and kept for later calls; it is stored only once created,
    // so a failure leaves the member empty and the next call tries again.
    auto dc = std::make_unique<CDC>();
    if (!dc->CreateCompatibleDC(nullptr)) AfxThrowMemoryException();
    m_dcMapeo = std::move(dc);
  }
  // Each call starts from a fresh context's mapping, which the host then prepares.
  CDC& dc = *m_dcMapeo;
  dc.SetMapMode(MM_TEXT);
  dc.SetWindowOrg(0, 0);
  dc.SetViewportOrg(0, 0);
  // The host puts its own mapping into the context while handling this message. Without a view
  // window the plain pixel mapping stays and the point comes back unchanged.
  if (IsWindow(m_hWndVista)) SendMessage(m_hWndVista, cad::kMsgPrepareDC, WPARAM(dc.GetSafeHdc()), 0);
  dc.DPtoLP(&punto);
}

// Logical y runs downwards and world y upwards, hence the minus sign. With 0.5 units per pixel and
// offsets (-100, -300), logical (40, -20) is world (120, 310).
void CDatosGraficos::ConviertePuntoAMundo(CPoint logico, double& x, double& y) const {
  x = logico.x * m_escalaInversa - m_desplazamiento[0];
  y = -m_desplazamiento[1] - logico.y * m_escalaInversa;
}

void CDatosGraficos::RefrescaVista() {
  if (!IsWindow(m_hWndVista)) return;
  InvalidateRect(m_hWndVista, nullptr, TRUE);
  EnviaMensajeHost(cad::kMsgScrollSizes, 0, 0);
}

// Takes ownership of the zoom and makes it the current state. The reference is taken before the
// move, which leaves the pointer null; the object itself stays where it is.
void CDatosGraficos::ApilaZoom(std::unique_ptr<CZoom> zoom) {
  CZoom& nuevo = *zoom;
  m_historialZoom.push_back(std::move(zoom));
  m_papel = nuevo.m_papel;
  m_tamanoTotal = nuevo.m_total;
  m_posicionScroll = nuevo.m_scroll;
  RecalculaMapeo();
  MarcaPanelHerramientas();
  RefrescaVista();
  // Comes last because the client area is converted with the mapping set just above.
  CalculaVentanaVisible(nuevo);
}

// Stores the part of the world that the client area shows now. It relies on the current scale and
// offsets, so RecalculaMapeo must have run after any change of paper or total.
void CDatosGraficos::CalculaVentanaVisible(CZoom& zoom) {
  CDCEx dc(m_hWndVista);
  double visible[4];
  ConvierteRectanguloAMundo(dc.ClienteLogico(), visible);
  zoom.m_visible = RectanguloMundo::De(visible);
}

// Only code 0 and a successful step back return 1; the other zooms return 0 even when they change
// the view.
int CDatosGraficos::Zoom(unsigned codigo) {
  int resultado = 0;
  switch (codigo) {
    case 0:
      // The history restarts with the present state as its single entry, so ZoomPrevio has nothing
      // to go back to afterwards.
      m_historialZoom.clear();
      ApilaZoom(std::make_unique<CZoom>(m_tamanoTotal, m_posicionScroll, m_papel));
      resultado = 1;
      break;
    case 1:
    case 6: ZoomExtension(); break;
    case 2: resultado = ZoomPrevio(); break;
    case 3: ZoomSeleccion(); break;
    case 4: ZoomCentrado(kPasoZoom); break;
    case 5: ZoomAnclado(kPasoZoom); break;
    default: break;
  }
  // Runs for every code, even an unknown one that leaves the view alone.
  ActualizaPuntosHerramientas();
  return resultado;
}

int CDatosGraficos::ZoomVentana(const RectanguloMundo& r) {
  if (r.EsDegenerado()) return 0;
  CDCEx dc(m_hWndVista);
  const CRect cliente = dc.ClienteLogico();
  // Without a client area there is nothing to fit the window into.
  if (cliente.Width() <= 0 || cliente.Height() <= 0) return 0;
  // The client's size times the units per pixel is what it shows now, and the smaller ratio keeps
  // the whole window in sight. A client of 800 x 600 at 0.5 shows 400 x 300; a window of 100 x 100
  // gives 4 and 3, so the total grows 3 times.
  const double fx = cliente.Width() * m_escalaInversa / r.Ancho();
  const double fy = cliente.Height() * m_escalaInversa / r.Alto();
  const double f = std::min(fx, fy);
  const double cx = r.CentroX(), cy = r.CentroY();
  const int ancho = int(m_tamanoTotal.cx * f), alto = int(m_tamanoTotal.cy * f);
  m_tamanoTotal = CSize(ancho, alto);
  // Past the limit the paper is cut down and the scale kept: u is the world width of one pixel,
  // and a and b are the centre's relative place in the paper. If paper from 0 to 1000 would need
  // 65514 pixels, 32757 of them hold 500 units; a centre at 250 (a = 0.25) then gives paper from
  // 125 to 625.
  if (ancho > kTamanoTotalMaximo || alto > kTamanoTotalMaximo) {
    const double w = m_papel.Ancho(), h = m_papel.Alto();
    if (std::fabs(w) <= 1e-6 || std::fabs(h) <= 1e-6) return 0;
    CSize limitado = w > h ? CSize(kTamanoTotalMaximo, int(h * kTamanoTotalMaximo / w))
                           : CSize(int(w * kTamanoTotalMaximo / h), kTamanoTotalMaximo);
    const double u = w / ancho;
    const double a = (cx - m_papel.xmin) / w, b = (cy - m_papel.ymin) / h;
    m_papel = {cx - a * limitado.cx * u, cy + (1 - b) * limitado.cy * u, cx + (1 - a) * limitado.cx * u,
               cy - b * limitado.cy * u};
    m_tamanoTotal = limitado;
  }
  // The window may lie over the paper's edge, above all after the cut; the paper then keeps its
  // size and is centred on the window.
  if (!EstrictamenteDentro(r, m_papel)) m_papel = CentradoEn(m_papel, cx, cy);
  // Can change both paper and total, so it has to precede the mapping and the scroll position
  // worked out from it.
  CubreCliente(cliente.Size());
  RecalculaMapeo();
  const double extremos[4] = {r.xmin, r.ymax, r.xmax, r.ymin};
  const CRect logico = ConvierteRectanguloALogico(extremos);
  // Half of the spare client space goes on each side of the window. Logical y is negative above
  // the paper's bottom, so adding the total height turns it into a distance from the top: with a
  // total of 2400, a top of -1500 and a window 400 high in a client of 600, the scroll is 2400 -
  // 1500 - 100 = 800.
  const CPoint scroll(logico.left - Redondea((cliente.Width() - logico.Width()) / 2.0),
                      m_tamanoTotal.cy + logico.top - Redondea((cliente.Height() - logico.Height()) / 2.0));
  ApilaZoom(std::make_unique<CZoom>(m_tamanoTotal, scroll, m_papel));
  return 1;
}

// A scroll area smaller than the client leaves the host's bars at their origin, so the view would
// show the paper's corner instead of the window asked for: the paper grows about its centre, at
// the same scale, until the scroll area covers the client.
void CDatosGraficos::CubreCliente(CSize cliente) {
  if (!PapelConLados(m_papel)) return;
  const double cx = m_papel.CentroX(), cy = m_papel.CentroY();
  // A total of 0 is left out because it divides below. Paper 100 wide on 400 pixels, in a client
  // of 800, becomes 200 wide on 800: still 0.25 units per pixel.
  if (m_tamanoTotal.cx > 0 && m_tamanoTotal.cx < cliente.cx) {
    const double w = m_papel.Ancho() * cliente.cx / m_tamanoTotal.cx / 2;
    m_papel.xmin = cx - w;
    m_papel.xmax = cx + w;
    m_tamanoTotal.cx = cliente.cx;
  }
  if (m_tamanoTotal.cy > 0 && m_tamanoTotal.cy < cliente.cy) {
    const double h = m_papel.Alto() * cliente.cy / m_tamanoTotal.cy / 2;
    m_papel.ymin = cy - h;
    m_papel.ymax = cy + h;
    m_tamanoTotal.cy = cliente.cy;
  }
}

void CDatosGraficos::ZoomExtension() {
  double extension[4];
  // Hidden layers do not count; when the others have no usable extents the view stays as it is.
  if (!DameExtensionDibujo(extension, true)) return;
  RectanguloMundo papel = Ensancha(RectanguloMundo::De(extension), kMargenExtension);
  CDCEx dc(m_hWndVista);
  const CSize cliente = dc.ClienteLogico().Size();
  if (cliente.cx > 0 && cliente.cy > 0) {
    // The total equals the client, so there is nothing to scroll and the zoom below starts at (0,
    // 0). Without a client area the earlier total is kept.
    m_tamanoTotal = cliente;
    papel.AjustaAspecto(cliente.cx, cliente.cy);
  }
  m_papel = papel;
  RecalculaMapeo();
  ApilaZoom(std::make_unique<CZoom>(m_tamanoTotal, CPoint(0, 0), m_papel));
}

int CDatosGraficos::ZoomPrevio() {
  // The last entry is the current state, so going back needs one beneath it.
  if (m_historialZoom.size() < 2) return 0;
  m_historialZoom.pop_back();
  // The entry is restored in place: ApilaZoom would add it to the history a second time.
  CZoom& zoom = *m_historialZoom.back();
  MarcaPanelHerramientas();
  m_papel = zoom.m_papel;
  m_tamanoTotal = zoom.m_total;
  m_posicionScroll = zoom.m_scroll;
  AjustaTotalAPapel(m_tamanoTotal, m_papel);
  RecalculaMapeo();
  RefrescaVista();
  // The client may have changed size since this entry was made, so its window is measured again.
  CalculaVentanaVisible(zoom);
  return 1;
}

void CDatosGraficos::ZoomSeleccion() {
  double extension[4];
  // An empty selection ends here without touching the view.
  if (!CalculaExtensionGrupo(m_seleccion, extension)) return;
  ZoomVentana(Ensancha(RectanguloMundo::De(extension), kMargenExtension));
}

namespace {

// The new window of a zoom step: N moved so that the anchor keeps its relative place.
RectanguloMundo PasoAnclado(const RectanguloMundo& v, const RectanguloMundo& n, const double* ancla) {
  // A null anchor stands for the window's centre and gives a plain centred zoom.
  const double px = ancla ? ancla[0] : v.CentroX(), py = ancla ? ancla[1] : v.CentroY();
  // The anchor's offset from the centre as a share of the window. In a window from 0 to 100 an
  // anchor at 75 gives 0.25; a new width of 120 puts the centre at 75 - 30 = 45, so the window
  // runs from -15 to 105 and the anchor is still three quarters along.
  const double rx = v.Ancho() != 0 ? (px - v.CentroX()) / v.Ancho() : 0;
  const double ry = v.Alto() != 0 ? (py - v.CentroY()) / v.Alto() : 0;
  return CentradoEn(n, px - rx * n.Ancho(), py - ry * n.Alto());
}

}  // namespace

// Zooms out: a factor of 0.1 on each side makes the window 1.2 times as wide and high. Without a
// current zoom nothing happens.
void CDatosGraficos::ZoomCentrado(double factor, const double* ancla) {
  const CZoom* zoom = ZoomActual();
  if (!zoom) return;
  const RectanguloMundo v = zoom->m_visible;
  const double dx = factor * v.Ancho(), dy = factor * v.Alto();
  const RectanguloMundo n{v.xmin - dx, v.ymax + dy, v.xmax + dx, v.ymin - dy};
  // Only the paper's sides that the new window passes are moved out. The mapping is redone here
  // because ZoomVentana works from the current units per pixel.
  if (!EstrictamenteDentro(n, m_papel)) {
    m_papel = {std::min(m_papel.xmin, n.xmin), std::max(m_papel.ymax, n.ymax), std::max(m_papel.xmax, n.xmax),
               std::min(m_papel.ymin, n.ymin)};
    AjustaTotalAPapel(m_tamanoTotal, m_papel);
    RecalculaMapeo();
  }
  ZoomVentana(PasoAnclado(v, n, ancla));
}

// Zooms in: a factor of 0.1 leaves 0.8 of the window. A step in and a step out do not cancel,
// since 0.8 x 1.2 is 0.96.
void CDatosGraficos::ZoomAnclado(double factor, const double* ancla) {
  const CZoom* zoom = ZoomActual();
  if (!zoom) return;
  const RectanguloMundo v = zoom->m_visible;
  const double dx = factor * v.Ancho(), dy = factor * v.Alto();
  const RectanguloMundo n{v.xmin + dx, v.ymax - dy, v.xmax - dx, v.ymin + dy};
  ZoomVentana(PasoAnclado(v, n, ancla));
}

void CDatosGraficos::ZoomSeleccionOExtension() {
  if (!m_seleccion.empty()) ZoomSeleccion();
  else ZoomExtension();
  ActualizaPuntosHerramientas();
}

int CDatosGraficos::AsignaExtensionDibujo(const RectanguloMundo& r, double factor) {
  // Refused only when both sides are missing; the extents of a horizontal or vertical line are
  // accepted.
  if (r.Ancho() <= kLadoMinimo && r.Alto() <= kLadoMinimo) return 0;
  RectanguloMundo papel = r;
  if (factor > 1e-6) {
    // The margin is the same on all four sides and comes from their sum: 100 x 50 with 0.005 grows
    // by 0.75 on each.
    const double crece = factor * (r.Ancho() + r.Alto());
    papel = {r.xmin - crece, r.ymax + crece, r.xmax + crece, r.ymin - crece};
  }
  m_papel = papel;
  AjustaTotalAPapel(m_tamanoTotal, m_papel);
  RecalculaMapeo();
  RefrescaVista();
  // The history gets no new entry; only the current one's visible window is brought up to date.
  if (CZoom* zoom = ZoomActual()) CalculaVentanaVisible(*zoom);
  return 1;
}

int CDatosGraficos::DameExtensionDibujo(double rect[4], bool saltarOcultas) const {
  auto cuenta = [&](const CCapa& capa) { return !saltarOcultas || !(capa.m_flags & kCFlagOculta); };
  const bool alguna = UneExtensionesCapas(m_capas, cuenta, rect);
  // Extents that are flat in either direction give 0, so a drawing of one horizontal line has no
  // usable extents.
  return alguna && std::fabs(rect[2] - rect[0]) > 1e-6 && std::fabs(rect[1] - rect[3]) > 1e-6;
}

int CDatosGraficos::DameExtensionCapas(double rect[4]) const {
  return UneExtensionesCapas(
      m_capas,
      [](const CCapa& capa) {
        // An excluded layer still counts while it is the current one or is layer "0"; a hidden
        // layer never does.
        const bool excluida = (capa.m_flags & kCFlagExcluida) && !(capa.m_flags & kCFlagActual) && capa.m_nombre != "0";
        return !(capa.m_flags & kCFlagOculta) && !excluida;
      },
      rect);
}

// Takes in every layer, hidden ones too, and returns 1 even when there is nothing in them: the
// result does not tell an empty drawing.
int CDatosGraficos::CalculaExtensionEntidadesDibujo(double rect[4]) const {
  UneExtensionesCapas(m_capas, [](const CCapa&) { return true; }, rect);
  return 1;
}

int CDatosGraficos::CalculaExtensionGrupo(const std::vector<CEntidad*>& lista, double rect[4]) const {
  // A null first entity refuses the whole list and leaves rect untouched; later nulls are just
  // skipped.
  if (lista.empty() || !lista.front()) return 0;
  const double* primera = lista.front()->DameExtension();
  double u[4] = {primera[0], primera[1], primera[2], primera[3]};
  const auto propia = [](const double* r) { return r[0] <= r[2] && r[3] <= r[1] && !cad::ExtensionVacia(r); };
  // Remembers whether the union so far is a proper rectangle. Joining two proper ones by their
  // sides keeps the sides in order, so the test is repeated only after the general union.
  bool unionPropia = propia(u);
  for (std::size_t i = 0; i < lista.size(); ++i) {
    // Large selections: the entities ahead are asked from memory while this one is added.
    if (i + kEntidadesAdelantadas < lista.size())
      if (const CEntidad* delante = lista[i + kEntidadesAdelantadas]) {
        // Only a hint to the processor: it changes no result, and the second one needs the array's
        // address, not its contents.
        __builtin_prefetch(delante);
        __builtin_prefetch(delante->m_extension);
      }
    const CEntidad* entidad = lista[i];
    if (!entidad) continue;
    const double* e = entidad->DameExtension();
    if (unionPropia && propia(e)) {
      // Two proper rectangles join by their sides; empty and inverted ones take the general union.
      u[0] = std::min(u[0], e[0]), u[1] = std::max(u[1], e[1]), u[2] = std::max(u[2], e[2]), u[3] = std::min(u[3], e[3]);
    } else {
      cad::UnionExtensiones(u, e);
      unionPropia = propia(u);
    }
  }
  std::copy(u, u + 4, rect);
  return 1;
}

int CDatosGraficos::CentraVistaEnEntidad(CEntidad* entidad, int seleccionar) {
  CZoom* zoom = ZoomActual();
  if (!zoom || !entidad) return 0;
  // Refreshes the stored window first, so that the move keeps the size now on screen.
  CalculaVentanaVisible(*zoom);
  const RectanguloMundo extension = RectanguloMundo::De(entidad->DameExtension());
  ZoomVentana(CentradoEn(zoom->m_visible, extension.CentroX(), extension.CentroY()));
  if (seleccionar) SeleccionaSoloEntidad(entidad);
  return 1;
}

int CDatosGraficos::VeAlOtroExtremo(CEntidad* entidad) {
  if (!entidad || !(entidad->EsDeClase(kClaseLinea) || entidad->EsDeClase(kClaseEnlace))) return 0;
  // A line ends at its last vertex, a connector at its second.
  const int ultimo = entidad->EsDeClase(kClaseLinea) ? entidad->DameNumeroPuntos() - 1 : 1;
  double a[4], b[4];
  CZoom* zoom = ZoomActual();
  // A line with a single vertex has no other end: its last index is 0.
  if (ultimo < 1 || !entidad->DamePunto(0, a) || !entidad->DamePunto(ultimo, b) || !zoom) return 0;
  CalculaVentanaVisible(*zoom);
  const RectanguloMundo v = zoom->m_visible;
  const double da = std::hypot(a[0] - v.CentroX(), a[1] - v.CentroY());
  const double db = std::hypot(b[0] - v.CentroX(), b[1] - v.CentroY());
  // The end farther from the view's centre is the target, so repeated calls go back and forth
  // between the two. At equal distances the last point wins.
  const double* destino = da > db ? a : b;
  ZoomVentana(CentradoEn(v, destino[0], destino[1]));
  return 1;
}

int CDatosGraficos::GuardaZoom(LONG clave) {
  const CZoom* zoom = ZoomActual();
  if (!zoom) return 0;
  auto& guardado = m_almacenZoom[clave];
  // A zoom already stored under the key is overwritten in place, so whoever shares that object
  // sees the new values.
  if (guardado) *guardado = *zoom;
  else guardado = std::make_shared<CZoom>(*zoom);
  return 1;
}

int CDatosGraficos::RecuperaZoom(LONG clave) {
  const auto it = m_almacenZoom.find(clave);
  CZoom* zoom = ZoomActual();
  // The stored zoom replaces the current history entry and adds none, so ZoomPrevio afterwards
  // goes to the entry before it, not to the zoom replaced here.
  if (it == m_almacenZoom.end() || !zoom) return 0;
  *zoom = *it->second;
  m_papel = zoom->m_papel;
  m_tamanoTotal = zoom->m_total;
  m_posicionScroll = zoom->m_scroll;
  AjustaTotalAPapel(m_tamanoTotal, m_papel);
  RecalculaMapeo();
  RefrescaVista();
  CalculaVentanaVisible(*zoom);
  return 1;
}

void CDatosGraficos::SalvaEstadoVista() {
  m_papelGuardado = m_papel;
  // Without a current zoom the window saved earlier remains.
  if (const CZoom* zoom = ZoomActual()) m_visibleGuardado = zoom->m_visible;
}

void CDatosGraficos::RestauraEstadoVista() {
  // The paper comes first because ZoomVentana checks its window against it; the small margin keeps
  // a window that reached the old paper's edge strictly inside.
  AsignaExtensionDibujo(m_papelGuardado, 0.005);
  ZoomVentana(m_visibleGuardado);
}

void CDatosGraficos::OnSize(int ancho, int alto) {
  if (m_imprimiendo) return;
  if (ancho > m_tamanoTotal.cx || alto > m_tamanoTotal.cy) {
    // The total only grows here: 1000 x 800 with a client of 1200 x 700 becomes 1200 x 800.
    m_tamanoTotal = CSize(std::max(ancho, int(m_tamanoTotal.cx)), std::max(alto, int(m_tamanoTotal.cy)));
    if (ancho > 0 && alto > 0) m_papel.AjustaAspecto(m_tamanoTotal.cx, m_tamanoTotal.cy);
    RecalculaMapeo();
    RefrescaVista();
  }
  // Needed even when the total stays the same, since a different client size shows a different
  // part of the drawing.
  if (CZoom* zoom = ZoomActual()) CalculaVentanaVisible(*zoom);
}

void CDatosGraficos::OnScroll(CPoint posicion) {
  if (posicion == m_posicionScroll) return;
  const CPoint antes = m_posicionScroll;
  m_posicionScroll = posicion;
  CZoom* zoom = ZoomActual();
  if (!zoom) return;
  zoom->m_scroll = posicion;
  // The window is shifted by the distance scrolled, not measured again. At 0.5 units per pixel,
  // going from (0, 100) to (20, 140) gives dx = 10 and dy = -20: scrolling down lowers world y.
  const double dx = (posicion.x - antes.x) * m_escalaInversa, dy = (antes.y - posicion.y) * m_escalaInversa;
  zoom->m_visible.xmin += dx;
  zoom->m_visible.xmax += dx;
  zoom->m_visible.ymin += dy;
  zoom->m_visible.ymax += dy;
}

namespace {

// The view's bar is there with both its page regions: the position lies inside the range.
bool BarraCompleta(const CWnd& vista, bool vertical) {
  SCROLLBARINFO barra{};
  // Windows rejects the call unless the structure's size is filled in.
  barra.cbSize = sizeof barra;
  if (!vista.GetScrollBarInfo(vertical ? OBJID_VSCROLL : OBJID_HSCROLL, &barra)) return false;
  // Entries 0, 2 and 4 are the bar itself and the page regions before and after the thumb; a page
  // region is invisible when the thumb stands at that end.
  for (const int parte : {0, 2, 4})
    if (barra.rgstate[parte] & STATE_SYSTEM_INVISIBLE) return false;
  return true;
}

}  // namespace

void CDatosGraficos::OnScrollBarra(bool vertical, UINT codigo, CPoint scroll) {
  CRect cliente;
  if (IsWindow(m_hWndVista)) GetClientRect(m_hWndVista, &cliente);
  const int posicion = vertical ? scroll.y : scroll.x;
  // The last scroll position: the part of the total that the client cannot show at once.
  const int final = vertical ? m_tamanoTotal.cy - cliente.Height() : m_tamanoTotal.cx - cliente.Width();
  CWnd* vista = CWnd::FromHandle(m_hWndVista);
  if (posicion != 0 && posicion != final && vista && BarraCompleta(*vista, vertical)) {
    OnScroll(scroll);
    return;
  }
  // At either end of the range the frame tool's drag keeps panning over the drawing.
  CZoom* zoom = ZoomActual();
  const CHerr* marco = BuscaHerramienta(kHerrEncuadre);
  // Only a drag of the thumb goes on past the range, and it needs both a current zoom and the tool
  // that holds the cursor points.
  if (codigo != SB_THUMBTRACK || !zoom || !marco) return;
  // The pan tool's cursor point and its point of the move before.
  const CPoint raton = marco->m_puntosVista[0], anterior = marco->m_puntosVista[2];
  const int paso = vertical ? raton.y - anterior.y : raton.x - anterior.x;
  // The scroll position cannot move further, so the paper moves under it. Dragging down 10 pixels
  // at 0.5 raises the paper by 5, which brings higher parts of the drawing into view; dragging
  // right lowers its x.
  if (vertical) {
    m_papel.ymin += paso * m_escalaInversa;
    m_papel.ymax += paso * m_escalaInversa;
  } else {
    m_papel.xmin -= paso * m_escalaInversa;
    m_papel.xmax -= paso * m_escalaInversa;
  }
  if (vista) vista->ScrollWindow(vertical ? 0 : paso, vertical ? paso : 0);
  // The history entry takes the moved paper too, so that coming back to it restores this place.
  zoom->m_papel = m_papel;
  RecalculaMapeo();
  CalculaVentanaVisible(*zoom);
}

int CDatosGraficos::RuedaRaton(UINT flags, short delta, CPoint pantalla) {
  // Turning the wheel with the middle button held is left unhandled.
  if (flags & MK_MBUTTON) return 0;
  CWnd* vista = CWnd::FromHandle(m_hWndVista);
  if (!vista) return 0;
  vista->ScreenToClient(&pantalla);
  CDCEx dc(m_hWndVista);
  // The cursor goes from screen to client pixels, then to logical and last to world coordinates;
  // each step needs the one before.
  dc.DPtoLP(&pantalla);
  double ancla[2];
  ConviertePuntoAMundo(pantalla, ancla[0], ancla[1]);
  // Mode 0 zooms in on a negative delta and any other mode on a positive one. A delta of 0 zooms
  // in under mode 0 and out otherwise.
  const bool acerca = m_modoRueda == 0 ? delta <= 0 : delta > 0;
  if (acerca) ZoomAnclado(kPasoZoom, ancla);
  else ZoomCentrado(kPasoZoom, ancla);
  return 1;
}
