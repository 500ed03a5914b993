// Drawing a hatch: its regions draw themselves with the hatch's layer and draw properties, and go
// to the exchange converter as their outlines.
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Entities/PartesConversor.h"

// Works on a copy, so the caller's properties stay unchanged. The fill style is forced only for
// the solid pattern; other patterns keep the one given.
tagLOGDRAWPROP CQ4Hatch::PropiedadesRegion(tagLOGDRAWPROP props) const {
  if (m_patron == kPatronSolido) props.estiloRelleno = 1;
  return props;
}

int CQ4Hatch::Dibujar(CDC* dc, const double* clip) {
  for (const auto& region : m_regiones) {
    // Layer and properties are handed over again at each draw, so a change made directly to the
    // hatch's fields shows without rebuilding the regions.
    region->m_capa = m_capa;
    region->m_props = PropiedadesRegion(m_props);
    region->Dibujar(dc, clip);
  }
  return 1;
}

int CQ4Hatch::DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                               const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) {
  // The hatch is tested against the clip as a whole, which is why the regions below receive a null
  // clip. Being outside still returns 1.
  if (FueraDeRecorteInsertada(clip, insercion, angulo, escala)) return 1;
  // By-layer and by-block values resolve as the hatch's own would, against the insertion's.
  tagLOGDRAWPROP props;
  // Must come before the loop, as the regions take these resolved properties instead of m_props.
  DamePropiedadesEnBloque(props, propiedadesBloque);
  for (const auto& region : m_regiones) {
    region->m_capa = m_capa;
    region->m_props = PropiedadesRegion(props);
    region->DibujarInsertado(dc, nullptr, insercion, angulo, escala, propiedadesBloque);
  }
  return 1;
}

int CQ4Hatch::DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                                  const double escala[3]) {
  for (const auto& region : m_regiones) region->DibujarTransformado(dc, a, b, angulo, escala);
  return 1;
}

int CQ4Hatch::DibujarSimetrico(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  for (const auto& region : m_regiones) region->DibujarSimetrico(dc, a, b);
  return 1;
}

int CQ4Hatch::DibujarSeleccionado(CDC* dc) {
  for (const auto& region : m_regiones) region->DibujarSeleccionado(dc);
  return 1;
}

int CQ4Hatch::ExportarConversor(CConversorDibujo& conversor) const {
  ListaEntidades partes;
  Descomponer(partes);
  // Properties are set on the parts in the local list, so a solid hatch is exported with its fill
  // style and this const method leaves its own fields alone.
  for (const auto& parte : partes) parte->m_props = PropiedadesRegion(m_props);
  return ExportarPartes(*this, partes, conversor);
}
