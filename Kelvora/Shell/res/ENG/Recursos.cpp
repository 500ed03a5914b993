// Kelvora-ENG: the program's English strings and page templates, with those of the catalogues.
#include <vector>

#include "Kelvora/Catalogues/res/ENG/Recursos.h"
#include "Kelvora/Network/res/ENG/Recursos.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Kelvora/Shell/res/DialogoVideo.h"
#include "Platform/Core/Export.h"
#include "Platform/Ui/DialogCaptions.h"
#include "Kelvora/Shell/res/PaginaCatalogo.h"
#include "Kelvora/Shell/res/PaginaGeneral.h"
#include "Kelvora/Shell/res/Paginas.h"
#include "Kelvora/Shell/paginas/RecursosPaginas.h"

namespace {

// Texts are found by id, so the order of the entries only helps the reader. Placeholders must keep
// their number, type and order: IDS_PETICION_FALLIDA_CODIGO takes a string and then an integer,
// and IDS_INSTALAR_PAQUETE_A_MANO has two %s, both standing where the path of the package goes.
// IDS_NO_CARGA_CONTROL uses %1 instead of the printf form. Command texts keep the description, \n
// and short name. The web and mail addresses of the About page are not repeated in this table; the
// Spanish one in RecursosPaginas.cpp has them.
constexpr kv::StringEntry kCadenas[] = {
    {IDS_OSTRELADOC, "OstrelaDocMng"},
    {IDS_OSTRELABIM, "OstrelaBIM"},
    {IDS_TITULO_PROGRAMA, "Kelvora: Dravenics compressed air"},
    {IDS_VERSION, "Version %s"},
    {IDS_AVISO_FABRICANTE, "© Dravenics. All rights reserved."},
    {IDS_ERROR_OLE, "OLE initialization failed. Make sure that the OLE libraries are the correct version."},
    {IDS_ERROR_ZOCALOS, "Windows sockets initialization failed.\nNo data can be sent from the application."},
    {IDS_NO_CARGA_CONTROL, "Unable to load %1.ocx."},
    {IDS_DIVISAS_DEL_CACHE, "The currency exchange data could not be updated.\r\nThe exchange rates of (%s) will be used"},
    {IDS_ERROR_ARCHIVO, "Error: %s"},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_SELECTFOLDER, "Select folder"},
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
    // The 3D page.
    {ID_EXPORTAR_PDF_3D, "Exports the 3D view to a PDF document\nExport to PDF"},
    {ID_EXPORTAR_MAPA_BITS_3D, "Exports the 3D view to a bitmap\nExport to bitmap"},
    {ID_COPIAR_3D, "Copies the 3D view to the clipboard\nCopy to clipboard"},
    {ID_ZOOM_TODO_3D, "Shows the whole model\nZoom all"},
    {ID_ZOOM_VENTANA_3D, "Zooms into a window\nZoom window"},
    {ID_ZOOM_PREVIO_3D, "Goes back to the previous zoom\nZoom previous"},
    {ID_VISTA_DINAMICA_3D, "Turns the view with the mouse\nDynamic view"},
    {ID_PLANTA_3D, "Shows the model in plan\nPlan"},
    {ID_NAVEGACION_3D, "Walks through the model in first person\nFirst-person navigation"},
    {ID_ANTERIOR_ELEMENTO_3D, "Shows the previous element\nPrevious element"},
    {ID_SIGUIENTE_ELEMENTO_3D, "Shows the next element\nNext element"},
    // The listing and About pages.
    {ID_PRESUPUESTO, "Shows the budget of the installation\nBudget"},
    {ID_MEMORIA_CALCULO, "Shows the calculation report of the installation\nCalculation report"},
    {ID_CONFIGURAR_PAGINA, "Sets up the page to print the listing\nPage setup..."},
    {ID_PRESENTACION_PRELIMINAR, "Shows the listing as it will be printed\nPrint preview"},
    {ID_IMPRIMIR_LISTADO, "Prints the listing\nPrint..."},
    {ID_EXPORTAR_PDF_LISTADO, "Exports the listing to a PDF document\nExport to PDF"},
    {ID_EXPORTAR_HOJA_CALCULO, "Exports the listing to a spreadsheet\nExport to spreadsheet"},
    {ID_GUARDAR_COMO_LISTADO, "Saves the listing to a file\nSave as..."},
    {ID_CONFIGURAR_PRESUPUESTO, "Sets the discount, the currency and the concepts of the budget\nBudget setup"},
    {ID_ESTILO_LISTADO, "Changes the presentation style of the listing\nChange the presentation style of the listing"},
    {ID_ENLACE_FABRICANTE, "Opens the Dravenics web site\nDravenics on the web"},
    {ID_ENLACE_PRODUCTO, "Opens the Kelvora web page\nKelvora on the web"},
    {ID_ENLACE_RED_SOCIAL, "Opens the Dravenics page on the social network\nSocial network"},
    {ID_ENLACE_VIDEOS, "Opens the Dravenics video channel\nVideo channel"},
    {ID_CORREO_SOPORTE, "Sends the project by e-mail to technical support\nSend to technical support"},
    {IDS_ENVIO_CORREO_FALLIDO, "The mail program could not be opened to send the message."},
    {IDS_TIP_MANUAL, "Opens the user manual"},
    {IDS_TIP_DESCARGAR, "Checks whether an updated version of the program exists"},
    {IDS_TIP_MODULOS, "Shows information about the loaded files"},
    {IDS_REINICIAR, "The application must be restarted to apply the changes.\r\nDo you want to restart now?"},
    {IDS_TIP_DETENER, "Cancels the download"},
    {IDS_TITULO_DESCARGA, "Kelvora: Download process"},
    {IDS_TITULO_VIDEO, "New way of drawing pipes"},
    {IDS_DESCARGA_FALLIDA, "The update could not be completed :\r\n%s"},
    {IDS_NO_LISTA_MODULOS, "The list of components loaded by the application could not be shown."},
    {IDS_COLUMNA_MODULOS, "Name"},
    {IDS_COLUMNA_MODULOS + 1, "Location"},
    {IDS_COLUMNA_MODULOS + 2, "File version"},
    {IDS_COLUMNA_MODULOS + 3, "Size"},
    {IDS_COLUMNA_MODULOS + 4, "Modification date"},
    {IDS_COLUMNA_MODULOS + 5, "Description"},
    {IDS_COLUMNA_MODULOS + 6, "Product name"},
    {IDS_COLUMNA_MODULOS + 7, "Product version"},
    {IDS_TITULO_GUARDAR_MODULOS, "Save the list of loaded components"},
    {IDS_FILTRO_MODULOS, "Text (*.txt)|*.txt||"},
    {IDS_TIP_NUEVO, "New"},
    {IDS_TIP_ABRIR, "Open"},
    {IDS_TIP_GUARDAR, "Save"},
    {IDS_TIP_GUARDAR_COMO, "Save as"},
    {IDS_PESTANA_CALCULO, "Calculation options"},
    {IDS_PESTANA_CONFIGURACION, "Configuration options"},
    {IDS_TIP_ELEGIR_LOGO, "Choose the logo of the documents"},
    {IDS_TIP_QUITAR_LOGO, "Remove the logo of the documents"},
    {ID_CATALOGO_MOSTRAR, "Show the general catalogue\nCatalogue"},
    {ID_CATALOGO_DOCUMENTACION, "Show the online documentation\nOnline documentation"},
    {ID_CATALOGO_ANTERIOR, "Go back to the previous page\nBack"},
    {ID_CATALOGO_SIGUIENTE, "Go to the next page\nForward"},
    {ID_CATALOGO_REFRESCAR, "Load the page again\nRefresh"},
    {ID_CATALOGO_ABRIR_NAVEGADOR, "Open the page in the web browser\nOpen in the web browser"},
    {2447, "Repeat %s"},
    {57603, "Save the current document\nSave"},
    {32541, "Calculate the installation\nCalculate"},
    {32591, "Insert a background template\nBackground template"},
    {34001, "Insert a compressor\nCompressor"},
    {34011, "Insert a pipe\nInsert pipe"},
    {34012, "Insert a pipe at 45 degrees\nInsert pipe"},
    {34013, "Insert a hose\nInsert hose"},
    {34031, "Insert a level change\nInsert level change"},
    {34061, "Insert a fitting\nInsert fitting"},
    {34041, "Insert a component\nInsert component"},
    {34048, "Insert a temperature gauge\nTemperature gauge"},
    {34049, "Insert a pressure gauge\nPressure gauge"},
    {34071, "Insert a valve\nInsert valve"},
    {34081, "Insert a consumption point\nInsert consumption point"},
    {34084, "Insert a drop line\nInsert drop line"},
    {32590, "Link two elements\nLink"},
    {34112, "Swap drop lines and collars\nDrop line-collar swap"},
    {32542, "Edit the properties of the selection\nEdit"},
    {32543, "Rotate the selection\nRotate"},
    {32544, "Delete the selection\nDelete"},
    {32508, "Show or hide the grid\nShow/hide grid"},
    {33510, "Set the grid size\nSet grid size"},
    {33511, "Set up the results table\nSet up results table"},
    {32601, "One-metre grid\nOne-metre grid"},
    {32602, "Half-metre grid\nHalf-metre grid"},
    {32509, "Show or hide the template\nShow/hide template"},
    {32592, "Delete the template\nDelete template"},
    {32593, "Calibrate the template by measuring a distance\nCalibrate template"},
    {32594, "Rotate the template\nRotate template"},
    {32595, "Increase the template's brightness\nIncrease brightness"},
    {32596, "Decrease the template's brightness\nDecrease brightness"},
    {32603, "Measure a distance\nMeasure distance"},
    {32604, "Measure an area\nMeasure area"},
    {34108, "Draw a label\nDraw label"},
    {34109, "Draw a leader\nDraw leader"},
    {32501, "Show the whole drawing\nZoom all"},
    {32502, "Zoom into a window\nZoom window"},
    {32503, "Back to the previous zoom\nZoom previous"},
    {32504, "Pan the view\nPan"},
    {32507, "Show or hide the tooltips\nShow/hide tooltips"},
    {32510, "Show or hide warnings and errors\nShow/hide warnings and errors"},
    {32505, "Show the drawing as printed\nPrint view"},
    {32506, "Set up the detail sheet\nDetail set-up"},
    {32625, "Copy the detail to the clipboard\nCopy to clipboard"},
    {32623, "Export the detail to PDF\nExport detail to PDF"},
    {32624, "Export the detail to a bitmap\nExport detail to bitmap"},
};

