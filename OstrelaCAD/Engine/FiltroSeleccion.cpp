/*
 * Loads and saves the select-all filter through one table and tests entities against it. Reading
 * and writing walk the same rows, so a value added to the table is handled in both directions. The
 * chosen layers and symbols are not in the table and live only in memory. The entity test does not
 * look at the layers, the zoom or soloSeleccion, so callers have to apply those themselves.
 */
#include "OstrelaCAD/Engine/FiltroSeleccion.h"

#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Entidad.h"

namespace cad {

namespace {

constexpr const char* kSeccionFiltro = "Settings\\Filtro";

// The stored values, a table of profile key, member and default.
struct ValorFiltro {
  // Each row sets exactly one of the two member pointers. The loops test entero and otherwise go
  // through mascara, so a row with both null would be dereferenced.
  const char* clave;
  int FiltroSeleccion::*entero;
  DWORD FiltroSeleccion::*mascara;
  int defecto;
};
// A default of -1 turns into 0xFFFFFFFF in a mask, which switches every bit on.
constexpr ValorFiltro kValores[] = {
    {"Tipos", nullptr, &FiltroSeleccion::tipos, -1},
    {"Cats", nullptr, &FiltroSeleccion::categorias, -1},
    {"Zoom", &FiltroSeleccion::zoom, nullptr, 1},
    {"Formato", &FiltroSeleccion::formato, nullptr, 0},
    {"PC", &FiltroSeleccion::colorLinea, nullptr, 256},
    {"PS", &FiltroSeleccion::estiloLinea, nullptr, 256},
    {"FC", &FiltroSeleccion::colorRelleno, nullptr, 256},
    {"FS", &FiltroSeleccion::estiloRelleno, nullptr, 256},
};

// The filter's value for one draw property: -1 (any) unless its switch is on.
int Valor(const FiltroSeleccion& filtro, DWORD interruptor, int valor) {
  return (DWORD(filtro.formato) & interruptor) ? valor : -1;
}

bool Coincide(int filtro, short propio) { return filtro == -1 || filtro == propio; }

}  // namespace

void LeeFiltroSeleccion(FiltroSeleccion& filtro) {
  const kv::Profile& perfil = CadProfile();
  for (const ValorFiltro& v : kValores) {
    const int leido = int(perfil.GetProfileInt(kSeccionFiltro, v.clave, v.defecto));
    if (v.entero) filtro.*v.entero = leido;
    else filtro.*v.mascara = DWORD(leido);
  }
}

void GuardaFiltroSeleccion(const FiltroSeleccion& filtro) {
  const kv::Profile& perfil = CadProfile();
  for (const ValorFiltro& v : kValores)
    perfil.WriteProfileInt(kSeccionFiltro, v.clave, v.entero ? filtro.*v.entero : int(filtro.*v.mascara));
}

FiltroSeleccion& FiltroSeleccionActual() {
  static FiltroSeleccion filtro;
  return filtro;
}

bool PasaFiltroSeleccion(const CEntidad& entidad, const FiltroSeleccion& filtro) {
  if (entidad.m_flags & (kEFlagOculta | kEFlagNoSeleccionable)) return false;
  const DWORD bit = entidad.DameBitTipo();
  // All the entity's type bits must be in the mask: bit 0x4 fails against 0xFFFFFFFB.
  if ((bit & filtro.tipos) != bit) return false;
  const tagLOGDRAWPROP& propias = entidad.m_props;  // as stored, not resolved by layer
  if (!Coincide(Valor(filtro, kFormatoColorLinea, filtro.colorLinea), propias.colorLinea) ||
      !Coincide(Valor(filtro, kFormatoEstiloLinea, filtro.estiloLinea), propias.estiloLinea) ||
      !Coincide(Valor(filtro, kFormatoColorRelleno, filtro.colorRelleno), propias.colorRelleno) ||
      !Coincide(Valor(filtro, kFormatoEstiloRelleno, filtro.estiloRelleno), propias.estiloRelleno))
    return false;
  if (!entidad.EsDeClase(kClaseBloque)) return true;
  const DWORD simbolo = entidad.DameSimboloAsociado();
  // Category 35 uses bit 3. A block without a symbol fails, and an empty symbol set rejects every
  // block.
  return (filtro.categorias & (1u << (entidad.DameCategoria() % 32))) && simbolo && filtro.simbolos.contains(simbolo);
}

}  // namespace cad
