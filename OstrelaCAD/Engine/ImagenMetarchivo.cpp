/*
 * Chooses what a drawing export takes, works out the area a picture covers and draws entities
 * through the engine's own view, remapped for the time of the drawing. Extents go through
 * AreaImagen first, and TamanoLogico turns the result into logical units at the chosen scale.
 * DibujaImagen changes the shared engine itself, so two guard objects hold the former state until
 * it returns.
 */
#include "OstrelaCAD/Engine/ImagenMetarchivo.h"

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/VistaGuardada.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/SysColors.h"

namespace cad {
namespace {

constexpr double kLadoNulo = 1e-6;
constexpr double kLadoSustituto = 0.01;  // of the other side
constexpr double kMargenImagen = 0.02;   // of each side, on both ends

// The pen options a plain-pen picture turns off.
class PlumasGuardadas {
 public:
  // Reads both options on construction and writes them back on destruction, even when drawing
  // throws, so it has to exist before either option is changed.
  explicit PlumasGuardadas(CDatosGraficos& motor)
      : m_motor(motor), m_geometricas(motor.m_plumasGeometricas), m_gdiPlus(motor.m_dibujoGdiPlus) {}
  ~PlumasGuardadas() {
    m_motor.m_plumasGeometricas = m_geometricas;
    m_motor.m_dibujoGdiPlus = m_gdiPlus;
  }
  PlumasGuardadas(const PlumasGuardadas&) = delete;
  PlumasGuardadas& operator=(const PlumasGuardadas&) = delete;

 private:
  CDatosGraficos& m_motor;
  bool m_geometricas, m_gdiPlus;
};

}  // namespace

bool CapaExportable(const CCapa& capa) {
  if (capa.m_flags & kCFlagOculta) return false;
  // An excluded layer still passes as the current one or as "0"; a hidden one was already refused
  // above, even when it is current.
  return !(capa.m_flags & kCFlagExcluida) || (capa.m_flags & kCFlagActual) || capa.m_nombre == "0";
}

std::vector<CEntidad*> EntidadesExportables(const CDatosGraficos& motor) {
  std::vector<CEntidad*> entidades;
  for (const auto& capa : motor.m_capas) {
    if (!CapaExportable(*capa)) continue;
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;)
      if (CEntidad* entidad = capa->m_entidades.GetNext(pos); !(entidad->m_flags & kEFlagOculta))
        entidades.push_back(entidad);
  }
  return entidades;
}

bool CompletaLadoNulo(RectanguloMundo& area) {
  const double ancho = std::fabs(area.Ancho()), alto = std::fabs(area.Alto());
  if (ancho <= kLadoNulo && alto <= kLadoNulo) return false;
  if (ancho <= kLadoNulo) {
    const double x = area.CentroX(), mitad = alto * kLadoSustituto / 2;
    area.xmin = x - mitad;
    area.xmax = x + mitad;
  } else if (alto <= kLadoNulo) {
    const double y = area.CentroY(), mitad = ancho * kLadoSustituto / 2;
    area.ymin = y - mitad;
    area.ymax = y + mitad;
  }
  return true;
}

bool AreaImagen(RectanguloMundo& area) {
  if (!CompletaLadoNulo(area)) return false;
  // Both margins are taken before the area is overwritten, and after a null side has been filled,
  // so flat extents get one too: 200 x 2 gives dx = 4 and dy = 0.04, an area of 208 x 2.08.
  const double dx = area.Ancho() * kMargenImagen, dy = area.Alto() * kMargenImagen;
  area = {area.xmin - dx, area.ymax + dy, area.xmax + dx, area.ymin - dy};
  return true;
}

CSize TamanoLogico(const RectanguloMundo& area, double escala) {
  return CSize(int(std::lround(area.Ancho() * escala)), int(std::lround(area.Alto() * escala)));
}

void DibujaImagen(CDatosGraficos& motor, CDC& dc, const RectanguloMundo& area, double escala, CSize extension,
                  bool plumasSimples, const std::vector<CEntidad*>& entidades) {
  VistaGuardada vista(motor);
  PlumasGuardadas plumas(motor);
  // The top edge as the paper's lower one: logical y = (top - y) x scale.
  motor.m_tamanoTotal = TamanoLogico(area, escala);
  motor.m_papel = {area.xmin, area.ymin, area.xmax, area.ymax};
  motor.RecalculaMapeo();
  // Set after the mapping is recalculated, so that the caller's scale is the one in force while
  // drawing; its inverse must change with it.
  motor.m_escala = escala;
  motor.m_escalaInversa = 1 / escala;
  dc.SetWindowOrg(0, 0);
  dc.SetWindowExt(extension);
  motor.AsignaColorFondo(::GetSysColor(COLOR_WINDOW));
  if (plumasSimples) {
    motor.m_plumasGeometricas = false;
    motor.m_dibujoGdiPlus = false;
  }
  // Hidden entities are tested again because a caller's list need not come from
  // EntidadesExportables. Null entries are not tolerated.
  for (CEntidad* entidad : entidades)
    if (!(entidad->m_flags & kEFlagOculta)) entidad->Dibujar(&dc, nullptr);
}

}  // namespace cad
