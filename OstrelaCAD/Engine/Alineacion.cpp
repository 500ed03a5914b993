/*
 * Moves or resizes entities to fit a reference taken from the list itself, as one operation of the
 * engine. Once the list is found long enough, the host hears that the operation starts; an entity
 * to be changed is filed in the action first, then altered, then redrawn at its old and new areas,
 * and Termina closes the operation. A call that returns 0 does so before the start notice, so the
 * host hears nothing. Extents run left, top, right, bottom with y growing upwards, so a height is
 * e[1] - e[3].
 */
#include "OstrelaCAD/Engine/Alineacion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Grafica.h"

namespace {

constexpr UINT kOpAlinear = 17, kOpTamano = 20;

double CentroX(const double* e) { return (e[0] + e[2]) / 2; }
double CentroY(const double* e) { return (e[1] + e[3]) / 2; }

// Only a null entity or four values near zero count as empty: {5, 5, 5, 5} has no size but is
// still moved.
bool EsVacia(const CEntidad* e) {
  if (!e) return true;
  const double* x = e->DameExtension();
  return std::all_of(x, x + 4, [](double v) { return std::fabs(v) <= cad::kTolerancia; });
}

// The size tests of the operations see this filtered list: three selected entities with one
// unmovable leave two, enough to align but not to space.
std::vector<CEntidad*> Seleccion(const CDatosGraficos& motor) {
  std::vector<CEntidad*> entidades;
  for (CEntidad* e : motor.m_seleccion)
    if (!(e->m_flags & kEFlagNoMover)) entidades.push_back(e);
  return entidades;
}

// The end of an operation: the host hears it was done when anything changed, else cancelled.
void Termina(CDatosGraficos& motor, UINT operacion, bool cambiada) {
  if (cambiada) {
    motor.RedibujaSeleccion();
    motor.NotificaDibujoModificado();
  }
  // Sent in both cases, so a start notice is always followed by its closing message.
  motor.EnviaMensajeVista(cambiada ? cad::kMsgOperationDone : cad::kMsgOperationCancelled, operacion, operacion);
}

void Mueve(CDatosGraficos& motor, CEntidad& e, double dx, double dy) {
  // Filing comes before Mover, so the action is handed the entity while it is still at its old
  // place.
  motor.ArchivaEnAccion(&e, CAction::kModificada);
  double antes[4];
  std::copy(e.m_extension, e.m_extension + 4, antes);
  const double delta[3] = {dx, dy, 0};
  e.Mover(delta);
  motor.RedibujarAreas(antes, e.m_extension);
}

}  // namespace

int cad::AlinearEntidades(CDatosGraficos& motor, const std::vector<CEntidad*>& entidades, int codigo) {
  if (entidades.size() < 2) return 0;
  motor.NotificaInicioOperacion(kOpAlinear, 0);
  // The first entity must not be null; later ones may be, since EsVacia skips them.
  const double* r = entidades.front()->DameExtension();
  const double R[4] = {r[0], r[1], r[2], r[3]};
  bool movida = false;
  for (std::size_t i = 1; i < entidades.size(); ++i) {
    CEntidad* e = entidades[i];
    if (EsVacia(e)) continue;
    const double* x = e->DameExtension();
    double dx = 0, dy = 0;
    switch (codigo) {
      case 1: dx = R[0] - x[0]; break;
      case 2: dx = R[2] - x[2]; break;
      case 3: dy = R[1] - x[1]; break;
      case 4: dy = R[3] - x[3]; break;
      case 5: dx = CentroX(R) - CentroX(x); break;
      case 6: dy = CentroY(R) - CentroY(x); break;
      default: break;
    }
    Mueve(motor, *e, dx, dy);
    movida = true;
  }
  Termina(motor, kOpAlinear, movida);
  return 1;
}

