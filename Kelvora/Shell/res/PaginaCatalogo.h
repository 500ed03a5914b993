#pragma once
// The catalogue page's tool bar (118): its commands and its picture strip.
#include "Platform/Core/String.h"

enum : UINT {
  IDR_BARRA_CATALOGO = 118,
  IDB_BARRA_CATALOGO = 118,
  ID_CATALOGO_MOSTRAR = 32701,
  ID_CATALOGO_DOCUMENTACION = 32702,
  ID_CATALOGO_ANTERIOR = 32703,
  ID_CATALOGO_SIGUIENTE = 32704,
  ID_CATALOGO_REFRESCAR = 32705,
  ID_CATALOGO_ABRIR_NAVEGADOR = 32706,
};
