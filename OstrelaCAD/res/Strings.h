#pragma once
// String ids that several parts of the library use, named once: each is a row of the string table
// (Strings.cpp). A tool menu's own entries take the id of their text as their command.
#include "Platform/Core/Types.h"

namespace cad {

enum : UINT {
  IDS_TERMINAR = 2601,
  IDS_CERRAR = 2602,
  IDS_CREAR_COPIA = 2604,
  IDS_ALINEADA = 2605,
  IDS_INTERCALAR = 2607,
  IDS_SALIR = 2608,
  IDS_DESHACER_PUNTO = 2609,
  IDS_ELEGIR_MAPA_BITS = 3092,
  IDS_POR_CAPA = 5020,
  IDS_POR_BLOQUE = 5021,
  IDS_PRIMER_ESTILO_PLUMA = 7001,    // 7001-7005: pen styles 0 to 4
  IDS_PRIMER_ESTILO_RELLENO = 7011,  // 7011-7018: fill styles 0 to 7, "display name;pattern name;angle"
  IDS_ANGULO = 10001,
  IDS_AREA = 10004,
  IDS_EXTENSION_MINIMA = 10015,
  IDS_ENTIDADES = 10023,
  IDS_PUNTO_INSERCION = 10030,
  IDS_PUNTOS_CONEXION = 10032,
  IDS_ESCALA = 10036,
  IDS_ESTILO = 10040,
  IDS_NOMBRE_EXISTE = 10219,
  IDS_FORMATO_NO_VALIDO = 10231,
  IDS_NOMBRE = 10401,
  IDS_CATEGORIAS = 10409,
  IDS_EXPORTAR = 10501,
  IDS_IMPORTAR = 10503,
  IDS_INSERTAR_IMAGEN = 10504,
  IDS_TITULO_OSTRELACAD = 10506,
  IDS_MENU_EDICION = 10613,
  IDS_MENU_REFERENCIAS = 10614,
  IDS_MENU_NUEVO = 10615,
};

}  // namespace cad
