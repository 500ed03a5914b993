// The entity queries by id on geometry: points, elevation, placement, measures, extents, the
// distance between two entities, duplicates and the labelling marker. A null output answers 0.
#include <cmath>

#include "OstrelaCAD/Engine/ConsultasEntidad.h"
#include "OstrelaCAD/Engine/ExportsEntidad.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::ConEntidad;
using cad::g_motor;

namespace {

// Measured against point 0, not between neighbours, so a slow drift is caught: heights 0,
// 0.0000008 and 0.0000016 answer 0, because the third is 1.6e-6 away from the first.
constexpr double kToleranciaCota = 1e-6;

// The z of point 0 when every point shares it within the tolerance (1), or 0 at the first that
// does not; an entity without points answers 1 and writes nothing.
int CotaComun(const CEntidad& entidad, double* z) {
  double p[4] = {0, 0, 0, 1};
  if (!entidad.DamePunto(0, p)) return 1;
  // The output is written before the comparison, so a caller that gets 0 for mixed heights still
  // finds the height of point 0 in it.
  const double z0 = *z = p[2];
  // No count is asked for: the loop ends at the first index DamePunto refuses.
  for (int i = 1; entidad.DamePunto(i, p); ++i)
    if (std::fabs(p[2] - z0) > kToleranciaCota) return 0;
  return 1;
}

// The source order is xmin, ymax, xmax, ymin, with the top before the bottom. A box from (0, 0) to
// (10, 5) is held as 0, 5, 10, 0.
void EscribeExtension(const double* e, double* xmin, double* ymax, double* xmax, double* ymin) {
  *xmin = e[0], *ymax = e[1], *xmax = e[2], *ymin = e[3];
}

// An answer about two entities found through the working entity (it ends on b); 0 when either
// is missing.
template <typename Body>
int ConDosEntidades(DWORD a, DWORD b, Body&& body) {
  // The frame starts from 0, and that stays the answer unless body runs, so body can take both
  // entities by reference without testing them.
  return cad::Exportacion(0, [&](int& result) {
    if (!g_motor) return;
    CEntidad* primera = g_motor->BuscaEntidadTrabajo(a);
    CEntidad* segunda = g_motor->BuscaEntidadTrabajo(b);
    if (primera && segunda) result = body(*primera, *segunda);
  });
}

}  // namespace

KV_EXPORT unsigned sgDameNumeroPuntos(DWORD id) {
  return ConEntidad<unsigned>(id, [](CEntidad& e) { return unsigned(e.DameNumeroPuntos()); });
}

// The outputs are written once, after the frame: zeros for a missing entity or a failed read too.
KV_EXPORT_CPP int sgDamePunto(DWORD id, int indice, double* x, double* y) {
  double p[4] = {0, 0, 0, 1};
  // The query runs while the arguments are evaluated and p is passed as a pointer, so EscribePunto
  // already sees the point just read, or the initial zeros when nothing was read.
  return cad::EscribePunto(ConEntidad<int>(id, [&](CEntidad& e) { return e.DamePunto(indice, p) ? 1 : 0; }), p, x, y);
}

KV_EXPORT int sgDamePunto3D(DWORD id, int indice, double* xyz) {
  if (!xyz) return 0;
  // Cleared before the lookup, so a missing entity or a refused index leaves three zeros.
  // sgDameCota, by contrast, leaves its output as it was for a missing entity.
  xyz[0] = xyz[1] = xyz[2] = 0;
  return ConEntidad<int>(id, [&](CEntidad& e) {
    // DamePunto fills a four-value point. Reading into a local one lets the caller's array hold
    // just three doubles and keeps it at zero when the read fails.
    double p[4] = {0, 0, 0, 1};
    if (!e.DamePunto(indice, p)) return 0;
    xyz[0] = p[0], xyz[1] = p[1], xyz[2] = p[2];
    return 1;
  });
}

KV_EXPORT int sgDameCota(DWORD id, double* z) {
  if (!z) return 0;
  return ConEntidad<int>(id, [&](CEntidad& e) { return CotaComun(e, z); });
}

