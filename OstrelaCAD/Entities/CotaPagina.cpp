/*
 * Gathers the text and style that a set of entities shares into page values and writes the edited
 * values back. A value that differs within the set is marked while filling. The same mark makes
 * the writing pass over it, so each entity keeps its own.
 */
#include "OstrelaCAD/Entities/CotaPagina.h"

#include "OstrelaCAD/Entities/Entidad.h"

namespace cad {

bool LlenaPaginaCota(const std::vector<CEntidad*>& entidades, ValoresPaginaCota& v) {
  if (entidades.empty()) return false;
  v = {};
  const CEntidad& primera = *entidades.front();
  primera.DameTexto(v.texto);
  v.idEstilo = int(primera.DameIdEstilo());
  for (std::size_t i = 1; i < entidades.size(); ++i) {
    const CEntidad& e = *entidades[i];
    v.varias = 1;
    CString texto;
    e.DameTexto(texto);
    if (texto != v.texto) {
      // The flag, not the empty text, records the difference: a later entity without text matches
      // the emptied value but leaves the flag false.
      v.textoDado = false;
      v.texto.Empty();
    }
    if (int(e.DameIdEstilo()) != v.idEstilo) v.idEstilo = kEstiloVarios;
  }
  return true;
}

int AplicaPaginaCota(const std::vector<CEntidad*>& entidades, const ValoresPaginaCota& v) {
  if (entidades.empty()) return 0;
  for (CEntidad* e : entidades) {
    bool cambiado = false;
    CString texto;
    e->DameTexto(texto);
    if (v.textoDado && texto != v.texto) {
      e->AsignarTexto(v.texto);
      cambiado = true;
    }
    if (v.idEstilo != kEstiloVarios && DWORD(v.idEstilo) != e->DameIdEstilo()) {
      e->AsignarEstilo(DWORD(v.idEstilo));
      cambiado = true;
    }
    // Done once, after both values are in place.
    if (cambiado) e->ActualizarExtension();
  }
  return 1;
}

}  // namespace cad