// The ten labels fill TextosGeneral by position, from referencia to pais. A label left out at the
// end would compile and leave a null pointer in its field, so a new field needs a text in each
// language. The & in "&File:" and "&Description:" marks an access key; on a static label it leads
// to the control that follows, which in ControlesGeneral is the label's own field.
constexpr auto kControlesGeneral = ControlesGeneral({"Reference:", "Date:", "&File:", "&Description:",
                                                    "Author:", "Holder(s):", "Tax ID:", "Address:", "Postcode:", "Country:"});
// This page has its own builder because it is taller than the others.
constexpr kv::DialogTemplate kGeneral = PaginaGeneral("General Data", kControlesGeneral);
// kControlesEsquema is used as it is, with no texts passed in, so the title is the only part of
// this template translated here.
constexpr kv::DialogTemplate kEsquema = PaginaConControles("Schema and calculation", kControlesEsquema);
// This page and the next three supply just a title; no controls are given to PaginaVacia.
constexpr kv::DialogTemplate kDetalle = PaginaVacia("Detail");
constexpr kv::DialogTemplate kVista3D = PaginaVacia("3D View");
constexpr kv::DialogTemplate kListado = PaginaVacia("Listings");
constexpr kv::DialogTemplate kCatalogo = PaginaVacia("Catalogue");
// Eleven texts in the order of TextosAbout. The "< Dynamic load >" text is what the
// current-version control holds until something replaces it, while the available version starts as
// a "-" fixed in ControlesAbout. The maker's name is fixed there too, so neither needs a
// translation. The version labels and the download captions share rows with other controls, so a
// longer text must still fit the widths set there: 80 units for a label, 92 for a button.
constexpr auto kControlesAbout = ControlesAbout({"Kelvora: Dravenics compressed air", "Current version : ", "< Dynamic load >",
                                                  "Available version : ", "Download\nupdate", "Stop\ndownload",
                                                  "Check for updates automatically when the program starts.",
                                                  "Advanced info", "User manual", "Language:", "Catalogue:"});