KV_EXPORT int sgDameRotacion(DWORD id, double* angulo) {
  // The output pointer is handed on as it came, so what happens with a null one is up to
  // ConsultaRotacion. The scale, radius and angle queries below work the same way.
  return ConEntidad<int>(id, [&](CEntidad& e) { return cad::ConsultaRotacion(&e, angulo); });
}

KV_EXPORT int sgDameEscala(DWORD id, double* sx, double* sy) {
  return ConEntidad<int>(id, [&](CEntidad& e) { return cad::ConsultaEscala(&e, sx, sy); });
}

KV_EXPORT int sgDameRadio(DWORD id, double* radio) {
  return ConEntidad<int>(id, [&](CEntidad& e) { return cad::ConsultaRadio(&e, radio); });
}

KV_EXPORT int sgDameAnguloInicial(DWORD id, double* angulo) {
  return ConEntidad<int>(id, [&](CEntidad& e) { return cad::ConsultaAnguloInicial(&e, angulo); });
}

KV_EXPORT int sgDameAnguloFinal(DWORD id, double* angulo) {
  return ConEntidad<int>(id, [&](CEntidad& e) { return cad::ConsultaAnguloFinal(&e, angulo); });
}

KV_EXPORT_CPP int sgDameLongitud(DWORD id, double* longitud) {
  // Tested before the lookup, so the lambda can write through the pointer without a test of its
  // own.
  if (!longitud) return 0;
  return ConEntidad<int>(id, [&](CEntidad& e) {
    *longitud = e.DameLongitud();
    return 1;
  });
}

KV_EXPORT int sgDameArea(DWORD id, double* area) {
  if (!area) return 0;
  return ConEntidad<int>(id, [&](CEntidad& e) {
    *area = e.DameArea();
    return 1;
  });
}

KV_EXPORT int sgDameDistanciaMinima(DWORD a, DWORD b, double* distancia) {
  if (!distancia) return 0;
  return ConDosEntidades(a, b, [&](CEntidad& primera, CEntidad& segunda) {
    *distancia = primera.DistanciaMinima(segunda);
    return 1;
  });
}

KV_EXPORT int sgDameExtension(DWORD id, double* xmin, double* ymax, double* xmax, double* ymin) {
  if (!xmin || !ymax || !xmax || !ymin) return 0;
  return ConEntidad<int>(id, [&](CEntidad& e) {
    // DameExtension needs somewhere to put this flag, but its value is not used here: whatever box
    // comes back is copied and the answer is 1.
    int conPuntos = 0;
    EscribeExtension(e.DameExtension(&conPuntos), xmin, ymax, xmax, ymin);
    return 1;
  });
}

KV_EXPORT int sgDameExtensionTexto(DWORD id, double* xmin, double* ymax, double* xmax, double* ymin) {
  if (!xmin || !ymax || !xmax || !ymin) return 0;
  return ConEntidad<int>(id, [&](CEntidad& e) {
    // Copies the stored box as it stands, without calling DameExtension, so it is as current as
    // the last update of m_extension.
    EscribeExtension(e.m_extension, xmin, ymax, xmax, ymin);
    return 1;
  });
}

KV_EXPORT int sgSonEntidadesSolapadas(const DWORD& a, const DWORD& b) {
  // An entity does not count as its own duplicate. Without this test both lookups would give the
  // same entity and it would be compared with itself.
  if (a == b) return 0;
  return ConDosEntidades(a, b, [](CEntidad& primera, CEntidad& segunda) { return primera.EsIgual(segunda); });
}

KV_EXPORT int sgCalculaCoordenadasIndicadorRotulacion(const DWORD& id, const double& tamano, const double& angulo,
                                                      double (*puntos)[2]) {
  if (!puntos) return 0;
  return ConEntidad<int>(id, [&](CEntidad& e) {
    // Two points packed as x, y, x, y. They go to the caller once the calculation succeeds, so a
    // failure leaves puntos untouched; puntos needs room for two pairs.
    double marca[4];
    if (!e.CalcularIndicadorRotulacion(&tamano, &angulo, marca)) return 0;
    puntos[0][0] = marca[0], puntos[0][1] = marca[1];
    puntos[1][0] = marca[2], puntos[1][1] = marca[3];
    return 1;
  });
}
