#pragma once
// Answers about one entity shared by the drawing's query exports and those on an entity inside a
// symbol. A null entity is a missing one: it answers 0 and leaves the outputs alone, except a
// point, which is then written as zeros. A null output answers 0 and writes nothing.
#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Core/Types.h"

class CDatosGraficos;

namespace cad {

// The first symbol of the id in library order, then the first of its entities with the id: the
// symbol's own list, never the working entity or the drawing's id maps. Null when either is missing.
CEntidad* BuscaEntidadSimbolo(const CDatosGraficos& motor, DWORD idSimbolo, DWORD idEntidad);

// The flag word: bits set or cleared; all of them cleared when all are set, else all set; 1 when
// every bit is set (so for no bits too).
void ModificaFlag(CEntidad& entidad, DWORD bits, int activar);
void InvierteFlag(CEntidad& entidad, DWORD bits);
int EstadoFlag(const CEntidad* entidad, DWORD bits);

// Type and point are inline: a host asks them of many entities in a row.
inline int ConsultaTipo(const CEntidad* entidad, unsigned* tipo) {
  if (!entidad || !tipo) return 0;
  *tipo = unsigned(entidad->DameTipo());
  return 1;
}

// The x and y of a point read into p when it was found, else zeros; answers whether it was.
inline int EscribePunto(int encontrado, const double p[4], double* x, double* y) {
  if (!x || !y) return 0;
  *x = encontrado ? p[0] : 0;
  *y = encontrado ? p[1] : 0;
  return encontrado;
}

inline int ConsultaPunto(const CEntidad* entidad, int indice, double* x, double* y) {
  double p[4] = {0, 0, 0, 1};
  return EscribePunto(entidad && entidad->DamePunto(indice, p) ? 1 : 0, p, x, y);
}

int ConsultaNombre(const CEntidad* entidad, char* texto, int longitud);
int ConsultaRotacion(const CEntidad* entidad, double* angulo);
int ConsultaEscala(const CEntidad* entidad, double* sx, double* sy);
int ConsultaRadio(const CEntidad* entidad, double* radio);
int ConsultaAnguloInicial(const CEntidad* entidad, double* angulo);
int ConsultaAnguloFinal(const CEntidad* entidad, double* angulo);

// The number of points of an entity inside a symbol: written with 1; a missing entity of a found
// symbol writes 0 and answers 0; a missing symbol writes nothing.
int ConsultaNumeroPuntosEntidadSimbolo(const CDatosGraficos& motor, DWORD idSimbolo, DWORD idEntidad, int* numero);

}  // namespace cad
