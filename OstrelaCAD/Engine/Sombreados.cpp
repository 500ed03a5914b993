// Hatches built from boundary entities, and rebuilt from them.
#include <memory>
#include <unordered_set>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"

std::unique_ptr<CQ4Hatch> CDatosGraficos::CreaSombreado(const CQ4Hatch& plantilla,
                                                        const std::vector<CEntidad*>& contornos) {
  // A boundary listed twice bounds once: twice it would make a hole within itself.
  std::vector<DWORD> ids;
  std::unordered_set<DWORD> tomados;
  for (const CEntidad* contorno : contornos)
    if (contorno && contorno->PuedeLimitarSombreado() && tomados.insert(contorno->m_id).second)
      ids.push_back(contorno->m_id);
  if (ids.empty()) return nullptr;
  auto sombreado = std::make_unique<CQ4Hatch>(this, ids, plantilla);
  if (sombreado->m_contornos.empty()) return nullptr;
  sombreado->AsignaPropiedadesDibujo(m_propiedadesActuales);
  return sombreado;
}

int CDatosGraficos::ActualizarSombreados() {
  for (const auto& capa : m_capas)
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      CEntidad* entidad = capa->m_entidades.GetNext(pos);
      if (entidad->EsSombreado()) entidad->ActualizarContorno();
    }
  return 1;
}
