// The draw properties of entities and layers as four-byte records (tagLOGENT: pen colour code, fill
// colour code, pen style, fill style), whole or one property at a time by code.
#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/ExportsEntidad.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::ConEntidad;
using cad::g_motor;

namespace {

// Reads and writes draw properties in their packed form, for one entity, one layer or the engine's
// current properties. Getters pack a tagLOGDRAWPROP into bytes and whole-record setters unpack
// them, while a change of one property goes through both conversions so that its value is treated
// as in a full record. PropiedadDeCodigo links a caller's code to a byte and a member for the
// single-property exports. The entity setters file the entity first and redraw it last; a layer or
// the current properties are just assigned.
static_assert(sizeof(tagLOGENT) == 4, "a record is four bytes");

void Empaqueta(const tagLOGDRAWPROP& props, tagLOGENT* registro) {
  // The record is handed over as raw bytes, so its members must stay single bytes in the order
  // that the conversion expects.
  cad::EmpaquetaEstiloDibujo(props, reinterpret_cast<BYTE*>(registro));
}

tagLOGDRAWPROP Desempaqueta(const tagLOGENT* registro) {
  tagLOGDRAWPROP props;
  cad::ConvierteEstiloDibujo(reinterpret_cast<const BYTE*>(registro), &props);
  return props;
}

// The property of a code: its byte in the record and its draw value; none for another code.
struct Propiedad {
  int byte;
  short tagLOGDRAWPROP::*valor;
};
const Propiedad* PropiedadDeCodigo(unsigned codigo) {
  // The entries run parallel to kCodigos, not in byte order: code 2 finds entry 1, the pen style
  // at byte 2, while code 4 finds entry 2, the fill colour at byte 1. Moving an entry in one array
  // needs the same move in the other.
  static constexpr Propiedad kPropiedades[] = {{0, &tagLOGDRAWPROP::colorLinea},
                                               {2, &tagLOGDRAWPROP::estiloLinea},
                                               {1, &tagLOGDRAWPROP::colorRelleno},
                                               {3, &tagLOGDRAWPROP::estiloRelleno}};
  static constexpr unsigned kCodigos[] = {1, 2, 4, 8};
  // Codes are compared whole and not as bits, so a combination such as 3 finds nothing and gives
  // null.
  for (int i = 0; i < 4; ++i)
    if (kCodigos[i] == codigo) return &kPropiedades[i];
  return nullptr;
}

// Only the named property changes: going through the whole record would fold the other colour
// indexes into codes (12 would come back as 134). The previous byte of the property.
unsigned CambiaPropiedad(tagLOGDRAWPROP& props, const Propiedad& propiedad, unsigned valor) {
  BYTE registro[4];
  cad::EmpaquetaEstiloDibujo(props, registro);
  // This is the packed byte, the same form that valor takes, and not the draw value held in props.
  const unsigned anterior = registro[propiedad.byte];
  // Only the low byte of valor is kept: 300 is stored as 44.
  registro[propiedad.byte] = BYTE(valor & 0xFF);
  tagLOGDRAWPROP nuevas;
  cad::ConvierteEstiloDibujo(registro, &nuevas);
  props.*propiedad.valor = nuevas.*propiedad.valor;
  return anterior;
}

}  // namespace

KV_EXPORT int sgDamePropiedadesEntidad(DWORD id, tagLOGENT* registro) {
  return ConEntidad<int>(id, [&](CEntidad& e) {
    if (!registro) return 0;
    Empaqueta(e.m_props, registro);
    return 1;
  });
}

KV_EXPORT int sgCambiaPropiedadesEntidad(DWORD id, tagLOGENT* registro) {
  return ConEntidad<int>(id, [&](CEntidad& e) {
    if (!registro) return 0;
    // Filing comes before the assignment, so the action receives the entity while it still has its
    // old properties.
    g_motor->ArchivaEnAccion(&e, CAction::kModificada);
    e.AsignaPropiedadesDibujo(Desempaqueta(registro));
    e.Redibujar();
    g_motor->ActualizaPaneles();
    return 1;
  });
}

KV_EXPORT int sgDamePropiedadEntidad(DWORD id, unsigned int codigo, unsigned int* valor) {
  return ConEntidad<int>(id, [&](CEntidad& e) {
    if (!valor) return 0;
    BYTE registro[4];
    cad::EmpaquetaEstiloDibujo(e.m_props, registro);
    // An unknown code still answers 1, with 0 written to valor.
    const Propiedad* propiedad = PropiedadDeCodigo(codigo);
    *valor = propiedad ? registro[propiedad->byte] : 0;
    return 1;
  });
}

KV_EXPORT unsigned int sgCambiaPropiedadEntidad(DWORD id, unsigned int codigo, unsigned int valor) {
  return ConEntidad<unsigned>(id, [&](CEntidad& e) -> unsigned {
    const Propiedad* propiedad = PropiedadDeCodigo(codigo);
    // An unknown code leaves before anything is filed. Its 0 can also be a real previous value, so
    // the result alone does not tell the two apart.
    if (!propiedad) return 0;
    g_motor->ArchivaEnAccion(&e, CAction::kModificada);
    // The change is made on a copy, so that the entity takes it through AsignaPropiedadesDibujo
    // and not by a direct write to m_props.
    tagLOGDRAWPROP props = e.m_props;
    const unsigned anterior = CambiaPropiedad(props, *propiedad, valor);
    e.AsignaPropiedadesDibujo(props);
    e.Redibujar();
    return anterior;
  });
}

KV_EXPORT unsigned int sgCambiaPropiedad(unsigned int codigo, unsigned int valor) {
  return cad::Exportacion(0u, [&](unsigned& anterior) {
    const Propiedad* propiedad = PropiedadDeCodigo(codigo);
    if (g_motor && propiedad) anterior = CambiaPropiedad(g_motor->m_propiedadesActuales, *propiedad, valor);
  });
}

KV_EXPORT int sgDamePropiedadesCapa(DWORD capa, tagLOGENT* registro) {
  return cad::Exportacion(0, [&](int& resultado) {
    const CCapa* c = g_motor ? g_motor->BuscarCapa(capa) : nullptr;
    if (!c || !registro) return;
    Empaqueta(c->m_props, registro);
    resultado = 1;
  });
}

KV_EXPORT int sgAsignaPropiedadesCapa(DWORD capa, tagLOGENT* registro) {
  return cad::Exportacion(0, [&](int& resultado) {
    CCapa* c = g_motor ? g_motor->BuscarCapa(capa) : nullptr;
    if (!c || !registro) return;
    c->m_props = Desempaqueta(registro);
    resultado = 1;
  });
}
