#pragma once
// The program's strings and dialogs that the catalogues and their dialogs bring (built-in Spanish).
#include "Platform/Core/Module.h"

enum : UINT {
  IDS_CERRAR = 2443,
  IDS_ANADIR_A_BASE = 2511,
  IDS_COLUMNA_DISPONIBLE = 2466,
  IDS_COLUMNA_CODIGO = 2467,
  IDS_COLUMNA_REFERENCIA = 2468,
  IDS_COLUMNA_TAMANO = 2469,
  IDS_COLUMNA_PRESION = 2470,
  IDS_COLUMNA_FIGURA = 2471,
  IDS_PRESUPUESTO_ACCESORIO = 2802,  // plus the fitting kind: the budget text of a fitting
  IDS_FIJACION_SIN_CANTIDAD = 4205,
  IDS_FIJACION_SIN_MODELO = 4206,
  IDS_SELECCIONAR_ELEMENTO = 4230,
  IDS_NO_DISPONIBLE = 4231,
  IDS_TIPO_VALVULA = 5025,  // plus the valve type: the type's name, where it has one
};

// The catalogues' resources, for the program module to link.
kv::ResourceSet RecursosCatalogos();
