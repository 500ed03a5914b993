// The entity queries by id: existence, the entity count, the E-flags, and an entity's kind, names
// and membership.
#include "OstrelaCAD/Engine/ConsultasEntidad.h"
#include "OstrelaCAD/Engine/ExportsEntidad.h"
#include "OstrelaCAD/Engine/TextoBuffer.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/res/Strings.h"

using cad::ConEntidad;
using cad::g_motor;

namespace {

// Flags that change how an entity looks (closed, hidden): only a change limited to them repaints.
constexpr DWORD kEFlagsVisibles = kEFlagCerrada | kEFlagOculta;

// A change of an entity's flag word, found without the working entity.
template <typename Cambio>
void CambiaEFlag(DWORD id, DWORD bits, Cambio&& cambio) {
  // An unknown id is ignored without a sign to the caller. The mask test asks that no bit lies
  // outside the visible flags: kEFlagCerrada alone repaints, the same flag together with one
  // outside the pair does not, and a bits of 0 passes the test as well.
  cad::ExportacionSinResultado([&] {
    CEntidad* entidad = g_motor ? g_motor->BuscaEntidad(id) : nullptr;
    if (!entidad) return;
    cambio(*entidad);
    if ((bits & kEFlagsVisibles) == bits) entidad->Redibujar();
  });
}

// The 0 or 1 becomes the export's result, so a caller without a usable buffer learns that no text
// was written.
int CopiaTexto(const CString& texto, char* buffer, int longitud) {
  if (!buffer || longitud <= 0) return 0;
  cad::CopiaTextoBuffer(buffer, longitud, texto);
  return 1;
}

}  // namespace

KV_EXPORT int sgExisteEntidad(DWORD id) {
  return ConEntidad<int>(id, [](CEntidad&) { return 1; });
}

KV_EXPORT DWORD sgDameNumeroEntidades() {
  return cad::Exportacion(DWORD(0), [](DWORD& total) {
    if (!g_motor) return;
    // Adds up the layers' lists, so an entity that is in no layer's list is not counted.
    for (const auto& capa : g_motor->m_capas) total += DWORD(capa->m_entidades.GetCount());
  });
}

KV_EXPORT void sgModificaEFlag(DWORD id, DWORD bits, int activar) {
  CambiaEFlag(id, bits, [&](CEntidad& e) { cad::ModificaFlag(e, bits, activar); });
}

KV_EXPORT void sgInvierteEFlag(DWORD id, DWORD bits) {
  CambiaEFlag(id, bits, [&](CEntidad& e) { cad::InvierteFlag(e, bits); });
}

KV_EXPORT int sgEstadoEFlag(DWORD id, DWORD bits) {
  return cad::Exportacion(0, [&](int& result) {
    if (g_motor) result = cad::EstadoFlag(g_motor->BuscaEntidad(id), bits);
  });
}

KV_EXPORT_CPP int sgDameTipo(DWORD id, unsigned* tipo) {
  return cad::Exportacion(0, [&](int& result) {
    // A missing engine and a null tipo are turned into -1, so the single test below covers them
    // together with a negative answer for the id; *tipo is then left alone.
    const int encontrado = g_motor && tipo ? g_motor->DameTipoEntidadTrabajo(id) : -1;
    if (encontrado < 0) return;
    *tipo = unsigned(encontrado);
    result = 1;
  });
}

KV_EXPORT int sgDameNombreTipo(unsigned tipo, char* texto, int longitud) {
  return cad::Exportacion(0, [&](int& result) {
    // Checked before the lookup, because the string's number is the base plus tipo and a type out
    // of range would fetch some unrelated text.
    if (tipo < kTipoLinea || tipo > kTipoVinculo) return;
    CString nombre;
    if (nombre.LoadString(cad::IDS_PRIMER_NOMBRE_TIPO + tipo)) result = CopiaTexto(nombre, texto, longitud);
  });
}

KV_EXPORT int sgDameNombre(DWORD id, char* texto, int longitud) {
  return ConEntidad<int>(id, [&](CEntidad& e) { return cad::ConsultaNombre(&e, texto, longitud); });
}

KV_EXPORT int sgDameDatosAdjuntos(DWORD id, char* texto, int longitud) {
  return ConEntidad<int>(id, [&](CEntidad& e) {
    CString datos;
    // 0 has two causes here: the entity has no attached data, or the buffer cannot take it.
    return e.DameDatosAdjuntos(datos) ? CopiaTexto(datos, texto, longitud) : 0;
  });
}

KV_EXPORT_CPP int sgDameCategoria(DWORD id, WORD* categoria) {
  if (!categoria) return 0;
  return ConEntidad<int>(id, [&](CEntidad& e) {
    // The category is read only from entities of the block class; others give 0 and leave
    // *categoria untouched.
    if (!e.EsDeClase(kClaseBloque)) return 0;
    *categoria = e.DameCategoria();
    return 1;
  });
}

KV_EXPORT DWORD sgDameSimboloAsociado(DWORD id) {
  return ConEntidad<DWORD>(id, [](CEntidad& e) { return e.DameSimboloAsociado(); });
}

KV_EXPORT int sgDameCapa(DWORD id, DWORD* capa) {
  if (!capa) return 0;
  return ConEntidad<int>(id, [&](CEntidad& e) {
    // An entity can be without a layer; that gives 0 and *capa is not written.
    if (!e.m_capa) return 0;
    *capa = e.m_capa->m_id;
    return 1;
  });
}

// More than a query: a yes also makes the entity the working one. A no leaves the previous working
// entity in place.
KV_EXPORT int sgPerteneceACapaDeCalculo(DWORD id) {
  return cad::Exportacion(0, [&](int& result) {
    CEntidad* entidad = g_motor ? g_motor->BuscaEntidad(id) : nullptr;
    if (!entidad || !entidad->m_capa || !(entidad->m_capa->m_flags & kCFlagCalculo)) return;
    // The id and the pointer are set together, so that the two keep naming the same entity.
    g_motor->m_idTrabajo = id;
    g_motor->m_entidadTrabajo = entidad;
    result = 1;
  });
}
