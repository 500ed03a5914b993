/*
 * Gives the chart dialogs' code and their templates one set of numbers to meet on: a template
 * places a control under an id, and the dialog's code finds it by the same id. Control ids have to
 * be unique within one dialog, not across dialogs, so values recur; 1236 is the gradient box on
 * the options page and the spline box in the series editor. Before adding a control, check the ids
 * of its own dialog.
 */
#pragma once
// Dialog, control and command ids of the chart pages and the series and categories editors.
#include "Platform/Ui/DialogTemplate.h"

namespace cad {

// A template does not contain its IDD number, so the pairing of the two has to be kept by whoever
// registers or opens the dialog.
extern const kv::DialogTemplate kTplGraficaDatos, kTplGraficaOpciones, kTplGraficaSerie, kTplGraficaCategorias;

// The chart data page and its tool bar.
inline constexpr UINT IDD_TAB_GRAFICA_DATOS = 244;
inline constexpr int IDC_GRAFICA_MARCO_BARRA = 1341, IDC_GRAFICA_SERIES = 1221, IDC_GRAFICA_TAMANO_PUNTOS = 1239;
inline constexpr UINT IDR_BARRA_GRAFICA = 30;
// Command ids sit well above the 1000 to 1399 range of the control ids, so a WM_COMMAND from the
// tool bar cannot be taken for one from a control.
inline constexpr UINT ID_GRAFICA_VALORES_XY = 34120, ID_GRAFICA_VALORES_CATEGORIAS = 34121,
                      ID_GRAFICA_CATEGORIAS = 34122, ID_GRAFICA_LINEAS = 34123, ID_GRAFICA_BARRAS = 34124,
                      ID_GRAFICA_ANADIR_SERIE = 34125, ID_GRAFICA_ELIMINAR_SERIE = 34126,
                      ID_GRAFICA_MODIFICAR_SERIE = 34127, ID_GRAFICA_VER_PUNTOS = 34128;

// The chart options page.
inline constexpr UINT IDD_TAB_GRAFICA_OPCIONES = 245;
inline constexpr int IDC_GRAFICA_DEGRADADO = 1236;
inline constexpr int IDC_GRAFICA_MOSTRAR_TITULO = 1300, IDC_GRAFICA_MOSTRAR_TITULO_X = 1301,
                     IDC_GRAFICA_MOSTRAR_TITULO_Y = 1302;
// The three titles are not consecutive (1303, 1304, 1241), so the Y box cannot be reached by
// adding to the X id.
inline constexpr int IDC_GRAFICA_TITULO = 1303, IDC_GRAFICA_TITULO_X = 1304, IDC_GRAFICA_TITULO_Y = 1241;
inline constexpr int IDC_GRAFICA_FORMATO_TITULO = 1305, IDC_GRAFICA_FORMATO_TITULO_X = 1306,
                     IDC_GRAFICA_FORMATO_TITULO_Y = 1307;
// Not neighbours, and the first is the larger: a range call such as CheckRadioButton from 1063 to
// 1320 would also cover other controls, among them the legend buttons.
inline constexpr int IDC_GRAFICA_POR_PASO = 1320, IDC_GRAFICA_POR_NUMERO = 1063;
inline constexpr int IDC_GRAFICA_PASO_X = 1016, IDC_GRAFICA_PASO_Y = 1017;
inline constexpr int IDC_GRAFICA_DIVISIONES_X = 1018, IDC_GRAFICA_DIVISIONES_Y = 1019;
inline constexpr int IDC_GRAFICA_ETIQUETAS_X = 1327, IDC_GRAFICA_ETIQUETAS_Y = 1328,
                     IDC_GRAFICA_FORMATO_ETIQUETAS = 1322;
inline constexpr int IDC_GRAFICA_ESCALA_X = 1242, IDC_GRAFICA_ESCALA_Y = 1243;
inline constexpr int IDC_GRAFICA_PARAMETRO_X = 1020, IDC_GRAFICA_PARAMETRO_Y = 1021;
// X is the higher of the two here; adding one to it gives 1320, the step-size radio button.
inline constexpr int IDC_GRAFICA_PROLONGAR_X = 1319, IDC_GRAFICA_PROLONGAR_Y = 1318;
inline constexpr int IDC_GRAFICA_COLOR_DIVISIONES_X = 1216, IDC_GRAFICA_ESTILO_DIVISIONES_X = 1218,
                     IDC_GRAFICA_COLOR_DIVISIONES_Y = 1343, IDC_GRAFICA_ESTILO_DIVISIONES_Y = 1344;
// The four legend positions must stay consecutive: the template writes the middle two as
// IDC_GRAFICA_LEYENDA_ARRIBA + 1 and + 2, and 1287 is + 3.
inline constexpr int IDC_GRAFICA_MOSTRAR_LEYENDA = 1283, IDC_GRAFICA_LEYENDA_ARRIBA = 1284,
                     IDC_GRAFICA_LEYENDA_DERECHA = 1287, IDC_GRAFICA_FORMATO_LEYENDA = 1323;

// The series editor.
inline constexpr UINT IDD_GRAFICA_SERIE = 212;
inline constexpr int IDC_SERIE_NOMBRE = 1297, IDC_SERIE_TITULO = 1288;
// The same four numbers as the matching controls of the schema item dialog.
inline constexpr int IDC_SERIE_COLOR_LINEA = 1215, IDC_SERIE_ESTILO_LINEA = 1217, IDC_SERIE_COLOR_RELLENO = 1216,
                     IDC_SERIE_ESTILO_RELLENO = 1218;
inline constexpr int IDC_SERIE_SPLINE = 1236, IDC_SERIE_RELLENAR = 1237, IDC_SERIE_PUNTO = 1316;
inline constexpr int IDC_SERIE_VALORES = 1293, IDC_SERIE_ANADIR = 1294, IDC_SERIE_BORRAR = 1296;

// The categories editor.
inline constexpr UINT IDD_GRAFICA_CATEGORIAS = 211;
inline constexpr int IDC_CATEGORIAS_LISTA = 1310, IDC_CATEGORIAS_ANADIR = 1311, IDC_CATEGORIAS_BORRAR = 1313;
// The two axis buttons are consecutive, so they can be handled as a range.
inline constexpr int IDC_CATEGORIAS_EJE_X = 1314, IDC_CATEGORIAS_EJE_Y = 1315, IDC_CATEGORIAS_GRUPO = 1328;

// Bitmaps: the twelve marker styles (16 x 16, black the mask) and the text format button.
inline constexpr UINT IDB_MARCADORES_GRAFICA = 128, IDB_FORMATO_TEXTO = 163;

}  // namespace cad
