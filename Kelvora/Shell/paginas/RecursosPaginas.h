#pragma once
// The listing and About pages' resources: their commands, tool bars, controls and strings, and the
// About page's template (the listing page's controls are made at run time).
#include "Platform/Core/Module.h"
#include "Platform/Ui/ToolBar.h"

enum : UINT {
  // Listing page.
  IDR_BARRA_LISTADO = 117,
  ID_PRESUPUESTO = 32651,
  ID_MEMORIA_CALCULO = 32652,
  ID_CONFIGURAR_PAGINA = 32653,
  ID_GUARDAR_COMO_LISTADO = 32654,
  ID_IMPRIMIR_LISTADO = 32655,
  ID_EXPORTAR_PDF_LISTADO = 32656,
  ID_EXPORTAR_HOJA_CALCULO = 32657,
  ID_CONFIGURAR_PRESUPUESTO = 32658,
  ID_PRESENTACION_PRELIMINAR = 32659,
  ID_ESTILO_LISTADO = 32660,

  // About page.
  IDR_BARRA_ENLACES = 119,
  ID_ENLACE_FABRICANTE = 32800,
  ID_ENLACE_PRODUCTO = 32801,
  ID_ENLACE_RED_SOCIAL = 32802,
  ID_ENLACE_VIDEOS = 32806,
  ID_ULTIMO_ENLACE = 32808,
  ID_CORREO_SOPORTE = 32809,
  IDC_ABOUT_COMPROBAR_INICIO = 1100,
  IDC_ABOUT_IDIOMA = 1027,
  IDC_ABOUT_CATALOGO = 1028,
  IDC_ABOUT_MANUAL = 1486,
  IDC_ABOUT_MODULOS = 1487,
  IDC_ABOUT_VERSION_ACTUAL = 1488,
  IDC_ABOUT_VERSION_DISPONIBLE = 1489,
  IDC_ABOUT_DESCARGAR = 1490,
  IDC_ABOUT_MARCA_ENLACES = 1492,
  IDC_ABOUT_BANNER = 1493,
  IDC_ABOUT_FABRICANTE = 1526,
  IDC_ABOUT_DETENER = 1565,
  IDC_ABOUT_TITULO = 1571,
  IDC_ABOUT_PROGRESO = 1572,
  IDC_ABOUT_MARCO_BANNER = 1652,
  IDB_MANUAL = 250,
  IDB_MODULOS = 251,
  IDB_DESCARGAR = 253,
  IDB_DETENER = 254,
  IDS_ENLACE_PRIMERO = 2111,
  IDS_CORREO_SOPORTE = 2120,
  IDS_ENVIO_CORREO_FALLIDO = 2122,
  IDS_TIP_MANUAL = 2424,
  IDS_TIP_DESCARGAR = 2431,
  IDS_TIP_MODULOS = 2433,
  IDS_REINICIAR = 2501,
  IDS_TIP_DETENER = 2710,
  IDS_TITULO_DESCARGA = 2712,
  IDS_DESCARGA_FALLIDA = 2713,

  // Kelvora's loaded-modules dialog.
  IDD_MODULOS_CARGADOS = 150,
  IDC_MODULOS_LISTA = 1485,
  IDC_MODULOS_GUARDAR = 1496,
  IDS_COLUMNA_MODULOS = 3101,  // to 3108
  IDS_TITULO_GUARDAR_MODULOS = 3151,
  IDS_NO_LISTA_MODULOS = 2608,
};

// What the link commands add to a web link string's id.
inline constexpr UINT kDesplazamientoEnlaces = 30689;

class CImageList;

namespace paginas {
kv::ToolBarTemplate BarraListado();
kv::ToolBarTemplate BarraEnlaces();
// The pages' strings and templates, linked into the program module.
kv::ResourceSet Recursos();
}  // namespace paginas

// The 16-pixel pictures of a page's tool bar, from a strip of the program module.
void CargarImagenesBarra(CImageList& imagenes, const char* nombre);
