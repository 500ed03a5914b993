/*
 * Supplies the network's Spanish wording as one table that pairs identifiers with text: labels,
 * questions, names of element classes and network types, measurement results, and the ERROR and
 * AVISO messages. The table has internal linkage, so other code reaches it through RecursosRed,
 * which hands it over in a kv::ResourceSet. Nothing is looked up or formatted here. Placeholders
 * stay in the texts, and the code that fetches a string has to supply arguments that agree with
 * them in number, order and type.
 */
#include "Kelvora/Network/res/Cadenas.h"

namespace {

// Entries written as a base plus an offset form runs: IDS_TIPO_RED + 2 gives "Red de distribución
// a tomas", so reordering a run changes what each offset means. The order of %s matters too: AVISO
// 01 takes the diameter and then the element, while AVISO 05 takes the element first. In printf
// formatting %% prints one percent sign, so AVISO 22 can read "(12% > 10%)". ERROR 22 and AVISO 22
// share a number, so only word and number together identify a message. Adjacent literals join with
// nothing between them, hence the space that ends a split line.
constexpr kv::StringEntry kCadenas[] = {
    {IDS_ESQUEMA_INSTALACION, "Esquema de instalación"},
    {IDS_GUARDAR_CAMBIOS, "¿Desea guardar los cambios realizados en el archivo actual?."},
    {IDS_TIPO_INCORRECTO, "Tipo incorrecto de entidad"},
    {IDS_NO_SE_PUEDE_ABRIR, "No se puede abrir el archivo <%1>"},
    {IDS_DISTANCIA_MEDIDA, "Distancia = %1\nAngulo = %2°"},
    {IDS_AREA_MEDIDA, "Área = %1\nPerímetro = %2"},
    {IDS_NO_SE_PUDO_ABRIR, "No se pudo abrir el archivo %s :\r\n%s"},
    {IDS_RESULTADO_CAUDAL, "Caudal: %s"},
    {IDS_RESULTADO_PERDIDA, "Pérdida de carga: %s"},
    {IDS_RESULTADO_MODELO, "Modelo: %s"},
    {IDS_TIPO_RED, "Red de distribución principal"},
    {IDS_TIPO_RED + 1, "Red de distribución principal en anillo"},
    {IDS_TIPO_RED + 2, "Red de distribución a tomas"},
    {IDS_TIPO_RED + 3, "Red indeterminada"},
    {IDS_ELEMENTOS_TIPO, "%d Elementos tipo «%s»"},
    {5001, "No catalogados"},
    {5002, "Compresor"},
    {5003, "Conducto"},
    {5004, "Montante"},
    {5005, "Accesorio"},
    {5006, "Componente"},
    {5007, "Válvula"},
    {5008, "Aparato"},
    {5009, "Mensaje"},
    {IDS_CLASE_DEPOSITO, "Depósito"},
    {IDS_CLASE_FILTRO, "Filtro"},
    {IDS_CLASE_PURGADOR, "Purgador"},
    {IDS_CLASE_SECADOR, "Secador"},
    {IDS_CLASE_REFRIGERADOR, "Refrigerador"},
    {IDS_CLASE_LUBRICADOR, "Lubricador"},
    {IDS_CLASE_MEDIDOR_CAUDAL, "Medidor de caudal"},
    {IDS_CLASE_MEDIDOR_TEMPERATURA, "Medidor de temperatura"},
    {IDS_CLASE_MEDIDOR_PRESION, "Medidor de presión"},
    {IDS_CATEGORIA_SELECCION, "Compresor"},
    {IDS_CATEGORIA_SELECCION + 1, "Tubo flexible"},
    {IDS_CATEGORIA_SELECCION + 2, "Tuberia"},
    {IDS_CATEGORIA_SELECCION + 3, "Bajante"},
    {IDS_CATEGORIA_SELECCION + 4, "Cambio de nivel"},
    {IDS_CATEGORIA_SELECCION + 5, "Depósito"},
    {IDS_CATEGORIA_SELECCION + 6, "Secador"},
    {IDS_CATEGORIA_SELECCION + 7, "Componente"},
    {IDS_CATEGORIA_SELECCION + 8, "Válvula de corte"},
    {IDS_CATEGORIA_SELECCION + 9, "Válvula reguladora de presión"},
    {IDS_CATEGORIA_SELECCION + 10, "Aparato"},
    {IDS_CATEGORIA_SELECCION + 11, "Accesorio"},
    {IDS_ERROR, "ERROR"},
    {IDS_AVISO, "AVISO"},
    {IDS_ERROR_CONEXIONES_LIBRES, "ERROR 15: El elementos <%s> no está correctamente instalado, tiene conexiones libres.\r\n"},
    {IDS_ERROR_CONEXION_NO_VALIDA,
     "ERROR 21: El elemento <%s> presenta una conexión no válida.\r\n"
     "No se dispone de un accesorio válido para conectar más de tres elementos en un mismo punto. \r\n"},
    {IDS_ERROR_TIPO_RED_AGUAS_ARRIBA,
     "ERROR 05: La tubería %s que tiene caracter de %s, no puede estar conecta aguas abajo a tramos con caracter de "
     "%s"},
    {IDS_ERROR_TOMAS_EN_BUCLE,
     "ERROR 07: La tubería %s que tiene caracter de Red de distribuión a tomas, no puede formar parte de un bucle."},
    {IDS_ERROR_TAMANO_FORZADO,
     "ERROR 13: El tamaño de tuberia forzado %s, no existe en la base de datos. Indique un modelo válido.\r\n"},
    {IDS_AVISO_SIN_TAMANO_FLEXIBLE, "AVISO 01: No es posible obtener un tamaño válido (Di=%s) para el tubo flexible <%s>.\r\n"},
    {IDS_AVISO_FORZADO_DIV,
     "AVISO 05: El tamaño de la tuberia <%s> está forzado a %s, valor inferior al diámetro mínimo obtenido por velocidad "
     "máxima DiV=%s.\r\n"},
    {IDS_AVISO_FORZADO_DJUNI,
     "AVISO 06: El tamaño de la tuberia <%s> está forzado a %s, valor inferior al diámetro mínimo obtenido por pérdida "
     "unitaria DJuni=%s.\r\n"},
    {IDS_AVISO_FORZADO_DHOM,
     "AVISO 07: El tamaño de la tuberia <%s> está forzado a %s, valor inferior al diámetro mínimo obtenido por "
     "homogenización DHom=%s.\r\n"},
    {IDS_AVISO_FORZADO_DMIN,
     "AVISO 08: El tamaño de la tuberia <%s> está forzado a %s, valor inferior al diámetro mínimo establecido "
     "Dmin=%s.\r\n"},
    {IDS_AVISO_SIN_TAMANO_TUBERIA, "AVISO 14: No es posible obtener un tamaño válido (Di=%s) para la tubería <%s>.\r\n"},
    {IDS_ERROR_CAUDAL_NO_VALIDO, "ERROR 22: El elemento <%s> no se tiene un caudal válido para poder ser dimensionado.\r\n"},
    {IDS_ERROR_SERIE_FLEXIBLES,
     "ERROR 27: Tramos con varios tubos flexibles interconectados formando uno de mayor longitud, han de pertenecer "
     "obligatoriamente a la misma serie de productos.\r\n"},
    {IDS_ERROR_PRESION_ABSOLUTA,
     "ERROR 45: La presión absoluta en el tramo <%s> no es positiva: las pérdidas aguas arriba superan la presión "
     "de suministro.\r\n"},
    {IDS_AVISO_TRAMOS_SOLAPADOS, "AVISO 02: Los tramos <%s> y <%s> se encuentran solapados.\r\n"},
    {IDS_AVISO_TRAMOS_NO_CONECTADOS, "AVISO 17: Los tramos <%s> y <%s> no están conectados.\r\n"},
    {IDS_AVISO_PRESION_RECEPTOR,
     "AVISO 03: La presión de trabajo del receptor <%s> no es válida. Edite sus propiedades para asignar un valor "
     "válido.\r\n"},
    {IDS_AVISO_PRESION_MAXIMA, "AVISO 11: La presión de %s en <%s> es superior a su presión máxima de trabajo %s.\r\n"},
    {IDS_AVISO_PRESION_MINIMA, "AVISO 12: La presión de %s en <%s> es inferior a su presión mínima de trabajo %s.\r\n"},
    {IDS_AVISO_SECADOR, "AVISO 13: El secador <%s> modelo %s, tiene un caudal de secado de %s, insuficiente para %s.\r\n"},
    {IDS_AVISO_ADAPTADOR,
     "AVISO 16: No se ha encontrado un adaptador con unas dimensiones válidas para conectar correctamente el accesorio "
     "<%s> con una tubería de %s.\r\n"},
    {IDS_AVISO_REGULACION_NULA,
     "AVISO 18: La válvula <%s> tiene una presión de regulación nula. Revise el valor de la presión de regulación.\r\n"},
    {IDS_AVISO_VALVULA_INVERTIDA,
     "AVISO 19: La válvula <%s> en posición invertida. Presión de salida superior a la de entrada (%s > %s). Revise el "
     "valor de la presión de regulación.\r\n"},
    {IDS_AVISO_PERDIDA_MAXIMA,
     "AVISO 22: El elemento <%s>, se supera la pérdida de presión máxima permitida (%s%% > %s%%).\r\n"},
};

}  // namespace

// Wraps the table in a new resource set at each call and value-initialises the set's second member
// with {}, so this function contributes strings and nothing else. The array's length is deduced
// from its entries, so a new string needs no count updated here. Because the table is constexpr at
// namespace scope, it is constant-initialised and lasts for the whole program, which makes the
// call usable even while other static objects are being constructed. The English side is split
// differently: eng::CadenasRed and eng::DialogosRed each return one span.
kv::ResourceSet RecursosRed() { return kv::ResourceSet{kCadenas, {}}; }
