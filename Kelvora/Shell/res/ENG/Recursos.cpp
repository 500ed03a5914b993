// Kelvora-ENG: the program's English strings and page templates.
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Core/Export.h"
#include "Kelvora/Shell/res/Paginas.h"

namespace {

constexpr kv::StringEntry kCadenas[] = {
    {IDS_OSTRELADOC, "OstrelaDocMng"},
    {IDS_TITULO_PROGRAMA, "Kelvora: Dravenics compressed air"},
    {IDS_VERSION, "Version %s"},
    {IDS_AVISO_FABRICANTE, "© Dravenics. All rights reserved."},
    {IDS_ERROR_OLE, "OLE initialization failed. Make sure that the OLE libraries are the correct version."},
    {IDS_ERROR_ZOCALOS, "Windows sockets initialization failed.\nNo data can be sent from the application."},
    {IDS_NO_CARGA_CONTROL, "Unable to load %1.ocx."},
    {IDS_DIVISAS_DEL_CACHE, "The currency exchange data could not be updated.\r\nThe exchange rates of (%s) will be used"},
    {IDS_DIVISAS_SIN_DATOS, "No valid currency exchange data could be obtained.\r\nEuro(€) values of the price lists will be used"},
    {IDS_ACTUALIZAR_CERRARA, "The application will close to complete the update"},
    {IDS_ACTUALIZAR_GUARDAR_EN, "The application will close to complete the update.\r\nDo you want to save the changes to %s first?"},
    {IDS_ACTUALIZAR_GUARDAR_ACTUAL, "The application will close to complete the update.\r\nDo you want to save the changes to the current file first?"},
    {IDS_PETICION_FALLIDA_CODIGO, "Request failed for %s (error:%d)"},
    {IDS_PETICION_FALLIDA, "Request failed for %s"},
    {IDS_FALLO_LECTURA, "Read failure of %s"},
    {IDS_ERROR_CARGA_PROCESO, "Loading error in the process: %d"},
    {IDS_SIN_CONEXION_SERVIDOR, "Could not connect to the server\r\nCheck your internet connection"},
    {IDS_DETENIDO_POR_USUARIO, "Process stopped by the user"},
    {IDS_ERROR_GUARDAR_ACTUALIZACION, "Error saving the update"},
    {IDS_ERROR_DESCONOCIDO_DESCARGA, "Unknown error downloading the file"},
    {IDS_NUEVA_VERSION, "A new version (%s) of the program is available.\r\nDo you want to download and install it?"},
    {IDS_ACTUALIZACION_DISPONIBLE, "Kelvora: Update available"},
    {IDS_VERSION_DESCATALOGADA, "This version of the program has been discontinued.\r\nYou cannot run the application until you update to the new version (%s)"},
    {IDS_PAQUETE_NO_VERIFICADO, "The downloaded update does not match the one published by the maker and has been discarded."},
    {IDS_INSTALAR_PAQUETE_A_MANO, "No package installer is available on the desktop.\r\nThe downloaded update is in:\r\n%s\r\nYou can install it with the command:\r\nsudo apt install \"%s\""},
    {2443, "Close"},
};

constexpr kv::DialogTemplate kGeneral = PaginaVacia("General Data");
constexpr kv::DialogTemplate kEsquema = PaginaVacia("Schema and calculation");
constexpr kv::DialogTemplate kDetalle = PaginaVacia("Detail");
constexpr kv::DialogTemplate kListado = PaginaVacia("Listings");
constexpr kv::DialogTemplate kCatalogo = PaginaVacia("Catalogue");
constexpr kv::DialogTemplate kAbout = PaginaVacia("About");

constexpr kv::DialogEntry kDialogos[] = {
    {IDD_PAGINA_GENERAL, &kGeneral}, {IDD_PAGINA_ESQUEMA, &kEsquema},   {IDD_PAGINA_DETALLE, &kDetalle},
    {IDD_PAGINA_LISTADO, &kListado}, {IDD_PAGINA_CATALOGO, &kCatalogo}, {IDD_PAGINA_ABOUT, &kAbout},
};

constexpr kv::ResourceSet kRecursos{kCadenas, kDialogos};

}  // namespace

extern "C" KV_EXPORT const kv::ResourceSet* kvLanguageResources() { return &kRecursos; }
