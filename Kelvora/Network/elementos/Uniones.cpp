// Joints between runs and the fittings they take.
#include "Kelvora/Network/elementos/Uniones.h"

#include <cmath>
#include <numbers>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/IndiceVertices.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

// A value of the joint tables: matched within 0.1°, on its absolute value for the |x| entries.
struct Valor {
  double grados;
  bool absoluto = false;
};
// Abs(180) takes 180 and -180, the two ways a direction along the negative x axis can be written;
// a plain {180} takes only the positive one.
constexpr Valor Abs(double grados) { return {grados, true}; }
bool Coincide(double angulo, Valor valor) {
  return std::fabs((valor.absoluto ? std::fabs(angulo) : angulo) - valor.grados) <= 0.1;
}

// One run leaves the joint: (A, B) → symbol and angle; kAnguloPropio gives the fitting A itself.
constexpr double kAnguloPropio = -1;
// Here a is the element's own direction and b that of the run leaving it, both seen from the joint
// outwards, so a straight passage to the right is 180 and 0, not 0 and 0.
struct UnionSimple {
  const char* simbolo;
  double angulo;
  Valor a, b;
};
constexpr const char* kManguito = "KVRF_ACCES01";
constexpr const char* kCodo90 = "KVRF_ACCES04";
constexpr const char* kCodo45 = "KVRF_ACCES05";
constexpr const char* kTe = "KVRF_ACCES03";
// Each elbow lists its two directions in both orders, so the symbol and angle do not depend on
// which side is the inlet. The first row that matches wins.
const UnionSimple kUnionesSimples[] = {
    {kManguito, kAnguloPropio, {180}, {0}},
    {kManguito, kAnguloPropio, {0}, {180}},
    {kManguito, kAnguloPropio, {-180}, {0}},
    {kManguito, kAnguloPropio, {0}, {-180}},
    {kManguito, kAnguloPropio, {-90}, {-90}},
    {kManguito, kAnguloPropio, {-90}, {90}},
    {kManguito, kAnguloPropio, {90}, {90}},
    {kManguito, kAnguloPropio, {90}, {-90}},
    {kCodo90, 0, Abs(180), {-90}},
    {kCodo90, 0, {-90}, Abs(180)},
    {kCodo90, 90, {0}, {-90}},
    {kCodo90, 90, {-90}, {0}},
    {kCodo90, 180, {0}, {90}},
    {kCodo90, 180, {90}, {0}},
    {kCodo90, 270, Abs(180), {90}},
    {kCodo90, 270, {90}, Abs(180)},
    {kCodo45, 0, {180}, {-45}},
    {kCodo45, 0, {-45}, {180}},
    {kCodo45, 45, {-135}, {0}},
    {kCodo45, 45, {0}, {-135}},
    {kCodo45, 90, {-90}, {45}},
    {kCodo45, 90, {45}, {-90}},
    {kCodo45, 135, {90}, {-45}},
    {kCodo45, 135, {-45}, {90}},
    {kCodo45, 180, {135}, {0}},
    {kCodo45, 180, {0}, {135}},
    {kCodo45, 225, {180}, {45}},
    {kCodo45, 225, {45}, {180}},
    {kCodo45, 270, {90}, {-135}},
    {kCodo45, 270, {-135}, {90}},
    {kCodo45, 315, {135}, {-90}},
    {kCodo45, 315, {-90}, {135}},
};

// Two runs leave the joint (a tee): (A, B1, B2) → angle, tried in order.
struct UnionTe {
  double angulo;
  Valor a, b1, b2;
};
// Each angle stands for the one direction the tee lacks: 0 lacks 90, 90 lacks 180, 180 lacks -90
// and 270 lacks 0. Its six rows are the orders of the three remaining legs, so neither the choice
// of inlet nor the order in which the runs are listed changes the angle. A new row has to keep
// that symmetry.
const UnionTe kUnionesTe[] = {
    {0, Abs(180), {-90}, {0}},    {0, Abs(180), {0}, {-90}},    {0, {-90}, {0}, Abs(180)},
    {0, {-90}, Abs(180), {0}},    {0, {0}, Abs(180), {-90}},    {0, {0}, {-90}, Abs(180)},
    {90, {-90}, {0}, {90}},       {90, {-90}, {90}, {0}},       {90, {0}, {90}, {-90}},
    {90, {0}, {-90}, {90}},       {90, {90}, {0}, {-90}},       {90, {90}, {-90}, {0}},
    {180, {90}, Abs(180), {0}},   {180, {90}, {0}, Abs(180)},   {180, Abs(180), {0}, {90}},
    {180, Abs(180), {90}, {0}},   {180, {0}, {90}, Abs(180)},   {180, {0}, Abs(180), {90}},
    {270, Abs(180), {90}, {-90}}, {270, Abs(180), {-90}, {90}}, {270, {90}, Abs(180), {-90}},
    {270, {90}, {-90}, Abs(180)}, {270, {-90}, Abs(180), {90}}, {270, {-90}, {90}, Abs(180)},
};