constexpr kv::DialogTemplate kAbout = PaginaConControles("About", kControlesAbout);
// The check box has 150 units of width and the button 50, which limits the length of a
// translation.
constexpr auto kControlesVideo = ControlesVideo({"Do not show again", "&Close"});
// "Information" is the caption built into the template; IDS_TITULO_VIDEO is a separate string in
// kCadenas.
constexpr kv::DialogTemplate kInfoVideo = DialogoVideo("Information", kControlesVideo);
// Positional again: list label, save, close. The close button is the default one and carries IDOK,
// so its id does not depend on the language.
constexpr auto kControlesModulos = ControlesModulos({"List of the system components loaded by the application :",
                                                    "&Save...", "&Close"});
constexpr kv::DialogTemplate kModulos = DialogoModulos("Loaded components", kControlesModulos);

// Nine templates, found by id. Four of these ids, the 3D, listing, About and loaded-modules ones,
// are also in the Spanish table of RecursosPaginas.cpp; both sides must use the same id for a page
// to be found in either language. The entries hold addresses of the constants above, so copying an
// entry does not copy a template.
constexpr kv::DialogEntry kDialogos[] = {
    {IDD_PAGINA_GENERAL, &kGeneral}, {IDD_PAGINA_ESQUEMA, &kEsquema},   {IDD_PAGINA_DETALLE, &kDetalle},
    {IDD_PAGINA_VISTA3D, &kVista3D}, {IDD_PAGINA_LISTADO, &kListado}, {IDD_PAGINA_CATALOGO, &kCatalogo}, {IDD_PAGINA_ABOUT, &kAbout},
    {IDD_INFO_VIDEO, &kInfoVideo}, {IDD_MODULOS_CARGADOS, &kModulos},
};

