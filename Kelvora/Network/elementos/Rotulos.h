#pragma once
// The label rule the compressor and the consumer share (the quadrant rules are in ReglaRotulo.h).
#include "Kelvora/Network/Elemento.h"

// Labels of the compressor and the consumer: by position mode 1 to 8 (any other mode has a row of
// its own), the first text's alignment code and where each further text sits against the one before.
struct PosicionRotulo {
  int alineacion;
  int adjunto;
  bool sube;  // the anchor rises by 1.1 text heights
};
// The mode's anchor on the element's extents, risen when the mode asks, and the mode's codes.
const PosicionRotulo& AnclarRotulo(const CElemento& elemento, int modo, double altura, double& x, double& y);

// Places a label text, makes it read from left to right and keeps it among the element's labels;
// the text's id, 0 when it was not made.
DWORD AnadirRotulo(CElemento& elemento, DWORD texto);
