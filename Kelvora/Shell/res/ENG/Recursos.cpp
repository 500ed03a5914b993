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
