#pragma once
// Dialog and control ids of the schema dialogs and the link page.

namespace cad {

// The schema item dialog.
inline constexpr UINT IDD_ESQUEMA_ITEM = 208;
inline constexpr int IDC_ITEM_NOMBRE = 1239, IDC_ITEM_UNION = 1371, IDC_ITEM_NUDO = 1372, IDC_ITEM_SIMBOLO = 1083;
inline constexpr int IDC_ITEM_COLOR_LINEA = 1215, IDC_ITEM_COLOR_RELLENO = 1216, IDC_ITEM_ESTILO_LINEA = 1217;
inline constexpr int IDC_ITEM_ESTILO_RELLENO = 1218, IDC_ITEM_ATRIBUTOS = 1221;

// The schema data page: its tool bar (resource and strip 29) over the item tree in the area of the
// hidden mark, and the tree's pictures (strip 125: root, junction, node).
inline constexpr UINT IDD_TAB_ESQUEMA_DATOS = 240;
inline constexpr int IDC_ESQUEMA_ARBOL = 1333, IDC_ESQUEMA_AREA = 1341;
inline constexpr UINT IDR_BARRA_ESQUEMA = 29, IDB_ITEMS_ESQUEMA = 125;
inline constexpr UINT ID_ESQUEMA_ANADIR = 34101, ID_ESQUEMA_MODIFICAR = 34102, ID_ESQUEMA_ELIMINAR = 34103;
inline constexpr UINT ID_ESQUEMA_REINICIAR = 34104, ID_ESQUEMA_IMPORTAR = 34105, ID_ESQUEMA_EXPORTAR = 34106;

// The schema options page: the grid in the place of the hidden mark.
inline constexpr UINT IDD_TAB_ESQUEMA_OPCIONES = 241;
inline constexpr int IDC_ESQUEMA_REJILLA = 1335;

// The link page.
inline constexpr UINT IDD_TAB_VINCULO = 253;
inline constexpr int IDC_VINCULO_FICHERO = 1236, IDC_VINCULO_RELATIVO = 1237, IDC_VINCULO_SOMBREADOS = 1238;
inline constexpr int IDC_VINCULO_CAMINO = 1239, IDC_VINCULO_EXAMINAR = 1335;

}  // namespace cad
