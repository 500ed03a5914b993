// A hatch's geometry is its regions': extents, hit tests and explode. Transforming a hatch cuts
// it loose from its boundary first, so its own copies of the boundary move with it.
#include <algorithm>

#include "OstrelaCAD/Entities/Extensiones.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"

namespace {

// The first rectangle taken as it is, the next ones joined to it.
void Acumula(double extension[4], const double e[4], bool& alguna) {
  if (alguna) cad::UnionExtensiones(extension, e);
  else std::copy(e, e + 4, extension);
  alguna = true;
}

}  // namespace

template <class F>
void CQ4Hatch::Transforma(F&& cambio) {
  for (const auto& region : m_regiones) cambio(*region);
  Desasociar();
  for (const auto& copia : m_copiasContorno) cambio(*copia);
}

int CQ4Hatch::CalcularExtension(double extension[4]) const {
  bool alguna = false;
  for (const auto& region : m_regiones) {
    double e[4];
    if (region->CalcularExtension(e)) Acumula(extension, e, alguna);
  }
  return 1;  // without regions the rectangle stays as it was
}

int CQ4Hatch::CalcularExtensionInsertada(double extension[4], const cad::PuntoMundo& insercion, double angulo,
                                         const double escala[3]) const {
  bool alguna = false;
  for (const auto& region : m_regiones) {
    double e[4];
    if (region->CalcularExtensionInsertada(e, insercion, angulo, escala)) Acumula(extension, e, alguna);
  }
  return alguna;
}

int CQ4Hatch::DentroDeArea(const double* punto) const {
  return std::any_of(m_regiones.begin(), m_regiones.end(), [&](const auto& r) { return r->DentroDeArea(punto); });
}

bool CQ4Hatch::CortaPoligono(const double* puntos, int n) const {
  return std::any_of(m_regiones.begin(), m_regiones.end(),
                     [&](const auto& r) { return r->CortaPoligono(puntos, n); });
}

void CQ4Hatch::Mover(const double* delta) {
  Transforma([&](CEntidad& e) { e.Mover(delta); });
  CEntidad::Mover(delta);  // shifts the stored extents and notifies
}

void CQ4Hatch::Rotar(const double* centro, double angulo) {
  Transforma([&](CEntidad& e) { e.Rotar(centro, angulo); });
  CEntidad::Rotar(centro, angulo);  // extents recomputed, change notified
}

void CQ4Hatch::Escalar(const double* base, const double* factores) {
  Transforma([&](CEntidad& e) { e.Escalar(base, factores); });
  m_escala *= factores[0];
  CEntidad::Escalar(base, factores);
}

void CQ4Hatch::Simetria(const double* a, const double* b) {
  Transforma([&](CEntidad& e) { e.Simetria(a, b); });
  CEntidad::Simetria(a, b);
}

int CQ4Hatch::AplicarMatriz(const double matriz[16]) {
  Transforma([&](CEntidad& e) { e.AplicarMatriz(matriz); });
  ActualizarExtension();
  return 1;
}

int CQ4Hatch::Descomponer(ListaEntidades& partes) const {
  for (const auto& region : m_regiones)
    if (CEntidad* copia = region->Duplicar()) partes.emplace_back(copia);
  return 1;
}
