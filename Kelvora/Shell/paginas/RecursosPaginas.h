#pragma once
// The 3D, listing and About pages' resources: their commands, tool bars, controls and strings, and the
// templates of the About page and of its loaded-modules dialog, one layout for every language (the
// listing page's controls are made at run time).
#include <array>

#include "Platform/Core/Module.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/ToolBar.h"

enum : UINT {
  // 3D page.
  IDR_BARRA_VISTA3D = 115,
  ID_EXPORTAR_PDF_3D = 32870,
  ID_EXPORTAR_MAPA_BITS_3D = 32871,
  ID_COPIAR_3D = 32872,
  ID_ZOOM_TODO_3D = 32873,
  ID_ZOOM_VENTANA_3D = 32874,
  ID_ZOOM_PREVIO_3D = 32875,
  ID_VISTA_DINAMICA_3D = 32876,
  ID_PLANTA_3D = 32877,
  ID_NAVEGACION_3D = 32878,
  ID_ANTERIOR_ELEMENTO_3D = 32879,
  ID_SIGUIENTE_ELEMENTO_3D = 32880,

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
  IDS_FILTRO_MODULOS = 3152,
  IDS_NO_LISTA_MODULOS = 2608,
};

// The texts of the About page's template, in its language.
struct TextosAbout {
  const char* titulo;
  const char* versionActual;
  const char* cargaDinamica;
  const char* versionDisponible;
  const char* descargar;
  const char* detener;
  const char* comprobarInicio;
  const char* modulos;
  const char* manual;
  const char* idioma;
  const char* catalogo;
};

// The controls of the About page (template 158) with the texts of a language.
constexpr std::array<kv::DialogItem, 20> ControlesAbout(const TextosAbout& t) {
  constexpr DWORD kBotonImagen = BS_MULTILINE | BS_LEFT;
  constexpr DWORD kListaDesplegable = CBS_DROPDOWNLIST | WS_VSCROLL;
  constexpr int kSinId = -1;
  // Controls the page shows only while they are needed.
  constexpr auto oculto = [](kv::DialogItem item) {
    item.style &= ~DWORD(WS_VISIBLE);
    return item;
  };
  return {
      kv::Control("", IDC_ABOUT_MARCO_BANNER, WC_STATIC, SS_BLACKFRAME, 7, 7, 565, 88),
      kv::Control("", IDC_ABOUT_BANNER, WC_STATIC, SS_BITMAP, 7, 7, 565, 88),
      kv::Icon("#110", kSinId, 14, 104),
      kv::LText(t.titulo, IDC_ABOUT_TITULO, 44, 104, 300, 10),
      kv::LText("Dravenics", IDC_ABOUT_FABRICANTE, 44, 117, 150, 10, SS_NOTIFY),
      kv::LText(t.versionActual, kSinId, 44, 140, 80, 10),
      kv::LText(t.cargaDinamica, IDC_ABOUT_VERSION_ACTUAL, 126, 140, 130, 10),
      kv::LText(t.versionDisponible, kSinId, 44, 154, 80, 10),
      kv::LText("-", IDC_ABOUT_VERSION_DISPONIBLE, 126, 154, 130, 10),
      kv::PushButton(t.descargar, IDC_ABOUT_DESCARGAR, 270, 134, 92, 30, kBotonImagen),
      oculto(kv::PushButton(t.detener, IDC_ABOUT_DETENER, 270, 134, 92, 30, kBotonImagen)),
      oculto(kv::Control("", IDC_ABOUT_PROGRESO, PROGRESS_CLASS, 0, 270, 170, 296, 10)),
      oculto(kv::CheckBox(t.comprobarInicio, IDC_ABOUT_COMPROBAR_INICIO, 44, 186, 300, 10)),
      kv::DefPushButton(t.modulos, IDC_ABOUT_MODULOS, 372, 134, 92, 30, kBotonImagen),
      kv::PushButton(t.manual, IDC_ABOUT_MANUAL, 474, 134, 92, 30, kBotonImagen),
      kv::LText(t.idioma, kSinId, 44, 206, 90, 10),
      kv::ComboBox(IDC_ABOUT_IDIOMA, 136, 204, 100, 80, kListaDesplegable),
      kv::LText(t.catalogo, kSinId, 44, 224, 90, 10),
      kv::ComboBox(IDC_ABOUT_CATALOGO, 136, 222, 100, 60, kListaDesplegable),
      oculto(kv::LText("", IDC_ABOUT_MARCA_ENLACES, 44, 248, 10, 10)),
  };
}

// The texts of the loaded-modules dialog's template (150), in its language.
struct TextosModulos {
  const char* lista;
  const char* guardar;
  const char* cerrar;
};

constexpr std::array<kv::DialogItem, 4> ControlesModulos(const TextosModulos& t) {
  constexpr int kSinId = -1;
  return {
      kv::LText(t.lista, kSinId, 7, 7, 400, 10),
      kv::Control("", IDC_MODULOS_LISTA, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 20,
                  493, 250, WS_EX_CLIENTEDGE),
      kv::PushButton(t.guardar, IDC_MODULOS_GUARDAR, 396, 277, 50, 14),
      kv::DefPushButton(t.cerrar, IDOK, 450, 277, 50, 14),
  };
}

constexpr kv::DialogTemplate DialogoModulos(const char* titulo, std::span<const kv::DialogItem> controles) {
  return {titulo, 0, 0, 507, 298, DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
          0, "MS Shell Dlg", 8, controles};
}

// What the link commands add to a web link string's id.
inline constexpr UINT kDesplazamientoEnlaces = 30689;

class CImageList;

namespace paginas {
kv::ToolBarTemplate BarraVista3D();
kv::ToolBarTemplate BarraListado();
kv::ToolBarTemplate BarraEnlaces();
// The pages' strings and templates, linked into the program module.
kv::ResourceSet Recursos();
}  // namespace paginas

// The 16-pixel pictures of a page's tool bar, from a strip of the program module.
void CargarImagenesBarra(CImageList& imagenes, const char* nombre);
