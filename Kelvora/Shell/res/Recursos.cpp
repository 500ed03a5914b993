/*
 * Builds the shell's string and dialog tables as compile-time constants and joins them with the
 * sets of four other parts in the program's one module. ModuloPrograma constructs that module on
 * its first call from the first set of RecursosPrograma, then links the other four in array order
 * and registers the schema's menus under the module's name. Later calls return the same object
 * without linking again.
 */
#include "Kelvora/Shell/res/Recursos.h"

#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "Kelvora/Shell/esquema/ComandosEsquema.h"
#include "Kelvora/Shell/paginas/RecursosPaginas.h"
#include "Kelvora/Shell/res/DialogoVideo.h"
#include "Kelvora/Shell/res/PaginaCatalogo.h"
#include "Kelvora/Shell/res/PaginaGeneral.h"
#include "Kelvora/Shell/res/Paginas.h"
#include "Platform/Ui/AnimateCtrl.h"

namespace {

// A text with marks must keep them in number, order and type when it is reworded:
// IDS_PETICION_FALLIDA_CODIGO takes a string and then an integer, while IDS_NO_CARGA_CONTROL uses
// a numbered %1. The catalogue tool bar's entries hold a long text, a line break and a short text.
// Some tests compare these texts word for word.
constexpr kv::StringEntry kCadenas[] = {
    {IDS_OSTRELADOC, "OstrelaDocMng"},
    {IDS_OSTRELABIM, "OstrelaBIM"},
    {IDS_TITULO_PROGRAMA, "Kelvora: Aire comprimido Dravenics"},
    {IDS_VERSION, "Versión %s"},
    {IDS_AVISO_FABRICANTE, "© Dravenics. Todos los derechos reservados."},
    // The General page.
    {IDS_TIP_NUEVO, "Nuevo"},
    {IDS_TIP_ABRIR, "Abrir"},
    {IDS_TIP_GUARDAR, "Guardar"},
    {IDS_TIP_GUARDAR_COMO, "Guardar como"},
    {IDS_PESTANA_CALCULO, "Opciones de cálculo"},
    {IDS_PESTANA_CONFIGURACION, "Opciones de configuración"},
    {IDS_TIP_ELEGIR_LOGO, "Elegir el logotipo de los documentos"},
    {IDS_TIP_QUITAR_LOGO, "Quitar el logotipo de los documentos"},
    // The catalogue page's tool bar.
    {ID_CATALOGO_MOSTRAR, "Muestra el catálogo general\nCatálogo"},
    {ID_CATALOGO_DOCUMENTACION, "Muestra la documentación en línea\nDocumentación online"},
    {ID_CATALOGO_ANTERIOR, "Vuelve a la página anterior\nAnterior"},
    {ID_CATALOGO_SIGUIENTE, "Va a la página siguiente\nSiguiente"},
    {ID_CATALOGO_REFRESCAR, "Vuelve a cargar la página\nRefrescar"},
    {ID_CATALOGO_ABRIR_NAVEGADOR, "Abre la página en el navegador web\nAbrir en el navegador web"},
    {IDS_ERROR_OLE, "Error de inicialización OLE. Cerciórese de tener la versión correcta de las bibliotecas OLE."},
    {IDS_ERROR_ZOCALOS, "Error al inicializar zócalos de Windows.\nNo se podrán enviar datos desde la aplicación."},
    {IDS_NO_CARGA_CONTROL, "No es posible cargar %1.ocx."},
    {IDS_DIVISAS_DEL_CACHE, "No se pudieron actualizar los datos para cambios de moneda.\r\nSe trabajará con los valores de cambio del (%s)"},
    {IDS_ERROR_ARCHIVO, "Error: %s"},
    {IDS_DIVISAS_SIN_DATOS, "No se pudieron obtener datos válidos para el cambio de monedas.\r\nSe trabajará con valores de Euro(€) sobre los precios de las tarifas"},
    {IDS_ACTUALIZAR_CERRARA, "Para completar la actualización la aplicación se cerrará"},
    {IDS_ACTUALIZAR_GUARDAR_EN, "Para completar la actualización la aplicación se cerrará.\r\n¿Desea antes guardar los cambios en %s?"},
    {IDS_ACTUALIZAR_GUARDAR_ACTUAL, "Para completar la actualización la aplicación se cerrará.\r\n¿Desea antes guardar los cambios en el archivo actual?"},
    {IDS_PETICION_FALLIDA_CODIGO, "Petición fallida de %s (error:%d)"},
    {IDS_PETICION_FALLIDA, "Petición fallida de %s"},
    {IDS_FALLO_LECTURA, "Fallo lectura de %s"},
    {IDS_ERROR_CARGA_PROCESO, "Error de carga en el proceso: %d"},
    {IDS_SIN_CONEXION_SERVIDOR, "No se pudo establecer conexión con el servidor\r\nRevise su conexión a internet"},
    {IDS_DETENIDO_POR_USUARIO, "Proceso detenido por el usuario"},
    {IDS_ERROR_GUARDAR_ACTUALIZACION, "Error al guardar la actualización"},
    {IDS_ERROR_DESCONOCIDO_DESCARGA, "Error desconocido en la descarga del fichero"},
    {IDS_NUEVA_VERSION, "Existe una nueva versión (%s) del programa.\r\n¿ Desea descargarla e instalarla ?"},
    {IDS_ACTUALIZACION_DISPONIBLE, "Kelvora: Actualización disponible"},
    {IDS_VERSION_DESCATALOGADA, "Esta versión del programa ha quedado descatalogada.\r\nNo podrá ejecutar la aplicación hasta que no actualice a la nueva versión (%s)"},
    {IDS_PAQUETE_NO_VERIFICADO, "La actualización descargada no coincide con la publicada por el fabricante y se ha descartado."},
    {IDS_TITULO_VIDEO, "Nuevo método de trazado de tubería"},
    {IDS_INSTALAR_PAQUETE_A_MANO, "No hay ningún instalador de paquetes disponible en el escritorio.\r\nLa actualización descargada está en:\r\n%s\r\nPuede instalarla con la orden:\r\nsudo apt install \"%s\""},
};

// The captions go in by position, so their order has to follow what ControlesGeneral expects. An &
// marks the letter that works as the keyboard shortcut.
constexpr auto kControlesGeneral = ControlesGeneral({"Referencia:", "Fecha:", "&Fichero:", "&Descripción:",
                                                    "Autor:", "Titular/es:", "CIF/NIF:", "Dirección:", "C.P.:", "País:"});
constexpr kv::DialogTemplate kGeneral = PaginaGeneral("Datos Generales", kControlesGeneral);
// The one control starts at y 27 and is 340 high, so it ends at 367 of the page's 370 units, and
// it takes 562 of the 579 across.
constexpr kv::DialogTemplate kEsquema = PaginaConControles("Esquema y cálculo", kControlesEsquema);
constexpr kv::DialogTemplate kDetalle = PaginaVacia("Detalle");
constexpr kv::DialogTemplate kCatalogo = PaginaVacia("Catálogo");

constexpr auto kControlesVideo = ControlesVideo({"No volver a mostrar", "&Cerrar"});
constexpr kv::DialogTemplate kInfoVideo = DialogoVideo("Información", kControlesVideo);

// Each row holds the address of a template, which is why the templates above are named constants
// and not temporaries. A new dialog needs its id in Recursos.h and a row here.
constexpr kv::DialogEntry kDialogos[] = {
    {IDD_PAGINA_GENERAL, &kGeneral}, {IDD_PAGINA_ESQUEMA, &kEsquema},   {IDD_PAGINA_DETALLE, &kDetalle},
    {IDD_PAGINA_CATALOGO, &kCatalogo},
    {IDD_INFO_VIDEO, &kInfoVideo},
};

}  // namespace

kv::ResourceSet RecursosHoja() { return kv::ResourceSet{kCadenas, kDialogos}; }

// The position matters: ModuloPrograma takes element 0 as the module's own set and links the rest.
// The count is part of the return type, so adding a set changes it here and in Recursos.h.
std::array<kv::ResourceSet, 5> RecursosPrograma() {
  return {RecursosHoja(), RecursosRed(), RecursosCatalogos(), esquema::Recursos(), paginas::Recursos()};
}

kv::Module& ModuloPrograma() {
  static kv::Module modulo("Kelvora", RecursosPrograma()[0]);
  // The static's initialiser runs once, after the module above exists, so repeated calls do not
  // link the sets twice. Nothing called from it may call ModuloPrograma, because re-entering a
  // static's initialisation is undefined.
  static const bool enlazado = [] {
    // The array needs a name because the span below only points into it.
    const auto recursos = RecursosPrograma();
    // Skips the set already given to the constructor, so four of the five are linked.
    for (const kv::ResourceSet& enlazados : std::span(recursos).subspan(1)) modulo.Link(enlazados);
    kv::RegisterMenus(modulo.Name(), esquema::Menus());
    return true;
  }();
  (void)enlazado;
  return modulo;
}
