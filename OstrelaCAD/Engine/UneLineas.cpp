// Joining lines and polylines whose ends meet into longer polylines, and merging overlapping closed
// polylines into the outline of their union, as one operation for the host.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <unordered_map>

#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "Platform/Ui/MessageBox.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

using cad::PuntoMundo;

bool Coinciden(const PuntoMundo& a, const PuntoMundo& b) {
  return std::fabs(a.x - b.x) <= cad::kTolerancia && std::fabs(a.y - b.y) <= cad::kTolerancia &&
         std::fabs(a.z - b.z) <= cad::kTolerancia;
}

PuntoMundo Punto(const CLinea::Vertice& v) { return {v.x, v.y, v.z, 1}; }

// The end points of the open lines by grid cell, so that the line a chain goes on with is found
// without scanning them all. A lookup answers what the scan in order would: the first unvisited
// line whose first vertex, or else whose last vertex, meets the point.
class IndiceExtremos {
 public:
  explicit IndiceExtremos(const std::vector<CLinea*>& lineas) : m_lineas(lineas), m_visitada(lineas.size(), false) {
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      const auto& v = lineas[i]->Vertices();
      if (v.empty()) continue;
      m_celdas[Celda(Punto(v.front()))].push_back(i);
      m_celdas[Celda(Punto(v.back()))].push_back(i);
    }
  }
  bool Visitada(std::size_t i) const { return m_visitada[i]; }
  void Visita(std::size_t i) { m_visitada[i] = true; }

  // The line found (-1: none) and whether its first vertex met the point.
  long Busca(const PuntoMundo& p, bool& porPrimero) const {
    long mejor = -1;
    // Only the cells the point's tolerance square reaches: one, or two along an axis where it
    // crosses a cell's side.
    const Clave desde = Celda(p.x - cad::kTolerancia, p.y - cad::kTolerancia);
    const Clave hasta = Celda(p.x + cad::kTolerancia, p.y + cad::kTolerancia);
    for (long long cx = desde[0]; cx <= hasta[0]; ++cx)
      for (long long cy = desde[1]; cy <= hasta[1]; ++cy) {
        const auto celda = m_celdas.find({cx, cy});
        if (celda == m_celdas.end()) continue;
        for (std::size_t i : celda->second) {
          if (m_visitada[i] || (mejor >= 0 && long(i) >= mejor)) continue;
          const auto& v = m_lineas[i]->Vertices();
          if (Coinciden(Punto(v.front()), p) || Coinciden(Punto(v.back()), p)) mejor = long(i);
        }
      }
    if (mejor >= 0) porPrimero = Coinciden(Punto(m_lineas[std::size_t(mejor)]->Vertices().front()), p);
    return mejor;
  }

 private:
  using Clave = std::array<long long, 2>;
  struct Hash {
    std::size_t operator()(const Clave& k) const { return std::size_t(k[0] * 73856093LL ^ k[1] * 19349663LL); }
  };
  // Cells twice the tolerance wide in plan; z is compared, not hashed (drawings mostly share one).
  static Clave Celda(double x, double y) {
    constexpr double kLado = 2 * cad::kTolerancia;
    return {(long long)std::floor(x / kLado), (long long)std::floor(y / kLado)};
  }
  static Clave Celda(const PuntoMundo& p) { return Celda(p.x, p.y); }

  const std::vector<CLinea*>& m_lineas;
  std::vector<bool> m_visitada;
  std::unordered_map<Clave, std::vector<std::size_t>, Hash> m_celdas;
};

// Points added to a chain's end: a point equal to the end already there is not repeated.
void AnadeAlFinal(std::deque<PuntoMundo>& cadena, const PuntoMundo& p) {
  if (cadena.empty() || !Coinciden(cadena.back(), p)) cadena.push_back(p);
}
void AnadeAlPrincipio(std::deque<PuntoMundo>& cadena, const PuntoMundo& p) {
  if (cadena.empty() || !Coinciden(cadena.front(), p)) cadena.push_front(p);
}

// The vertices of a matched line after the shared one, walking away from it.
std::vector<PuntoMundo> Continuacion(const CLinea& linea, bool porPrimero) {
  const auto& v = linea.Vertices();
  std::vector<PuntoMundo> puntos;
  if (porPrimero)
    for (std::size_t k = 1; k < v.size(); ++k) puntos.push_back(Punto(v[k]));
  else
    for (std::size_t k = v.size() - 1; k-- > 0;) puntos.push_back(Punto(v[k]));
  return puntos;
}

