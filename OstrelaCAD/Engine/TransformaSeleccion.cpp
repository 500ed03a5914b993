// The keyboard transforms of the selection: arrows move it by a grid step, Ctrl+arrows turn it
// about one centre, and single keys turn, mirror or scale each suitable entity about its own point.
#include <cfloat>
#include <cmath>
#include <functional>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "Platform/Ui/Messages.h"

namespace {

constexpr double kCero = 1e-6;
constexpr double kPasoFino = 0.1;  // Shift: a tenth of the grid step
constexpr double kGiroFino = 0.0872664626;  // 5 degrees
constexpr int kTransformaMover = 1, kTransformaGirar = 2, kTransformaEscalar = 3, kTransformaSimetria = 4;

bool Positivo(double v) { return v > -kCero; }

// One transform of the selection: the host hears its start, each suitable entity is filed and
// changed, and the end tells whether anything changed.
int Transforma(CDatosGraficos& motor, UINT operacion, int marca, const std::function<bool(const CEntidad&)>& admite,
               const std::function<void(CEntidad&)>& cambia) {
  if (motor.m_seleccion.empty()) return 0;
  motor.NotificaInicioOperacion(operacion, 0);
  motor.m_transformando = marca;
  bool cambiada = false;
  const std::vector<CEntidad*> seleccion = motor.m_seleccion;
  for (CEntidad* e : seleccion) {
    if (!admite(*e)) continue;
    motor.ArchivaEnAccion(e, CAction::kModificada);
    double antes[4];
    std::copy(e->m_extension, e->m_extension + 4, antes);
    cambia(*e);
    motor.RedibujarAreas(antes, e->m_extension);
    cambiada = true;
  }
  motor.m_transformando = 0;
  motor.RedibujaSeleccion(1);
  if (cambiada) motor.NotificaDibujoModificado();
  motor.EnviaMensajeVista(cambiada ? cad::kMsgOperationDone : cad::kMsgOperationCancelled, operacion, LPARAM(operacion));
  return 1;
}

bool Cualquiera(const CEntidad&) { return true; }

// The point an entity turns, mirrors or scales about: a picture's centre, else its insertion point
// (the centre of its extents when it has none).
void PuntoPropio(const CEntidad& e, double punto[4]) {
  const double* x = e.m_extension;
  if (e.EsDeClase(kClaseImagen) || !e.DamePuntoInsercion(punto)) {
    punto[0] = (x[0] + x[2]) / 2;
    punto[1] = (x[1] + x[3]) / 2;
  }
  punto[2] = 0;
  punto[3] = 1;
}

bool EsDeAlgunaClase(const CEntidad& e, std::initializer_list<int> clases) {
  for (int clase : clases)
    if (e.EsDeClase(clase)) return true;
  return false;
}

// The centre of a turn with the keyboard: a lone block's insertion point, else the selected vertex
// strictly inside the selection's extents nearest to their centre, else that centre.
void CentroGiro(const CDatosGraficos& motor, double centro[4]) {
  const auto& seleccion = motor.m_seleccion;
  if (seleccion.size() == 1 && seleccion.front()->EsDeClase(kClaseBloque) && seleccion.front()->DamePuntoInsercion(centro))
    return;
  double x[4];
  motor.CalculaExtensionGrupo(seleccion, x);
  const double medio[2] = {(x[0] + x[2]) / 2, (x[1] + x[3]) / 2};
  centro[0] = medio[0];
  centro[1] = medio[1];
  centro[2] = 0;
  centro[3] = 1;
  double mejor = DBL_MAX;
  for (const CEntidad* e : seleccion)
    for (int i = 0, n = e->DameNumeroPuntos(); i < n; ++i) {
      double p[4];
      if (!e->DamePunto(i, p) || !(p[0] > x[0] && p[0] < x[2] && p[1] > x[3] && p[1] < x[1])) continue;
      const double d = std::hypot(p[0] - medio[0], p[1] - medio[1]);
      if (d >= mejor - kCero) continue;
      mejor = d;
      centro[0] = p[0];
      centro[1] = p[1];
    }
}

}  // namespace

int CDatosGraficos::MueveSeleccionConTeclado(UINT tecla, bool mayusculas) {
  const bool horizontal = tecla == VK_LEFT || tecla == VK_RIGHT;
  if (!horizontal && tecla != VK_UP && tecla != VK_DOWN) return 0;
  const double* eje = m_ejesRejilla[horizontal ? 0 : 1];
  // Left and down go against the axis's own direction along x, or along y.
  const bool positivo = Positivo(horizontal ? eje[0] : eje[1]);
  const bool haciaMas = tecla == VK_RIGHT || tecla == VK_UP;
  double factor = positivo == haciaMas ? 1.0 : -1.0;
  if (mayusculas && !GetConfigOpt(cad::kConfigFirstConnectionPointOnly) && !GetConfigOpt(cad::kConfigNoConnectionPoints))
    factor *= kPasoFino;
  const double paso[3] = {eje[0] * factor, eje[1] * factor, 0};
  m_ultimoDesplazamiento[0] = paso[0];
  m_ultimoDesplazamiento[1] = paso[1];
  return Transforma(*this, cad::kOpMover, kTransformaMover, Cualquiera, [&](CEntidad& e) { e.Mover(paso); });
}

int CDatosGraficos::GiraSeleccionConTeclado(UINT tecla) {
  double angulo;
  switch (tecla) {
    case VK_LEFT: angulo = kGiroFino; break;
    case VK_UP: angulo = M_PI / 2; break;
    case VK_RIGHT: angulo = -kGiroFino; break;
    case VK_DOWN: angulo = -M_PI / 2; break;
    default: return 0;
  }
  if (m_seleccion.empty()) return 0;
  double centro[4];
  CentroGiro(*this, centro);
  return Transforma(*this, cad::kOpGirar, kTransformaGirar, Cualquiera, [&](CEntidad& e) { e.Rotar(centro, angulo); });
}

int CDatosGraficos::GiraEntidadesSeleccionadas(double angulo) {
  auto admite = [](const CEntidad& e) {
    return EsDeAlgunaClase(e, {kClaseBloque, kClaseTexto, kClaseMTexto, kClaseEtiqueta, kClasePuntero, kClaseImagen,
                               kClaseVinculo});
  };
  return Transforma(*this, cad::kOpGirar, kTransformaGirar, admite, [&](CEntidad& e) {
    double centro[4];
    PuntoPropio(e, centro);
    e.Rotar(centro, angulo);
  });
}

int CDatosGraficos::SimetriaEntidadesSeleccionadas(int vertical) {
  auto admite = [](const CEntidad& e) { return EsDeAlgunaClase(e, {kClaseBloque, kClasePuntero}); };
  return Transforma(*this, cad::kOpSimetria, kTransformaSimetria, admite, [&](CEntidad& e) {
    double a[4];
    PuntoPropio(e, a);
    const double b[4] = {a[0] + (vertical ? 0 : 1), a[1] + (vertical ? 1 : 0), 0, 1};
    e.Simetria(a, b);
  });
}

int CDatosGraficos::EscalaEntidadesSeleccionadas(double factor) {
  auto admite = [](const CEntidad& e) {
    return EsDeAlgunaClase(e, {kClaseBloque, kClaseTexto, kClaseMTexto, kClaseEtiqueta, kClaseImagen, kClaseVinculo});
  };
  const double factores[3] = {factor, factor, 1};
  return Transforma(*this, cad::kOpEscalar, kTransformaEscalar, admite, [&](CEntidad& e) {
    double base[4];
    PuntoPropio(e, base);
    e.Escalar(base, factores);
  });
}
