#pragma once
// Dialog templates and control ids of the catalogue dialogs.
#include <span>

#include "Platform/Core/Module.h"

enum : UINT {
  IDD_CONSULTA = 173,
  IDD_CONFIGURA_BAJANTE = 175,
  IDD_ACCESORIO_FIJACION = 176,
  IDD_BASE_CONFIGURA_BAJANTE = 177,
  IDD_ITEM_BASE_PRECIOS_USER = 197,
  IDD_BASE_PRECIOS_USER = 199,
  IDD_ITEM_COMPRESOR = 205,
  IDD_ITEM_SECADOR = 206,
  IDD_ITEM_DEPOSITO = 207,
  IDC_TIPO = 1029,            // the compressor's type, the tank's orientation
  IDC_VALOR_1109 = 1109,      // the item dialogs' value edits, 1107 to 1119 as their tables give
  IDC_VALOR_1110 = 1110,
  IDC_VALOR_1111 = 1111,
  IDC_VALOR_1112 = 1112,
  IDC_VALOR_1113 = 1113,
  IDC_VALOR_1114 = 1114,
  IDC_VALOR_1115 = 1115,
  IDC_VALOR_1116 = 1116,
  IDC_VALOR_1117 = 1117,
  IDC_VALOR_1118 = 1118,
  IDC_VALOR_1119 = 1119,
  IDC_REGENERAR = 1401,       // the price base editor
  IDC_REFERENCIA = 1107,
  IDC_DESCRIPCION = 1108,
  IDC_EDITAR = 1401,          // the base editors
  IDC_ANADIR_VALVULA = 1401,  // the riser configuration
  IDC_ELIMINAR = 1402,
  IDC_EDITAR_TAMANO = 1403,
  IDC_BAJAR = 1404,
  IDC_CONSULTAR_ACCESORIO = 1405,
  IDC_CONSULTAR_VALVULA = 1406,
  IDC_LISTA2 = 1515,
  IDC_LISTA3 = 1516,
  IDC_ANADIR = 1531,
  IDC_SUBIR = 1532,
  IDC_ACCESORIO = 1107,
  IDC_METROS_UNIDAD = 1108,
  IDC_LISTA = 1514,
  IDC_SELECCIONAR_DIMENSION = 1531,
  IDC_IMAGEN1 = 1562,
  IDC_IMAGEN2 = 1563,
};

std::span<const kv::DialogEntry> DialogosCatalogos();
