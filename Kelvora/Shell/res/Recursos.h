#pragma once
// The shell's strings, dialog templates and pictures (built-in Spanish), and the program module
// that holds them with the network's and the catalogues' linked.
#include "Platform/Core/Module.h"

enum : UINT {
  IDS_OSTRELADOC = 101,
  IDS_TITULO_PROGRAMA = 2101,
  IDS_VERSION = 2110,
  IDS_AVISO_FABRICANTE = 2111,
  IDS_ERROR_OLE = 2422,
  IDS_ERROR_ZOCALOS = 2434,
  IDS_NO_CARGA_CONTROL = 2602,
  IDD_PAGINA_GENERAL = 151,
  IDD_PAGINA_ESQUEMA = 152,
  IDD_PAGINA_DETALLE = 153,
  IDD_PAGINA_LISTADO = 156,
  IDD_PAGINA_CATALOGO = 157,
  IDD_PAGINA_ABOUT = 158,
  IDB_ICONOS_PAGINAS = 301,
  IDB_IMAGEN_VERSION = 307,
  IDI_PROGRAMA = 110,
};

// The shell's own resources.
kv::ResourceSet RecursosHoja();
// The program module "Kelvora": the shell's resources with the network's and catalogues' linked.
kv::Module& ModuloPrograma();