int cad::EspaciarEntidades(CDatosGraficos& motor, const std::vector<CEntidad*>& entidades, int codigo) {
  if (entidades.size() < 3) return 0;
  auto centro = [&](const CEntidad* e) { return codigo == 2 ? CentroY(e->DameExtension()) : CentroX(e->DameExtension()); };
  // The anchors: the smallest centre, then the largest among the others; a later entity replaces
  // the candidate only when more than the tolerance beyond it.
  const CEntidad *primera = nullptr, *ultima = nullptr;
  double menor = DBL_MAX, mayor = -DBL_MAX;
  for (const CEntidad* e : entidades)
    if (!EsVacia(e) && centro(e) < menor && std::fabs(centro(e) - menor) > kTolerancia) primera = e, menor = centro(e);
  // A second pass, because the first anchor must be known before it can be left out here.
  for (const CEntidad* e : entidades)
    if (e != primera && !EsVacia(e) && centro(e) > mayor && std::fabs(centro(e) - mayor) > kTolerancia)
      ultima = e, mayor = centro(e);
  if (!primera || !ultima || std::fabs(mayor - menor) <= kTolerancia) return 0;
  motor.NotificaInicioOperacion(kOpAlinear, 0);
  // With centres 0, 30, 5 and 12 the step is 30 / 3 = 10: the anchors 0 and 30 stay, 5 goes to 10
  // and 12 goes to 20.
  const double paso = (mayor - menor) / double(entidades.size() - 1);
  bool movida = false;
  int k = 0;
  for (CEntidad* e : entidades) {
    if (e == primera || e == ultima || EsVacia(e)) continue;
    const double destino = menor + ++k * paso, d = destino - centro(e);
    Mueve(motor, *e, codigo == 1 ? d : 0, codigo == 2 ? d : 0);
    movida = true;
  }
  Termina(motor, kOpAlinear, movida);
  return 1;
}

int cad::IgualarTamanoEntidades(CDatosGraficos& motor, const std::vector<CEntidad*>& entidades, int codigo) {
  if (entidades.size() < 2) return 0;
  motor.NotificaInicioOperacion(kOpTamano, 0);
  const CEntidad* referencia = entidades.front();
  const double* r = referencia->DameExtension();
  const double W = r[2] - r[0], H = r[1] - r[3];
  auto positivo = [](double v) { return v > kTolerancia; };
  bool contada = false;
  for (std::size_t i = 1; i < entidades.size(); ++i) {
    CEntidad* e = entidades[i];
    if (EsVacia(e)) continue;
    motor.ArchivaEnAccion(e, CAction::kModificada);
    // Set before the factors are known, so the operation ends as done even if no entity needed
    // scaling.
    contada = true;
    const double* x = e->DameExtension();
    const double w = x[2] - x[0], h = x[1] - x[3];
    double fx = 1, fy = 1;
    // Codes 1 and 2 keep the proportions, code 3 does not. For a 20 x 10 reference and a 10 x 20
    // entity, code 1 gives 20 x 40, code 2 gives 5 x 10 and code 3 gives 20 x 10. The positivo
    // tests keep a flat entity from being a divisor.
    if (codigo == 1 && positivo(W) && positivo(w)) fx = fy = W / w;
    else if (codigo == 2 && positivo(H) && positivo(h)) fx = fy = H / h;
    else if (codigo == 3 && positivo(W) && positivo(w) && positivo(H) && positivo(h)) fx = W / w, fy = H / h;
    if (fx == 1 && fy == 1) continue;
    double antes[4];
    std::copy(e->m_extension, e->m_extension + 4, antes);
    if (e->EsGrafica() && referencia->EsGrafica()) {
      // The left top corner stays fixed here, while the other branch scales about a base point.
      static_cast<CGrafica*>(e)->AjustarAlRectangulo({x[0], x[1], 0, 1}, {x[0] + w * fx, x[1] - h * fy, 0, 1});
    } else {
      double base[4] = {CentroX(x), CentroY(x), 0, 1};
      if (e->EsBloque()) e->DamePuntoConexion(base, 0);
      const double factores[3] = {fx, fy, 1};
      e->Escalar(base, factores);
    }
    motor.RedibujarAreas(antes, e->m_extension);
  }
  Termina(motor, kOpTamano, contada);
  return 1;
}

// The reference is the first movable entity, even when an unmovable one was selected before it.
int cad::AlinearSeleccion(CDatosGraficos& motor, int codigo) { return AlinearEntidades(motor, Seleccion(motor), codigo); }
int cad::EspaciarSeleccion(CDatosGraficos& motor, int codigo) { return EspaciarEntidades(motor, Seleccion(motor), codigo); }
int cad::IgualarTamanoSeleccion(CDatosGraficos& motor, int codigo) {
  return IgualarTamanoEntidades(motor, Seleccion(motor), codigo);
}
