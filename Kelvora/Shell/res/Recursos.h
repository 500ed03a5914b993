#pragma once
// The shell's strings, dialog templates and pictures (built-in Spanish), and the program module
// that holds them with the network's and the catalogues' linked.
#include <array>

#include "Platform/Core/Module.h"

enum : UINT {
  IDS_OSTRELADOC = 101,
  IDS_OSTRELABIM = 102,
  IDS_TITULO_PROGRAMA = 2101,
  IDS_VERSION = 2110,
  IDS_AVISO_FABRICANTE = 2121,
  IDS_ERROR_OLE = 2422,
  IDS_ERROR_ZOCALOS = 2434,
  IDS_NO_CARGA_CONTROL = 2602,
  // The online services.
  IDS_DIVISAS_DEL_CACHE = 1620,
  IDS_DIVISAS_SIN_DATOS = 1621,
  IDS_ERROR_ARCHIVO = 1622,
  IDS_ACTUALIZAR_CERRARA = 2506,
  IDS_ACTUALIZAR_GUARDAR_EN = 2507,
  IDS_ACTUALIZAR_GUARDAR_ACTUAL = 2716,
  IDS_PETICION_FALLIDA_CODIGO = 2700,
  IDS_PETICION_FALLIDA = 2701,
  IDS_FALLO_LECTURA = 2702,
  IDS_ERROR_CARGA_PROCESO = 2705,
  IDS_SIN_CONEXION_SERVIDOR = 2706,
  IDS_DETENIDO_POR_USUARIO = 2707,
  IDS_ERROR_GUARDAR_ACTUALIZACION = 2708,
  IDS_ERROR_DESCONOCIDO_DESCARGA = 2711,
  IDS_NUEVA_VERSION = 2714,
  IDS_ACTUALIZACION_DISPONIBLE = 2715,
  IDS_VERSION_DESCATALOGADA = 2717,
  IDS_PAQUETE_NO_VERIFICADO = 2718,
  IDS_INSTALAR_PAQUETE_A_MANO = 2719,
  IDD_PAGINA_GENERAL = 151,
  IDD_PAGINA_ESQUEMA = 152,
  IDD_PAGINA_DETALLE = 153,
  IDD_PAGINA_VISTA3D = 154,
  IDD_PAGINA_LISTADO = 156,
  IDD_PAGINA_CATALOGO = 157,
  IDD_PAGINA_ABOUT = 158,
  // The start-up video.
  IDD_INFO_VIDEO = 203,
  IDC_INFO_VIDEO_CLIP = 1008,
  IDC_INFO_VIDEO_NO_MOSTRAR = 1360,
  IDS_TITULO_VIDEO = 4325,
  IDB_ICONOS_PAGINAS = 301,
  IDB_IMAGEN_VERSION = 307,
  IDI_PROGRAMA = 110,
};

// The shell's own resources.
kv::ResourceSet RecursosHoja();
// Every built-in set of the program module: the shell's own first, then those linked into it.
std::array<kv::ResourceSet, 5> RecursosPrograma();
// The program module "Kelvora": the shell's resources with the network's and catalogues' linked.
kv::Module& ModuloPrograma();