bool EsTramoDeUnion(const CElemento& elemento) { return elemento.EsConducto() || elemento.EsTuboDobladoS(); }

}  // namespace

Punto Vertice(DWORD entidad, int indice) {
  Punto p;
  sgDamePunto(entidad, indice, &p.x, &p.y);
  return p;
}

std::vector<Punto> Vertices(DWORD entidad) {
  std::vector<Punto> puntos(sgDameNumeroPuntos(entidad));
  for (std::size_t i = 0; i < puntos.size(); ++i) puntos[i] = Vertice(entidad, int(i));
  return puntos;
}

double Direccion(const Punto& a, const Punto& b) { return std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi; }

// Starts from inlet 0 and outlet 1 and returns early only when vertex 0 meets the upstream
// element; an element with no upstream therefore ends with inlet 1 and outlet 0.
void OrientarSegunAnterior(CElemento& elemento) {
  elemento.m_nVerticeEntrada = 0;
  elemento.m_nVerticeSalida = 1;
  const Punto inicio = Vertice(elemento.DameIdEntidad(), 0);
  if (elemento.m_pAnterior) {
    const DWORD anterior = elemento.m_pAnterior->DameIdEntidad();
    const int vertices = int(sgDameNumeroPuntos(anterior));
    for (int i = 0; i < 2 && i < vertices; ++i)
      if (Vertice(anterior, i) == inicio) return;
  }
  elemento.m_nVerticeEntrada = 1;
  elemento.m_nVerticeSalida = 0;
}

// Adds to the two lists without emptying them, so the caller passes them empty to get only this
// element's neighbours. Without a project they stay as they came.
void BuscarVecinos(const CElemento& elemento, CListaElementos vecinos[2]) {
  const CProntuario* proyecto = DameProyecto();
  if (!proyecto) return;
  // Declared outside the call so that it outlives the reference, which may point to an index held
  // here.
  std::optional<CIndiceVertices> propio;
  const CIndiceVertices& indice = CIndiceVertices::DelProyecto(*proyecto, propio);
  for (int extremo = 0; extremo < 2; ++extremo) {
    Punto p;
    bool existe = false;
    // An element the index cannot answer for is read from its drawing entity instead.
    if (!indice.Vertice(elemento, extremo, p, existe)) p = Vertice(elemento.DameIdEntidad(), extremo);
    for (const CIndiceVertices::Entrada* entrada : indice.EnPunto(p)) {
      CElemento* otro = indice.Elemento(*entrada);
      if (otro != &elemento) vecinos[extremo].Add(otro);
    }
  }
}

// All or nothing: two runs give 2 and TRUE, but two runs and any other element, or a null entry,
// give 0 and FALSE. An empty list gives 0 and FALSE too.
BOOL ContarTramosSalida(const CListaElementos& salida, int& uniones) {
  uniones = 0;
  for (const CElemento* vecino : salida) {
    if (!vecino || !EsTramoDeUnion(*vecino)) {
      uniones = 0;
      return FALSE;
    }
    ++uniones;
  }
  return uniones > 0;
}

BOOL PuntoUnionSalida(const CElemento& elemento, const CListaElementos& salida, double& x, double& y) {
  x = y = 0;
  // Through the calculation's vertex index when it is open, as the fitting's choice reads them.
  if (NumeroVerticesElemento(elemento) > 2) return FALSE;
  const Punto extremos[2] = {VerticeDe(elemento, 0), VerticeDe(elemento, 1)};
  std::vector<Punto> vertices;
  for (const CElemento* vecino : salida) {
    VerticesElemento(*vecino, vertices);
    for (const Punto& vertice : vertices)
      for (const Punto& extremo : extremos)
        if (vertice == extremo) {
          // The point given is the element's own end, not the neighbour's vertex, which may differ
          // from it within the tolerance.
          x = extremo.x;
          y = extremo.y;
          return TRUE;
        }
  }
  return FALSE;
}

