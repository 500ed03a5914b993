#pragma once
// Dialog templates and control ids of the catalogue dialogs.
#include <span>

#include "Platform/Core/Module.h"

enum : UINT {
  IDD_CONSULTA = 173,
  IDD_ACCESORIO_FIJACION = 176,
  IDC_ACCESORIO = 1107,
  IDC_METROS_UNIDAD = 1108,
  IDC_LISTA = 1514,
  IDC_SELECCIONAR_DIMENSION = 1531,
  IDC_IMAGEN1 = 1562,
  IDC_IMAGEN2 = 1563,
};

std::span<const kv::DialogEntry> DialogosCatalogos();
