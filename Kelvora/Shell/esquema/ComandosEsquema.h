#pragma once
// The schema page's resources and commands: tool bars 112 to 114, menus 121 and 122, accelerators
// 123 and the command strings, in the program module.
#include <span>

#include "Platform/Core/Module.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/ToolBar.h"

enum : UINT {
  IDR_BARRA_ESQUEMA = 112,
  IDR_BARRA_IMAGENES = 113,
  IDR_BARRA_DETALLE = 114,
  IDR_MENU_CONTEXTUAL = 121,
  IDR_MENU_DESPLEGABLES = 122,
  IDR_ACELERADORES = 123,
  IDS_REPETIR = 2447,

  ID_ZOOM_TODO = 32501,
  ID_ZOOM_VENTANA = 32502,
  ID_ZOOM_PREVIO = 32503,
  ID_ENCUADRE = 32504,
  ID_VISTA_IMPRESION = 32505,
  ID_CONFIGURACION_DETALLE = 32506,
  ID_VER_TOOLTIPS = 32507,
  ID_VER_REJILLA = 32508,
  ID_VER_PLANTILLA = 32509,
  ID_VER_AVISOS = 32510,
  ID_CALCULAR = 32541,
  ID_EDITAR = 32542,
  ID_ROTAR = 32543,
  ID_ELIMINAR = 32544,
  ID_ENLAZAR = 32590,
  ID_PLANTILLA_FONDO = 32591,
  ID_ELIMINAR_PLANTILLA = 32592,
  ID_CALIBRAR_PLANTILLA = 32593,
  ID_GIRAR_PLANTILLA = 32594,
  ID_AUMENTAR_BRILLO = 32595,
  ID_REDUCIR_BRILLO = 32596,
  ID_MOVER_PLANTILLA_DERECHA = 32597,
  ID_MOVER_PLANTILLA_IZQUIERDA = 32598,
  ID_MOVER_PLANTILLA_ARRIBA = 32599,
  ID_MOVER_PLANTILLA_ABAJO = 32600,
  ID_CUADRICULA_METRO = 32601,
  ID_CUADRICULA_MEDIO_METRO = 32602,
  ID_MEDIR_DISTANCIA = 32603,
  ID_MEDIR_AREA = 32604,
  ID_ROTULACION_REDUCIDA = 32605,
  ID_ROTULACION_COMPLETA = 32606,
  ID_CONFIGURAR_ROTULACION = 32607,
  ID_EXPORTAR_PDF = 32623,
  ID_EXPORTAR_MAPA_BITS = 32624,
  ID_COPIAR_PORTAPAPELES = 32625,
  ID_CONFIGURAR_ENTRAMADO = 33510,
  ID_CONFIGURAR_TABLA = 33511,
  ID_COMPRESOR = 34001,
  ID_TUBERIA = 34011,
  ID_TUBERIA_45 = 34012,
  ID_TUBO_FLEXIBLE = 34013,
  ID_UNIR_CON_TUBERIAS = 34024,
  ID_CAMBIO_NIVEL = 34031,
  ID_COMPONENTE = 34041,
  ID_ACCESORIO = 34061,
  ID_VALVULA = 34071,
  ID_APARATO = 34081,
  ID_BAJANTE = 34084,
  ID_VOLTEAR = 34102,
  ID_SIN_USO = 34105,
  ID_ETIQUETA = 34108,
  ID_PUNTERO = 34109,
  ID_INTERCAMBIO_BAJANTE = 34112,
  ID_GUARDAR = 57603,
  ID_COPIAR = 57634,
  ID_CORTAR = 57635,
  ID_PEGAR = 57637,
  ID_SELECCIONAR_TODO = 57642,
  ID_DESHACER = 57643,
  ID_REHACER = 57644,
};

// The sub-menus of menu 122 by position; the last four are the pipe menus of each grid and length.
enum : int {
  kMenuPlantilla = 0,
  kMenuTuberiaC05T4 = 9,
  kMenuTuberiaC05T6 = 10,
  kMenuTuberiaC1T4 = 11,
  kMenuTuberiaC1T6 = 12,
  kMenuHerramientas = 8,
};

namespace esquema {
const kv::ToolBarTemplate& BarraEsquema();
const kv::ToolBarTemplate& BarraDetalle();
// Every command with a picture, in the order of the picture strip.
std::span<const UINT> ComandosConImagen();
std::span<const ACCEL> Aceleradores();
// The page's strings and menus, which the program module holds.
kv::ResourceSet Recursos();
std::span<const kv::MenuEntry> Menus();
}  // namespace esquema