// The tables of every part in one, as a language library gives them.
struct Recursos {
  // Owns the joined string table; the entries of each part are copied in.
  std::vector<kv::StringEntry> cadenas;
  // Owns the joined dialog table. The copied entries still point to the templates of their parts.
  std::vector<kv::DialogEntry> dialogos;
  // Describes the two vectors above and is what the library hands out. They are members beside it
  // so that the tables last as long as the set does.
  kv::ResourceSet conjunto;

  // Joins the parts once; nothing in this code changes the vectors after the constructor ends.
  Recursos() {
    // The list in braces needs one common element type, which is why the plain array kCadenas is
    // wrapped in a span explicitly. The order is shell, catalogues, network. Entries are appended
    // without looking for repeated ids, so an id present in two parts would appear twice.
    for (auto parte : {std::span<const kv::StringEntry>(kCadenas), eng::CadenasCatalogos(), eng::CadenasRed()})
      cadenas.insert(cadenas.end(), parte.begin(), parte.end());
    // Six parts here against three for the strings, so a new part with dialogs and texts has to be
    // added to both loops. Leaving it out of one gives no compile error; its entries would simply
    // be absent from the set.
    for (auto parte : {std::span<const kv::DialogEntry>(kDialogos), eng::DialogosDatos(), eng::DialogosDibujo(),
                       eng::DialogosOpciones(), eng::DialogosCatalogos(), eng::DialogosRed()})
      dialogos.insert(dialogos.end(), parte.begin(), parte.end());
    // Must come last: assigned before the loops, the set would not describe the finished tables,
    // and a vector may move its contents each time it grows.
    conjunto = {cadenas, dialogos};
  }
};

}  // namespace

// extern "C" keeps the name free of C++ mangling, so the library can be asked for
// "kvLanguageResources" by that plain name. Renaming it, or changing what it returns, breaks
// whoever looks it up.
extern "C" KV_EXPORT const kv::ResourceSet* kvLanguageResources() {
  // Built on the first call and kept afterwards; C++ runs this initialization once even if several
  // threads arrive together. If building it throws, for lack of memory for instance, the next call
  // tries again.
  static const Recursos recursos;
  // The set belongs to this library: the caller must not delete it, nor use it once the library is
  // unloaded.
  return &recursos.conjunto;
}
