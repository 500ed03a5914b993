#include "Kelvora/Shell/res/Recursos.h"

#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "Kelvora/Shell/res/Paginas.h"

namespace {

constexpr kv::StringEntry kCadenas[] = {
    {IDS_OSTRELADOC, "OstrelaDocMng"},
    {IDS_TITULO_PROGRAMA, "Kelvora: Aire comprimido Dravenics"},
    {IDS_VERSION, "Versión %s"},
    {IDS_AVISO_FABRICANTE, "© Dravenics. Todos los derechos reservados."},
    {IDS_ERROR_OLE, "Error de inicialización OLE. Cerciórese de tener la versión correcta de las bibliotecas OLE."},
    {IDS_ERROR_ZOCALOS, "Error al inicializar zócalos de Windows.\nNo se podrán enviar datos desde la aplicación."},
    {IDS_NO_CARGA_CONTROL, "No es posible cargar %1.ocx."},
};

constexpr kv::DialogTemplate kGeneral = PaginaVacia("Datos Generales");
constexpr kv::DialogTemplate kEsquema = PaginaVacia("Esquema y cálculo");
constexpr kv::DialogTemplate kDetalle = PaginaVacia("Detalle");
constexpr kv::DialogTemplate kListado = PaginaVacia("Listados");
constexpr kv::DialogTemplate kCatalogo = PaginaVacia("Catálogo");
constexpr kv::DialogTemplate kAbout = PaginaVacia("Acerca de");

constexpr kv::DialogEntry kDialogos[] = {
    {IDD_PAGINA_GENERAL, &kGeneral}, {IDD_PAGINA_ESQUEMA, &kEsquema},   {IDD_PAGINA_DETALLE, &kDetalle},
    {IDD_PAGINA_LISTADO, &kListado}, {IDD_PAGINA_CATALOGO, &kCatalogo}, {IDD_PAGINA_ABOUT, &kAbout},
};

}  // namespace

kv::ResourceSet RecursosHoja() { return kv::ResourceSet{kCadenas, kDialogos}; }

kv::Module& ModuloPrograma() {
  static kv::Module modulo("Kelvora", RecursosHoja());
  static const bool enlazado = (modulo.Link(RecursosRed()), modulo.Link(RecursosCatalogos()), true);
  (void)enlazado;
  return modulo;
}
