#pragma once
// Templates and control ids of the drawing option dialogs.
#include "Platform/Core/Types.h"

enum : UINT {
  IDD_CONFIGURA_DETALLE = 204,
  IDD_CONFIGURA_ROTULACION = 201,
  IDD_CONFIG_TABLA_RESULT = 196,
  IDD_CONFIGURA_CUADRICULA = 181,
  IDD_GIRO_PLANTILLA = 192,
  IDD_CALIBRAR_PLANO = 160,
};

enum : UINT {
  // The detail sheet.
  IDC_HORIZONTAL = 1300,
  IDC_PAPEL = 1029,
  IDC_RESOLUCION = 1030,
  IDC_CAJETIN = 1360,
  // The labels and the results table.
  IDC_FUENTE_DIBUJO = 1651,
  IDC_TAMANO_DIBUJO = 1107,
  IDC_DISTANCIA_FILAS = 1108,
  IDC_ROTULACION_REDUCIDA = 1300,
  IDC_FONDO_SOLIDO = 1302,
  // The grid.
  IDC_TAMANO_X = 1107,
  IDC_TAMANO_Y = 1108,
  IDC_CUADRICULAS_X = 1109,
  IDC_CUADRICULAS_Y = 1110,
  // The template's rotation and calibration.
  IDC_ANGULO = 1107,
  IDC_CENTRO_X = 1108,
  IDC_CENTRO_Y = 1109,
  IDC_IMAGEN_PLANTILLA = 1547,
  IDC_MEDIDO = 1476,
  IDC_REAL = 1474,
};
