/*
 * Turns a position mode into a label's anchor point and text codes, and records finished label
 * texts on their element; the caller makes the text between the two calls.
 */
#include "Kelvora/Network/elementos/Rotulos.h"

#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr double kSeparacionRotulo = 1.1;  // times the text height
constexpr int kUltimoModo = 8;

constexpr PosicionRotulo kPosiciones[] = {{2, 5, true},  {6, 4, true},  {0, 6, true},  {0, 14, true}, {0, 3, false},
                                          {6, 1, false}, {2, 2, false}, {2, 10, true}, {6, 4, false}};

}  // namespace

const PosicionRotulo& AnclarRotulo(const CElemento& elemento, int modo, double altura, double& x, double& y) {
  // Modes count from 1 and rows from 0: mode 3 reads kPosiciones[2], while mode 0 or 9 reads
  // kPosiciones[8].
  const PosicionRotulo& posicion = modo >= 1 && modo <= kUltimoModo ? kPosiciones[modo - 1] : kPosiciones[kUltimoModo];
  elemento.DamePuntoExtension(modo, x, y);
  if (posicion.sube) y += kSeparacionRotulo * altura;
  return posicion;
}

DWORD AnadirRotulo(CElemento& elemento, DWORD texto) {
  if (!texto) return 0;
  sgEnsureTextReading(texto);
  elemento.m_arrRotulos.Add(texto);
  return texto;
}