// Reduces the joint to directions pointing away from it, one for the element and one for each run,
// and looks them up in the tables. For example, a run from (0, 0) to (10, 0) has a = 180; a next
// run going up from (10, 0) has b = 90, which selects kCodo90 at 270. The inlet and outlet
// vertices of the element and of its neighbours must be set before the call, since all directions
// are read through them.
BOOL ElegirUnionSalida(const CElemento& elemento, const CListaElementos& salida, int unidos, const ReglasUnion& reglas,
                       CString& simbolo, double& angulo) {
  simbolo.Empty();
  // Through the calculation's vertex index when it is open: a fitting's choice asks every run at
  // the joint for its ends.
  const auto vertice = [](const CElemento& de, int v) {
    Punto p;
    VerticeElemento(de, v, p);
    return p;
  };
  const Punto entrada = vertice(elemento, elemento.m_nVerticeEntrada);
  const Punto fin = vertice(elemento, elemento.m_nVerticeSalida);
  // Measured from the outlet back to the inlet, against the element's own sense, to match the
  // tables.
  const double a = Direccion(fin, entrada) + reglas.giroPropio;
  CListaElementos accesorios;
  // A fitting already at the joint ends the search with simbolo empty, so a second one is not
  // chosen on top of it.
  if (elemento.BuscarElementosEnPunto(kTipoAccesorio, fin.x, fin.y, accesorios) > 0) return FALSE;
  const auto coincide = [&](double valor, Valor tabla) {
    // Without reglas.absolutos an Abs(180) entry is read as plain 180, and a direction of -180 no
    // longer matches it. The entry is a copy, so the table itself stays as it is.
    if (tabla.absoluto && !reglas.absolutos) tabla.absoluto = false;
    return Coincide(valor, tabla);
  };
  // The direction of a run at the joint, pointing away from it.
  const auto alejandose = [&](const CElemento& otro, bool girado) {
    const Punto suEntrada = vertice(otro, otro.m_nVerticeEntrada);
    const Punto suSalida = vertice(otro, otro.m_nVerticeSalida);
    // A neighbour may touch the joint with either end. If its outlet is not there, its inlet is
    // taken to be.
    const double direccion = suSalida == fin ? Direccion(suSalida, suEntrada) : Direccion(suEntrada, suSalida);
    return direccion + (girado && otro.EsTuboDobladoS() ? kGiroTuboDobladoS : 0);
  };
  if (unidos == 1) {
    // With several runs at the joint the last one decides.
    for (const CElemento* vecino : salida) {
      if (!EsTramoDeUnion(*vecino)) continue;
      const double b = alejandose(*vecino, true);
      // Clears what an earlier run chose, so a last run without a matching row leaves no symbol
      // and the result is FALSE.
      simbolo.Empty();
      angulo = a;
      for (const UnionSimple& fila : kUnionesSimples)
        if (coincide(a, fila.a) && coincide(b, fila.b)) {
          simbolo = fila.simbolo;
          angulo = fila.angulo == kAnguloPropio ? a : fila.angulo;
          break;
        }
    }
  } else if (unidos == 2) {
    std::vector<double> b;
    // Keeps the order of the list and skips other elements; the tables accept the two runs in
    // either order.
    for (const CElemento* vecino : salida)
      if (EsTramoDeUnion(*vecino) && b.size() < 2) b.push_back(alejandose(*vecino, reglas.giroEnTe));
    if (b.size() != 2) return FALSE;
    // The symbol depends only on the number of runs; the rows settle just the angle, which keeps
    // the caller's value when none matches.
    simbolo = kTe;
    for (const UnionTe& fila : kUnionesTe)
      if (coincide(a, fila.a) && coincide(b[0], fila.b1) && coincide(b[1], fila.b2)) {
        angulo = fila.angulo;
        break;
      }
  }
  return !simbolo.IsEmpty();
}
