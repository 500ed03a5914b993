#pragma once
// Dialog templates of the library and the ids of their controls.
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Module.h"

namespace cad {

extern const kv::DialogEntry kDialogs[];
extern const std::size_t kDialogCount;

// Options sheet.
inline constexpr UINT IDD_OPCIONES_COLORES = 223;
inline constexpr UINT IDD_OPCIONES_NAVEGACION = 224;
inline constexpr UINT IDD_OPCIONES_REFERENCIAS = 225;
inline constexpr UINT IDD_OPCIONES_SELECCION = 226;

inline constexpr int IDC_RUEDA_IZQUIERDA = 1350, IDC_RUEDA_DERECHA = 1351;
inline constexpr int IDC_RUEDA_ALEJAR_ARRIBA = 1360, IDC_RUEDA_ACERCAR_ABAJO = 1361;
inline constexpr int IDC_RUEDA_ACERCAR_ARRIBA = 1362, IDC_RUEDA_ALEJAR_ABAJO = 1363;
inline constexpr int IDC_RUEDA_DIBUJO = 1364;

// Fixed snap radios in the order of the kinds 900 (none) to 909 (tangent).
inline constexpr int kRadiosReferenciaFija[10] = {1056, 903, 904, 1061, 1063, 1373, 907, 1065, 910, 911};
// Automatic snap check boxes for the bits 0x1 to 0x100.
inline constexpr int kChecksReferenciaAutomatica[9] = {901, 902, 1058, 1059, 1371, 906, 1060, 908, 909};
inline constexpr int IDC_MARCAR_TODO = 1335, IDC_DESMARCAR_TODO = 1336;
inline constexpr int IDC_SOLO_CAPAS_CALCULO = 1207;
inline constexpr int IDC_DISTANCIA_ENGANCHE = 1206, IDC_SPIN_DISTANCIA = 1220;
inline constexpr int IDC_RELACIONES_GEOMETRICAS = 1236;

inline constexpr int IDC_CURSOR_NORMAL = 1371, IDC_CURSOR_MEDIO = 1372, IDC_CURSOR_GRANDE = 1373;

inline constexpr int IDC_MARCO_COLORES = 1345;

// Drawing grid.
inline constexpr UINT IDD_ENTRAMADO = 207;
// The regular polygon's number of sides.
inline constexpr UINT IDD_POLIGONO_REGULAR = 229;
inline constexpr int IDC_NUMERO_LADOS = 1077, IDC_SPIN_LADOS = 1214;
inline constexpr int IDC_ORIGEN_X_ENTRAMADO = 1078, IDC_ORIGEN_Y_ENTRAMADO = 1079;
inline constexpr int IDC_PASO_U_ENTRAMADO = 1016, IDC_PASO_V_ENTRAMADO = 1017;
inline constexpr int IDC_ANGULO_ENTRAMADO = 1082, IDC_ETIQUETA_ANGULO_ENTRAMADO = 1273;
inline constexpr int IDC_VISUALIZAR_ENTRAMADO = 1080, IDC_IMANTAR_ENTRAMADO = 1081, IDC_DIBUJO_ENTRAMADO = 1083;

// Print area.
inline constexpr UINT IDD_OPCIONES_IMPRESION = 222;
inline constexpr int IDC_AREA_EXTENSION = 1007, IDC_AREA_VISTA = 1008, IDC_AREA_TODO = 1009, IDC_AREA_VENTANA = 1010;
inline constexpr int IDC_AREA_SELECCION = 1100;
inline constexpr int IDC_AREA_IZQUIERDA = 1018, IDC_AREA_SUPERIOR = 1019, IDC_AREA_DERECHA = 1020;
inline constexpr int IDC_AREA_INFERIOR = 1021;
inline constexpr int IDC_ETIQUETA_IZQUIERDA = 1027, IDC_ETIQUETA_SUPERIOR = 1028, IDC_ETIQUETA_DERECHA = 1029;
inline constexpr int IDC_ETIQUETA_INFERIOR = 1030;
inline constexpr int IDC_AJUSTAR_PAPEL = 1011, IDC_ESCALAR = 1012;
inline constexpr int IDC_ESCALA_PAPEL = 1041, IDC_ESCALA_REAL = 1045, IDC_ETIQUETA_ESCALA = 1043;
inline constexpr int IDC_UNIDADES_REALES = 1024, IDC_METROS_REALES = 1026;
inline constexpr int IDC_ETIQUETA_UNIDADES_REALES = 1038, IDC_ETIQUETA_METROS_REALES = 1040;
inline constexpr int IDC_UNIDADES_PAPEL = 1022, IDC_MILIMETROS_PAPEL = 1023;
inline constexpr int IDC_ETIQUETA_UNIDADES_PAPEL = 1032, IDC_ETIQUETA_MILIMETROS_PAPEL = 1034;
inline constexpr int IDC_CENTRAR = 1108, IDC_ORIGEN = 1107;
inline constexpr int IDC_ORIGEN_X = 1078, IDC_ORIGEN_Y = 1079, IDC_ETIQUETA_ORIGEN_X = 1104, IDC_ETIQUETA_ORIGEN_Y = 1105;
inline constexpr int IDC_CAPA_MARCO = 1109;
inline constexpr int IDC_MARCO_UNIDADES = 1036, IDC_MARCO_MILIMETROS = 1049;
inline constexpr int IDC_TEXTO_PAPEL = 1102;
// "&Designar >>" of the print area and grid dialogs: the dialog gives way to a tool on the drawing.
inline constexpr int IDC_DESIGNAR = 1025;
inline constexpr int IDC_VISTA_PREVIA = 1106, IDC_PLUMILLAS = 1110, IDC_IMPRESORA = 1111;

// Print pens.
inline constexpr UINT IDD_PLUMILLA_ESPESOR = 227;
inline constexpr UINT IDD_PLUMILLAS = 228;
inline constexpr int IDC_LISTA_PLUMILLAS = 492;
inline constexpr int IDC_VISTA_IMPRESION = 1236;
inline constexpr int IDC_LONGITUD_TRAZO = 1197, IDC_ETIQUETA_TRAZO = 1198;
inline constexpr int IDC_ESPESOR = 1211, IDC_ETIQUETA_ESPESOR = 1212, IDC_SPIN_ESPESOR = 1213;
inline constexpr int IDC_COLOR_IMPRESION = 1215;
// The inherited values of the style and colour buttons' menus.
inline constexpr UINT ID_POR_CAPA = 40055, ID_POR_BLOQUE = 40056;
inline constexpr UINT ID_ESPESOR_Y_COLOR = 40057;

// Layer manager and the draw properties of its layers.
inline constexpr UINT IDD_PROPIEDADES_CAPAS = 219;
inline constexpr UINT IDD_GESTION_CAPAS = 221;
inline constexpr int IDC_LISTA_CAPAS = 492;
inline constexpr int IDC_COLOR_PLUMA = 1215, IDC_COLOR_RELLENO = 1216;
inline constexpr int IDC_ESTILO_PLUMA = 1217, IDC_ESTILO_RELLENO = 1218;

// Text format: face, height in units, millimetres and colour of the small, medium and large texts.
inline constexpr UINT IDD_FORMATO = 204;
inline constexpr int IDC_FUENTE_PEQUENOS = 1251, IDC_FUENTE_MEDIANOS = 1253, IDC_FUENTE_GRANDES = 1255;
inline constexpr int IDC_COLOR_PEQUENOS = 1252, IDC_COLOR_MEDIANOS = 1254, IDC_COLOR_GRANDES = 1256;
inline constexpr int IDC_ALTURA_PEQUENOS = 2054, IDC_ALTURA_MEDIANOS = 2055, IDC_ALTURA_GRANDES = 2056;
inline constexpr int IDC_MM_PEQUENOS = 1259, IDC_MM_MEDIANOS = 1262, IDC_MM_GRANDES = 1263;
inline constexpr int IDC_ESCALA_FORMATO = 1013;

// Select by filter: the type tree, the layer list, the property filters and the two options.
inline constexpr UINT IDD_SELECCIONAR_TODO = 231;
inline constexpr int IDC_ARBOL_TIPOS = 1277, IDC_LISTA_CAPAS_FILTRO = 1071;
inline constexpr int IDC_HUECO_BARRA_TIPOS = 780, IDC_HUECO_BARRA_CAPAS = 781;
inline constexpr int IDC_FILTRO_COLOR_PLUMA = 1236, IDC_FILTRO_ESTILO_PLUMA = 1237;
inline constexpr int IDC_FILTRO_COLOR_RELLENO = 1238, IDC_FILTRO_ESTILO_RELLENO = 1239;
inline constexpr int IDC_FILTRAR_SELECCION = 1279, IDC_ZOOM_SELECCION = 1278;

// Drawing clean-up: the status text, the rows found, the progress and the four commands.
inline constexpr UINT IDD_LIMPIAR_DIBUJO = 202;
inline constexpr int IDC_ESTADO_LIMPIEZA = 1005, IDC_LISTA_LIMPIEZA = 1221;
inline constexpr int IDC_PORCENTAJE_LIMPIEZA = 1004, IDC_PROGRESO_LIMPIEZA = 1002;
inline constexpr int IDC_INICIAR_BUSQUEDA = 2660, IDC_DETENER_BUSQUEDA = 2661;
inline constexpr int IDC_ELIMINAR_ENCONTRADOS = 2662, IDC_SELECCIONAR_ENCONTRADOS = 2663;

// Entity property sheet and its pages.
inline constexpr UINT IDD_TAB_ENTIDAD_GENERAL = 238;
inline constexpr UINT IDD_TAB_ENTIDAD_HIPERVINCULO = 239;
inline constexpr UINT IDD_TAB_SOMBREADO = 246;
inline constexpr UINT IDD_TAB_TEXTO = 250;
inline constexpr int IDC_CAPA_ENTIDADES = 1072;
inline constexpr int IDC_ARBOL_ENTIDADES = 635, IDC_EXPORTAR_ENTIDADES = 1335;
inline constexpr int IDC_ASIGNAR_HIPERVINCULO = 1236, IDC_HIPERVINCULO = 1260;
inline constexpr int IDC_TEXTO_DADO = 1338, IDC_TEXTO = 608, IDC_FUENTE_DADA = 1340, IDC_FUENTE = 1000;
inline constexpr int IDC_ALTURA_DADA = 1339, IDC_ALTURA = 1110;
inline constexpr int IDC_ALTURA_TOTAL = 1371, IDC_ALTURA_MAYUSCULAS = 1372;
inline constexpr int IDC_DIBUJO_ALTURA_TOTAL = 1373, IDC_DIBUJO_ALTURA_MAYUSCULAS = 1374;
inline constexpr int IDC_JUSTIFICACION = 1242;
inline constexpr int IDC_NEGRITA = 1064, IDC_CURSIVA = 1066, IDC_SUBRAYADO = 1068, IDC_TACHADO = 1111;
inline constexpr int IDC_POR_DEFECTO = 1417;
inline constexpr int IDC_LISTA_PATRONES = 1221;
inline constexpr int IDC_ANGULO_DADO = 1336, IDC_ANGULO_PATRON = 1014;
inline constexpr int IDC_ESCALA_DADA = 1337, IDC_ESCALA_PATRON = 1013;

// Dimension styles: the management dialog, the five pages of a style's sheet, and the elevation
// dialog.
inline constexpr UINT IDD_TABLA_ESTILOS_ACOTACION = 209;
inline constexpr int IDC_LISTA_ESTILOS = 492;
// Its commands: tool bar and accelerators 32, popup 10 of menu 37; tips are their strings.
inline constexpr UINT ID_ESTILO_NUEVO = 32931, ID_ESTILO_DUPLICAR = 32932, ID_ESTILO_ELIMINAR = 32933;
inline constexpr UINT ID_ESTILO_NOMBRE = 32934, ID_ESTILO_MODIFICAR = 32935, ID_ESTILO_ACTUAL = 32936;
inline constexpr UINT IDD_TAB_ESTILO_GENERAL = 242, IDD_TAB_EXTREMOS_COTA = 243, IDD_TAB_TEXTO_COTA = 252;
inline constexpr UINT IDD_TAB_LINEA_COTA = 248, IDD_TAB_LINEA_REFERENCIA = 249;
inline constexpr int IDC_NOMBRE_ESTILO = 1239;
inline constexpr int IDC_EXTREMO1 = 1242, IDC_EXTREMO2 = 1243, IDC_TAMANO_EXTREMO = 1239, IDC_ANGULO_EXTREMO = 1014;
inline constexpr int IDC_SUPRIMIR_TEXTO = 1236, IDC_FONDO_RELLENO = 1237, IDC_ALTURA_TEXTO_COTA = 1110;
inline constexpr int IDC_COLOR_TEXTO_COTA = 1215, IDC_DECIMALES = 1239, IDC_SPIN_DECIMALES = 1248;
inline constexpr int IDC_MULTIPLICADOR = 1240, IDC_SUFIJO = 1243, IDC_POSICION_TEXTO = 1242;
inline constexpr int IDC_MUESTRA_FUENTE = 1001;
inline constexpr int IDC_SUPRIMIR_PRIMERA = 1236, IDC_SUPRIMIR_SEGUNDA = 1237;
inline constexpr int IDC_COLOR_LINEA_COTA = 1238, IDC_COLOR_REFERENCIA = 1241;
inline constexpr int IDC_EXTENSION = 1239, IDC_DESFASE_ORIGEN = 1240;
inline constexpr UINT IDD_FORZAR_COTA = 256;
inline constexpr int IDC_TODAS_ENTIDADES = 1371, IDC_ENTIDADES_CAPA = 1372, IDC_ENTIDADES_SELECCIONADAS = 1373;
inline constexpr int IDC_CAPA_COTA = 1242, IDC_COTA_MAYOR = 1239, IDC_COTA_MENOR = 1014, IDC_NUEVA_COTA = 1240;

// The tools' coordinate entry and angle dialogs (CDlgIntCoor, CAngleDialog).
inline constexpr UINT IDD_INTRODUCIR_COORDENADAS = 218, IDD_ANGULO = 201;

// Property bar: the tab strip, the two toolbar rows' places, the layer and hyperlink lists, the
// labels and the draw-property buttons.
inline constexpr UINT IDD_BARRA_PROPIEDADES = 206;
// The tool panel's pages: commands (group list over the commands), properties (title list over the
// grid's place, a hidden frame) and information (the tree).
inline constexpr UINT IDD_PANEL_COMANDOS = 213, IDD_PANEL_INFORMACION = 214, IDD_PANEL_PROPIEDADES = 216;
inline constexpr int IDC_PANEL_ARBOL = 1333, IDC_PANEL_GRUPOS = 1334, IDC_PANEL_MARCO = 1335, IDC_PANEL_LISTA = 1336;
inline constexpr int IDC_BARRA_PESTANAS = 1267, IDC_BARRA_FILA1 = 1268, IDC_BARRA_FILA2 = 1269;
inline constexpr int IDC_BARRA_CAPAS = 1072, IDC_BARRA_HIPERVINCULOS = 1073;
inline constexpr int IDC_BARRA_ROTULO_TRAZO = 1225, IDC_BARRA_ROTULO_RELLENO = 1265;
inline constexpr int IDC_BARRA_COLOR_TRAZO = 1215, IDC_BARRA_COLOR_RELLENO = 1216;
inline constexpr int IDC_BARRA_ESTILO_TRAZO = 1217, IDC_BARRA_ESTILO_RELLENO = 1218;
inline constexpr int IDC_RECTANGULARES = 1037, IDC_POLARES = 1039, IDC_RELATIVAS = 1042;
inline constexpr int IDC_COORDENADA_X = 1046, IDC_COORDENADA_Y = 1048, IDC_COORDENADA_Z = 1044;
inline constexpr int IDC_ETIQUETA_X = 1050, IDC_ETIQUETA_Y = 1052, IDC_ETIQUETA_Z = 1053;
inline constexpr int IDC_ANGULO = 1000;

// The dimension and leader page, the image page and the multiline text page of the entity sheet.
inline constexpr UINT IDD_TAB_COTA = 237;
inline constexpr int IDC_TEXTO_COTA_DADO = 1236, IDC_ESTILO_COTA = 1245;
inline constexpr UINT IDD_TAB_IMAGEN = 247;
inline constexpr int IDC_X_DADA = 1236, IDC_X = 1015, IDC_Y_DADA = 1237, IDC_Y = 1202;
inline constexpr int IDC_ANCHO_DADO = 1238, IDC_ANCHO_UNIDADES = 1371, IDC_ANCHO = 1014;
inline constexpr int IDC_ANCHO_RESOLUCION = 1372, IDC_RESOLUCION_X = 1016;
inline constexpr int IDC_ALTO_DADO = 1239, IDC_ALTO_UNIDADES = 1373, IDC_ALTO = 1201;
inline constexpr int IDC_ALTO_RESOLUCION = 1374, IDC_RESOLUCION_Y = 1203;
inline constexpr int IDC_DIBUJAR_TRANSPARENTE = 1240, IDC_SUAVIZAR = 1241;
inline constexpr UINT IDD_TAB_MTEXTO = 251;
inline constexpr int IDC_JUSTIFICACION_VERTICAL = 1243;

// The warning after a load that some linked files could not be found.
inline constexpr UINT IDD_AVISO_VINCULOS = 255;
inline constexpr int IDC_ARBOL_VINCULOS = 1082, IDC_ICONO_AVISO = 644, IDC_TEXTO_AVISO = 1348;

// The symbol dialogs: the new symbol, the library to insert from, the manager, the properties.
inline constexpr UINT IDD_NUEVO_SIMBOLO = 233, IDD_LIBRERIA_SIMBOLOS = 234, IDD_GESTION_SIMBOLOS = 235,
                      IDD_PROPIEDADES_SIMBOLO = 236;
inline constexpr int IDC_NOMBRE_SIMBOLO = 1093, IDC_CATEGORIA_SIMBOLO = 1069, IDC_ETIQUETA_CATEGORIA_NUEVO = 1070;
inline constexpr int IDC_ETIQUETA_CATEGORIA = 1325, IDC_CATEGORIAS = 1309, IDC_LISTA_SIMBOLOS = 1221;
inline constexpr int IDC_ETIQUETA_ESCALA_SIMBOLO = 1326, IDC_ESCALA_SIMBOLO = 1013;
inline constexpr int IDC_ETIQUETA_CAPA_SIMBOLO = 1073, IDC_CAPA_SIMBOLO = 1310;
inline constexpr int IDC_DATOS_ADJUNTOS = 608, IDC_VISTA_SIMBOLO = 1083, IDC_INFORMACION_SIMBOLO = 1082;
inline constexpr int IDC_ARBOL_SIMBOLOS = 1091;

}  // namespace cad
