#pragma once
// Dialog and control ids of the schema dialogs and the link page.

namespace cad {

// The schema item dialog.
inline constexpr UINT IDD_ESQUEMA_ITEM = 208;
inline constexpr int IDC_ITEM_NOMBRE = 1239, IDC_ITEM_UNION = 1371, IDC_ITEM_NUDO = 1372, IDC_ITEM_SIMBOLO = 1083;
inline constexpr int IDC_ITEM_COLOR_LINEA = 1215, IDC_ITEM_COLOR_RELLENO = 1216, IDC_ITEM_ESTILO_LINEA = 1217;
inline constexpr int IDC_ITEM_ESTILO_RELLENO = 1218, IDC_ITEM_ATRIBUTOS = 1221;

// The link page.
inline constexpr UINT IDD_TAB_VINCULO = 253;
inline constexpr int IDC_VINCULO_FICHERO = 1236, IDC_VINCULO_RELATIVO = 1237, IDC_VINCULO_SOMBREADOS = 1238;
inline constexpr int IDC_VINCULO_CAMINO = 1239, IDC_VINCULO_EXAMINAR = 1335;

}  // namespace cad
