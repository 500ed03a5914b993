/*
 * Finds entities inside a symbol and reads or changes single properties of an entity. The queries
 * test their pointers before use, so the result of a lookup can be passed on untested; the flag
 * setters take a reference and need a real entity. Toggling goes through the state query and then
 * the setter, so all three agree on what a mask of several bits means.
 */
#include "OstrelaCAD/Engine/ConsultasEntidad.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/Simbolo.h"

namespace cad {

namespace {

CEntidad* EntidadDe(const CSimbolo& simbolo, DWORD id) {
  // The first match wins, and the symbol keeps ownership: the pointer is good only while the
  // entity stays in this list.
  for (const auto& entidad : simbolo.m_entidades)
    if (entidad->m_id == id) return entidad.get();
  return nullptr;
}

}  // namespace

CEntidad* BuscaEntidadSimbolo(const CDatosGraficos& motor, DWORD idSimbolo, DWORD idEntidad) {
  const CSimbolo* simbolo = motor.BuscarSimboloPorId(idSimbolo);
  return simbolo ? EntidadDe(*simbolo, idEntidad) : nullptr;
}

void ModificaFlag(CEntidad& entidad, DWORD bits, int activar) {
  if (activar) entidad.m_flags |= bits;
  else entidad.m_flags &= ~bits;
}

// A partly set mask counts as not set: with flags 2 and bits 6 the first call gives 6, the second
// 0.
void InvierteFlag(CEntidad& entidad, DWORD bits) { ModificaFlag(entidad, bits, EstadoFlag(&entidad, bits) ? 0 : 1); }

int EstadoFlag(const CEntidad* entidad, DWORD bits) { return entidad && (entidad->m_flags & bits) == bits ? 1 : 0; }

int ConsultaNombre(const CEntidad* entidad, char* texto, int longitud) {
  return entidad && texto && longitud > 0 ? entidad->DameNombre(texto, longitud) : 0;
}

int ConsultaRotacion(const CEntidad* entidad, double* angulo) { return entidad && angulo ? entidad->DameAngulo(angulo) : 0; }

int ConsultaEscala(const CEntidad* entidad, double* sx, double* sy) {
  // The outputs are written only after DameEscala succeeds, so a failure leaves both as they were.
  double escala[4] = {1, 1, 1, 1};
  if (!entidad || !sx || !sy || !entidad->DameEscala(escala)) return 0;
  *sx = escala[0];
  *sy = escala[1];
  return 1;
}

int ConsultaRadio(const CEntidad* entidad, double* radio) { return entidad && radio ? entidad->DameRadio(radio) : 0; }

int ConsultaAnguloInicial(const CEntidad* entidad, double* angulo) {
  return entidad && angulo ? entidad->DameAnguloInicial(angulo) : 0;
}

int ConsultaAnguloFinal(const CEntidad* entidad, double* angulo) {
  return entidad && angulo ? entidad->DameAnguloFinal(angulo) : 0;
}

int ConsultaNumeroPuntosEntidadSimbolo(const CDatosGraficos& motor, DWORD idSimbolo, DWORD idEntidad, int* numero) {
  const CSimbolo* simbolo = motor.BuscarSimboloPorId(idSimbolo);
  if (!simbolo || !numero) return 0;
  const CEntidad* entidad = EntidadDe(*simbolo, idEntidad);
  *numero = entidad ? entidad->DameNumeroPuntos() : 0;
  return entidad ? 1 : 0;
}

}  // namespace cad
