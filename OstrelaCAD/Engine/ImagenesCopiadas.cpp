/*
 * Keeps the bytes of a copy together with the order its entities were selected in, and draws
 * pictures from them on request. Crea decides whether the block can stand in for the selection and
 * works out the order; Dibuja reads the block into fresh objects on each call, puts them back in
 * that order and hands them to DibujaImagen. The engine is held by reference, so it must outlive
 * this object.
 */
#include "OstrelaCAD/Engine/ImagenesCopiadas.h"

#include <algorithm>
#include <map>

#include "OstrelaCAD/Engine/BloquePortapapeles.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ImagenMetarchivo.h"
#include "OstrelaCAD/Engine/MotorActual.h"
#include "OstrelaCAD/Entities/Capa.h"

namespace cad {
namespace {

// Whether the block carries the entity: copied, in a layer, and that layer's entities travel.
bool Viaja(const CEntidad& entidad) {
  return entidad.PuedeDuplicarse() && entidad.m_capa && !(entidad.m_capa->m_flags & kCFlagEntidadesTransitorias);
}

}  // namespace

ImagenesCopiadas::ImagenesCopiadas(CDatosGraficos& motor, std::vector<BYTE> bloque, std::vector<int> orden)
    : m_motor(motor), m_bloque(std::move(bloque)), m_orden(std::move(orden)) {}

std::shared_ptr<const ImagenesCopiadas> ImagenesCopiadas::Crea(CDatosGraficos& motor,
                                                               const std::vector<CEntidad*>& seleccion,
                                                               const std::vector<CEntidad*>& copiadas,
                                                               std::vector<BYTE> bloque) {
  if (bloque.empty()) return nullptr;
  // A hidden entity is passed over: the picture would not show it, so its absence from the block
  // does not matter.
  for (const CEntidad* entidad : seleccion)
    if (!(entidad->m_flags & kEFlagOculta) && !Viaja(*entidad)) return nullptr;
  // The block groups the entities by layer name, layers in order of first appearance.
  std::map<CString, int> grupos;
  std::vector<std::pair<int, int>> grupoYLugar;
  for (const CEntidad* entidad : copiadas) {
    if (!Viaja(*entidad)) continue;
    // A new layer name takes the next number, counted before the insertion, so the first gets 0; a
    // known name keeps the number it has.
    const int grupo = grupos.try_emplace(entidad->m_capa->m_nombre, int(grupos.size())).first->second;
    grupoYLugar.emplace_back(grupo, int(grupoYLugar.size()));
  }
  // The sort must be stable to keep the copy order within a layer. Entities in layers A, B, A give
  // (0,0), (1,1), (0,2), sorted to (0,0), (0,2), (1,1), so orden is 0, 2, 1: the second entity
  // read belongs in place 2.
  std::stable_sort(grupoYLugar.begin(), grupoYLugar.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> orden;
  orden.reserve(grupoYLugar.size());
  for (const auto& [grupo, lugar] : grupoYLugar) orden.push_back(lugar);
  return std::make_shared<const ImagenesCopiadas>(motor, std::move(bloque), std::move(orden));
}

void ImagenesCopiadas::Dibuja(CDC& dc, const RectanguloMundo& area, double escala, CSize extension,
                              bool plumasSimples) const {
  const MotorActualScope actual(&m_motor);
  // Declared outside the try so that the layers it holds, and their entities, last until the
  // drawing is done.
  BloquePortapapeles bloque;
  try {
    bloque = LeeBloquePortapapeles(m_bloque.data(), m_bloque.size());
  } catch (const CException&) {
    return;  // the copy's own bytes: not expected, and then there is nothing to draw
  }
  std::vector<CEntidad*> entidades(m_orden.size(), nullptr);
  std::size_t leida = 0;
  for (const auto& capa : bloque.capas)
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      CEntidad* entidad = capa->m_entidades.GetNext(pos);
      // More entities than places means the block and the order disagree; nothing is drawn rather
      // than writing past the end.
      if (leida == m_orden.size()) return;
      entidad->AsignarMotor(&m_motor);
      entidad->AsignarCapa(capa.get());  // drawn with its layer's properties, as copied
      entidades[std::size_t(m_orden[leida++])] = entidad;
    }
  // Fewer entities than places would leave null slots, which DibujaImagen would dereference.
  if (leida != m_orden.size()) return;
  DibujaImagen(m_motor, dc, area, escala, extension, plumasSimples, entidades);
}

}  // namespace cad
