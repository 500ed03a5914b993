#pragma once
// The print configuration record (tagLOGPRINT), fields in their stored order.
#include "Platform/Core/Types.h"

struct tagLOGPRINT {
  int tipoArea = 1;        // 0 extents, 1 current view, 2 paper window, 3 window below, 4 selection
  int flagsEscala = 0;     // low byte 1: to scale; next byte non-zero: place at the origin
  double origenX = 0;      // millimetres from the left of the printable area
  double origenY = 0;      // millimetres from the bottom of the printable area
  double ventanaIzquierda = 0;
  double ventanaDerecha = 0;
  double ventanaSuperior = 0;
  double ventanaInferior = 0;
  double escalaUnidades = 1.0;
  double escalaMilimetros = 10.0;
  double escalaMarcoUnidades = 1.0;
  double escalaMarcoMilimetros = 1.0;
  int capaMarco = 0;       // frame-and-title-block layer id, 0 none
};
