/*
 * Condenses many entities into one set of sheet values and spreads the edited set back over them.
 * Where entities disagree, a null layer, kValorVarios or a zero hipervinculoDado stands for
 * "mixed", and applying skips such a value. Changed entities carry a temporary flag from
 * AplicaValoresHoja to NotificaEntidadesMarcadas, which must run afterwards.
 */
#include "OstrelaCAD/Tools/EntityDialogValores.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"

namespace cad {
namespace {

// The four draw values in the order the sheet shows them.
constexpr short tagLOGDRAWPROP::* kValoresDibujo[] = {&tagLOGDRAWPROP::colorLinea, &tagLOGDRAWPROP::estiloLinea,
                                                      &tagLOGDRAWPROP::colorRelleno, &tagLOGDRAWPROP::estiloRelleno};

}  // namespace

void LlenaValoresHoja(const std::vector<CEntidad*>& entidades, const CDatosGraficos& motor, ValoresHojaEntidad& v) {
  v.hipervinculos.clear();
  motor.DameHipervinculos(v.hipervinculos);
  v.hipervinculo.Empty();
  v.hipervinculoDado = 0;
  if (entidades.empty()) {
    v.capa = motor.m_capaActual;
    v.props = motor.m_propiedadesActuales;
    return;
  }
  v.hipervinculoDado = 1;
  const CEntidad& primera = *entidades.front();
  v.capa = primera.m_capa;
  v.props = primera.m_props;
  v.hipervinculo = primera.m_hipervinculo;
  // The first entity sets the values and the rest can only turn them to mixed: line colours 1, 1,
  // 3 give kValorVarios. Once cleared, hipervinculoDado stays 0 even if a later entity has an
  // empty link.
  for (const CEntidad* e : entidades) {
    if (e->m_capa != v.capa) v.capa = nullptr;
    for (auto campo : kValoresDibujo)
      if (e->m_props.*campo != v.props.*campo) v.props.*campo = kValorVarios;
    if (e->m_hipervinculo != v.hipervinculo) {
      v.hipervinculo.Empty();
      v.hipervinculoDado = 0;
    }
  }
}

bool AplicaValoresHoja(const std::vector<CEntidad*>& entidades, const ValoresHojaEntidad& v, CDatosGraficos& motor) {
  bool hipervinculoCambiado = false;
  for (CEntidad* e : entidades) {
    // Archived before anything below alters the entity; those with id 0 are not archived.
    if (e->m_id) motor.ArchivaEnAccion(e, CAction::kModificada);
    e->m_flags &= ~kEFlagMarcaTemporal;
    bool marcada = false;
    // A refused move (a layer with fixed entities) leaves the entity where it was.
    if (v.capa && v.capa != e->m_capa && e->CambiarCapa(motor, v.capa, 1)) marcada = true;
    // Works on a copy so that mixed fields keep each entity's own value. With colours 1 and 3 left
    // mixed and style set to 5, the entities keep 1 and 3 and both get style 5.
    tagLOGDRAWPROP props = e->m_props;
    for (auto campo : kValoresDibujo)
      if (v.props.*campo != kValorVarios) props.*campo = v.props.*campo;
    if (!(props == e->m_props)) {
      e->AsignaPropiedadesDibujo(props);
      marcada = true;
    }
    if (v.hipervinculoDado && v.hipervinculo != e->m_hipervinculo) {
      e->m_hipervinculo = v.hipervinculo;
      marcada = hipervinculoCambiado = true;
    }
    if (marcada) e->m_flags |= kEFlagMarcaTemporal;
  }
  return hipervinculoCambiado;
}

void NotificaEntidadesMarcadas(const std::vector<CEntidad*>& entidades) {
  for (CEntidad* e : entidades) {
    if (!(e->m_flags & kEFlagMarcaTemporal)) continue;
    // Cleared first, so the mark is already gone while NotificarCambio runs.
    e->m_flags &= ~kEFlagMarcaTemporal;
    e->NotificarCambio();
  }
}

}  // namespace cad