// The open join: every chain grown from a line at both of its free ends. The number of lines joined.
int UneAbiertas(CDatosGraficos& motor, const std::vector<CLinea*>& abiertas, std::vector<CEntidad*>& resultado) {
  IndiceExtremos indice(abiertas);
  int cuenta = 0;
  std::vector<CEntidad*> unidas;  // deleted together once every chain is built
  for (std::size_t i = 0; i < abiertas.size(); ++i) {
    if (indice.Visitada(i)) continue;
    indice.Visita(i);
    CLinea* q = abiertas[i];
    std::deque<PuntoMundo> cadena;
    for (const auto& v : q->Vertices()) AnadeAlFinal(cadena, Punto(v));
    if (cadena.empty()) continue;
    motor.m_seleccion.Quita(q);
    PuntoMundo libre[2] = {cadena.front(), cadena.back()};
    bool unida = false;
    for (int extremo = 0; extremo < 2; ++extremo) {
      bool porPrimero = false;
      for (long j = indice.Busca(libre[extremo], porPrimero); j >= 0; j = indice.Busca(libre[extremo], porPrimero)) {
        indice.Visita(std::size_t(j));
        CLinea* otra = abiertas[std::size_t(j)];
        const std::vector<PuntoMundo> puntos = Continuacion(*otra, porPrimero);
        for (const PuntoMundo& p : puntos) extremo == 0 ? AnadeAlPrincipio(cadena, p) : AnadeAlFinal(cadena, p);
        if (!puntos.empty()) libre[extremo] = puntos.back();
        unidas.push_back(otra);
        ++cuenta;
        unida = true;
      }
    }
    if (!unida) continue;
    motor.ArchivaEnAccion(q, CAction::kModificada);
    ++cuenta;
    if (cadena.size() > 1 && Coinciden(cadena.front(), cadena.back())) {
      cadena.pop_back();
      q->m_flags |= kEFlagCerrada;
    } else {
      q->m_flags &= ~kEFlagCerrada;
    }
    if (cadena.size() > 1) {
      auto nueva = std::make_unique<CLinea>();
      nueva->m_props = q->m_props;
      nueva->m_flags = q->m_flags;
      nueva->AsignarVerticesDeVectores({cadena.begin(), cadena.end()});
      nueva->EliminarVerticesAlineados();
      if (nueva->DameNumeroPuntos() > 1) {
        if (nueva->DameNumeroPuntos() == 2) nueva->m_flags &= ~kEFlagCerrada;
        if (motor.AnadeEntidadDuplicada(q, nueva.get())) resultado.push_back(nueva.release());
      }
    }
    unidas.push_back(q);
  }
  motor.EliminaEntidades(unidas, true);
  return cuenta;
}

// The closed merge: the union of the closed polylines with an area, on the largest one's layer.
// The number of closed polylines taken (0 when the union gave nothing and nothing changed).
int UneCerradas(CDatosGraficos& motor, const std::vector<CLinea*>& cerradas, std::vector<CEntidad*>& resultado) {
  C2DPolygonUnion union2D;
  CLinea* mayor = nullptr;
  double areaMayor = 0;
  for (CLinea* linea : cerradas) {
    const double area = linea->DameArea();
    if (linea->DameNumeroPuntos() <= 2 || area <= cad::kTolerancia) continue;
    std::vector<double> contorno;
    for (const auto& v : linea->Vertices()) contorno.insert(contorno.end(), {v.x, v.y});
    union2D.AddContour(contorno.data(), int(contorno.size() / 2), union2D.m_plane);
    if (!mayor || area > areaMayor + cad::kTolerancia) mayor = linea, areaMayor = area;
  }
  if (!mayor) return 0;
  const int contornos = union2D.Compute();
  if (contornos == 0) return 0;
  for (int i = 0; i < contornos; ++i) {
    std::vector<double> xy(2 * std::size_t(union2D.GetContourSize(i)));
    union2D.GetContour(i, xy.data(), int(xy.size() / 2));
    if (xy.size() / 2 <= 2) continue;
    std::vector<PuntoMundo> puntos;
    for (std::size_t k = 0; k < xy.size(); k += 2) puntos.push_back({xy[k], xy[k + 1], 0, 1});
    auto nueva = std::make_unique<CLinea>();
    nueva->m_props = mayor->m_props;
    nueva->m_flags = mayor->m_flags;
    nueva->AsignarVerticesDeVectores(puntos);
    if (motor.AnadeEntidadDuplicada(mayor, nueva.get())) resultado.push_back(nueva.release());
  }
  motor.EliminaEntidades({cerradas.begin(), cerradas.end()}, true);
  return int(cerradas.size());
}

}  // namespace

int CDatosGraficos::UneLineas(const std::vector<CEntidad*>* lista, bool mensajes) {
  const std::vector<CEntidad*> entidades = lista ? *lista : m_seleccion;
  std::vector<CLinea*> abiertas, cerradas;
  for (CEntidad* e : entidades) {
    if (!e || !e->EsDeClase(kClaseLinea)) continue;
    auto* linea = static_cast<CLinea*>(e);
    (linea->m_flags & kEFlagCerrada ? cerradas : abiertas).push_back(linea);
  }
  if (abiertas.size() < 2 && cerradas.size() < 2) {
    if (mensajes) MuestraMensaje(cad::IDS_UNION_FALTAN_LINEAS, MB_OK);
    return 0;
  }
  NotificaInicioOperacion(cad::kOpJoinLines, 0);
  std::vector<CEntidad*> resultado;
  unsigned unidas = 0;
  if (abiertas.size() >= 2) unidas += unsigned(UneAbiertas(*this, abiertas, resultado));
  if (cerradas.size() >= 2) unidas += unsigned(UneCerradas(*this, cerradas, resultado));
  if (!lista) {
    VaciaSeleccion();
    AlternaSeleccionEntidades(resultado);
  }
  const unsigned nuevas = unsigned(resultado.size());
  if (nuevas < 1 && unidas == 0) EnviaMensajeVista(cad::kMsgOperationCancelled, cad::kOpJoinLines, 0);
  else EnviaMensajeVista(cad::kMsgOperationDone, cad::kOpJoinLines, LPARAM(nuevas));
  if (mensajes) {
    CString formato, informe;
    formato.LoadString(cad::IDS_INFORME_UNION);
    informe.Format(formato, nuevas, unidas);
    MuestraTexto(informe, MB_OK | MB_ICONINFORMATION);
  }
  return 1;
}
