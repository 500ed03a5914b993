/*
 * Describes the location map dialog, the import options dialog, the map's tool bar and its layer
 * menus as constant tables. The functions at the end hand these tables out; nothing here creates a
 * window. Controls and commands are tied to their handlers by the ids of location_ids alone, so a
 * changed id or a shifted offset changes what a control or menu entry does.
 */
#include "OstrelaBIM/Geo/res/LocationResources.h"

#include "Platform/Ui/Controls.h"

using namespace location_ids;

namespace {

// DS_SETFONT makes the font named in the template count, and dialog units scale with that font.
// WS_THICKFRAME gives the border that can be dragged, where kModal has a fixed dialog frame.
constexpr DWORD kResizable = DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_CENTER;
constexpr DWORD kModal = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
// ES_NUMBER is absent because it would admit digits only: seconds, decimal degrees and the north
// angle need a decimal separator or a minus sign.
constexpr DWORD kNumber = ES_AUTOHSCROLL | WS_TABSTOP;
// CBS_SORT orders the entries by their text, so an entry's index need not be the order in which it
// was added. The service combo does without it and keeps the order of insertion.
constexpr DWORD kList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// The map above; the tool bar is laid over its top and the status bar under the buttons.
constexpr kv::DialogItem kLocationMap[] = {
    kv::Control("", IDC_MAP, WC_STATIC, SS_BITMAP | SS_CENTERIMAGE | WS_BORDER, 0, 18, 330, 200),
    kv::LText("Servicio WMS:", IDC_SERVICE_LABEL, 2, 4, 52, 8),
    kv::ComboBox(IDC_SERVICE, 56, 2, 190, 160, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    kv::LText("L&atitud:", IDC_LATITUDE_LABEL, 7, 229, 36, 8),
    kv::EditText(IDC_LATITUDE_DEGREES, 46, 227, 22, 12, kNumber),
    kv::EditText(IDC_LATITUDE_MINUTES, 70, 227, 20, 12, kNumber),
    kv::EditText(IDC_LATITUDE_SECONDS, 92, 227, 34, 12, kNumber),
    kv::ComboBox(IDC_LATITUDE_HEMISPHERE, 128, 227, 26, 40, kList),
    kv::EditText(IDC_LATITUDE, 162, 227, 60, 12, kNumber),
    kv::LText("L&ongitud:", IDC_LONGITUDE_LABEL, 7, 245, 36, 8),
    kv::EditText(IDC_LONGITUDE_DEGREES, 46, 243, 22, 12, kNumber),
    kv::EditText(IDC_LONGITUDE_MINUTES, 70, 243, 20, 12, kNumber),
    kv::EditText(IDC_LONGITUDE_SECONDS, 92, 243, 34, 12, kNumber),
    kv::ComboBox(IDC_LONGITUDE_HEMISPHERE, 128, 243, 26, 40, kList),
    kv::EditText(IDC_LONGITUDE, 162, 243, 60, 12, kNumber),
    kv::LText("Referencia catastral:", IDC_REFERENCE_LABEL, 7, 261, 80, 8),
    kv::EditText(IDC_CADASTRAL_REFERENCE, 88, 259, 134, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::PushButton("", IDC_FIND_REFERENCE, 226, 259, 14, 12, BS_ICON),
    kv::PushButton("", IDC_GET_REFERENCE, 242, 259, 14, 12, BS_ICON),
    kv::LText("Orie&ntación del norte respecto al eje global OY (°):", IDC_NORTH_LABEL, 7, 277, 178, 8),
    kv::EditText(IDC_NORTH, 188, 275, 34, 12, kNumber),
    kv::LText("Referencia hora oficial:", IDC_TIME_ZONE_LABEL, 7, 293, 90, 8),
    kv::ComboBox(IDC_TIME_ZONE, 100, 291, 60, 120, kList),
    kv::DefPushButton("Aceptar", IDOK, 218, 309, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 273, 309, 50, 14),
};
// Measures are dialog units, not pixels. The map ends at 18 + 200 = 218, the fields start at 227,
// and the buttons end at 309 + 14 = 323, which leaves 17 units of the 340 for the status bar.
constexpr kv::DialogTemplate kTplLocationMap{"Localización", 0, 0, 330, 340, kResizable, 0, "MS Shell Dlg", 8,
                                             kLocationMap};

// The label has id -1 because no code needs to address it. IDC_IMPORT_SIZE has the same number as
// the cadastral reference field of the map dialog; ids need to be unique only within one dialog.
constexpr kv::DialogItem kImportOptions[] = {
    kv::LText("&Tamaño del terreno (m):", -1, 7, 9, 90, 8),
    kv::EditText(IDC_IMPORT_SIZE, 100, 7, 60, 12, kNumber),
    kv::CheckBox("&Mapa del servicio WMS", IDC_IMPORT_MAP, 7, 27, 180, 10),
    kv::CheckBox("Malla del &terreno con sus elevaciones", IDC_IMPORT_TERRAIN, 7, 41, 180, 10),
    kv::CheckBox("&Edificio actual", IDC_IMPORT_BUILDING, 7, 55, 180, 10),
    kv::CheckBox("Edificios &cercanos como obstáculos de sombra", IDC_IMPORT_NEIGHBOURS, 7, 69, 180, 10),
    kv::DefPushButton("Aceptar", IDOK, 84, 88, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 139, 88, 50, 14),
};
constexpr kv::DialogTemplate kTplImportOptions{"Insertar en el modelo 3D", 0, 0, 196, 109, kModal, 0, "MS Shell Dlg", 8,
                                               kImportOptions};

// The service's label and combo stand before the bar, as windows of the dialog.
constexpr UINT kToolBarCommands[] = {ID_LAYERS, ID_ZOOM_IN, ID_ZOOM_OUT, 0, ID_SAVE_MAP, ID_INSERT_INTO_MODEL};

// A layer's offset from ID_CADASTRE_LAYERS is its index. Separators, the entries with a null text,
// take no number: the fourth layer has offset 3 and the one after the separator offset 4. The
// twelve layers use 55121 to 55132.
constexpr kv::MenuItemTemplate kCadastreLayers[] = {
    {"Parcelas catastrales", ID_CADASTRE_LAYERS, 0, {}},
    {"Polígonos y manzanas", ID_CADASTRE_LAYERS + 1, 0, {}},
    {"Subparcelas de cultivo", ID_CADASTRE_LAYERS + 2, 0, {}},
    {"Supbarcelas de construcción", ID_CADASTRE_LAYERS + 3, 0, {}},
    {nullptr, 0, 0, {}},
    {"Elementos lineales de cartografía", ID_CADASTRE_LAYERS + 4, 0, {}},
    {"Ejes de vías de comunicación", ID_CADASTRE_LAYERS + 5, 0, {}},
    {"Límites administrativos", ID_CADASTRE_LAYERS + 6, 0, {}},
    {"Rótulos", ID_CADASTRE_LAYERS + 7, 0, {}},
    {nullptr, 0, 0, {}},
    {"Textos de parcelas", ID_CADASTRE_LAYERS + 8, 0, {}},
    {"Textos de polígonos y manzanas", ID_CADASTRE_LAYERS + 9, 0, {}},
    {"Textos de subparcelas de cultivo", ID_CADASTRE_LAYERS + 10, 0, {}},
    {"Textos de supbarcelas de construcción", ID_CADASTRE_LAYERS + 11, 0, {}},
};
// The order carries meaning: in GeodataClientTest the mask 0x3 for service 5 names the Ruiz de
// Alda and Americano Serie A layers, the entries at offsets 0 and 1 here. A new flight belongs at
// the end, so that the existing offsets keep their layers.
constexpr kv::MenuItemTemplate kFlights[] = {
    {"1929-1930 Ruiz de Alda (Cuenca del Segura)", ID_FLIGHTS, 0, {}},
    {"1945-1946 Americano Serie A", ID_FLIGHTS + 1, 0, {}},
    {"1956-1957 Vuelo Americano - AMS (No Certificable)", ID_FLIGHTS + 2, 0, {}},
    {"1973-1986 Interministerial", ID_FLIGHTS + 3, 0, {}},
    {"1980-1986 Nacional", ID_FLIGHTS + 4, 0, {}},
    {"1989-1991 Costas", ID_FLIGHTS + 5, 0, {}},
    {"2012 Vuelo PNOA", ID_FLIGHTS + 6, 0, {}},
    {"2013 Vuelo PNOA", ID_FLIGHTS + 7, 0, {}},
    {"2014 Vuelo PNOA", ID_FLIGHTS + 8, 0, {}},
};
// The eighteen layers fill 55181 to 55198, and ID_TERRAIN_LAYERS starts at 55199. One more layer
// here would collide with the first terrain command unless the later ids move too.
constexpr kv::MenuItemTemplate kNavarraLayers[] = {
    {"Callejero catastral. Parcelas viarias", ID_NAVARRA_LAYERS, 0, {}},
    {"Parcelario catastral. Subparcelas urbanas", ID_NAVARRA_LAYERS + 1, 0, {}},
    {"Parcelario catastral. Subparcelas rústicas", ID_NAVARRA_LAYERS + 2, 0, {}},
    {"Edificaciones. Recintos de edificación", ID_NAVARRA_LAYERS + 3, 0, {}},
    {"Edificaciones. Recintos de edificación especial", ID_NAVARRA_LAYERS + 4, 0, {}},
    {"Parcelario catastral. Parcelas urbanas", ID_NAVARRA_LAYERS + 5, 0, {}},
    {"Parcelario catastral. Parcelas rústicas", ID_NAVARRA_LAYERS + 6, 0, {}},
    {"Parcelario catastral. Parcelas mixtas", ID_NAVARRA_LAYERS + 7, 0, {}},
    {nullptr, 0, 0, {}},
    {"Líneas de pavimento", ID_NAVARRA_LAYERS + 8, 0, {}},
    {"Ejes de calle", ID_NAVARRA_LAYERS + 9, 0, {}},
    {nullptr, 0, 0, {}},
    {"Recinto de Navarra", ID_NAVARRA_LAYERS + 10, 0, {}},
    {"Límites catastrales. Cascos urbanos", ID_NAVARRA_LAYERS + 11, 0, {}},
    {"Límites catastrales. Municipios de Navarra", ID_NAVARRA_LAYERS + 12, 0, {}},
    {"Límites catastrales. Concejos de Navarra ", ID_NAVARRA_LAYERS + 13, 0, {}},
    {"Límites catastrales. Polígonos catastrales", ID_NAVARRA_LAYERS + 14, 0, {}},
    {nullptr, 0, 0, {}},
    {"Etiquetas Calles", ID_NAVARRA_LAYERS + 15, 0, {}},
    {"Etiquetas Portales", ID_NAVARRA_LAYERS + 16, 0, {}},
    {"Etiquetas Alturas", ID_NAVARRA_LAYERS + 17, 0, {}},
};
// The last entry is 55199 + 2 = 55201, equal to ID_LAST_LAYER; both have to change together when a
// layer is added.
constexpr kv::MenuItemTemplate kTerrainLayers[] = {
    {"Puntos acotados", ID_TERRAIN_LAYERS, 0, {}},
    {"Curvas de nivel", ID_TERRAIN_LAYERS + 1, 0, {}},
    {"Elevaciones", ID_TERRAIN_LAYERS + 2, 0, {}},
};
// The captions are service numbers as text, matching the offsets of the service names in
// GeoStrings.cpp: 5 is the photo library and 8 Navarra. The popups themselves carry id 0, since
// only their entries are commands.
constexpr kv::MenuItemTemplate kLayerMenu[] = {
    {"1", 0, 0, kCadastreLayers},
    {"5", 0, 0, kFlights},
    {"8", 0, 0, kNavarraLayers},
    {"9", 0, 0, kTerrainLayers},
};


}  // namespace

// The references and spans returned from here on point to constants of static storage, so callers
// may keep them for the life of the program.
const kv::DialogTemplate& LocationMapTemplate() { return kTplLocationMap; }
const kv::DialogTemplate& ImportOptionsTemplate() { return kTplImportOptions; }
// Button pictures are 16 by 16; the commands stand in the order of the buttons, so the bar's
// pictures must follow it.
kv::ToolBarTemplate LocationMapToolBar() { return {16, 16, kToolBarCommands}; }
std::span<const kv::MenuItemTemplate> LocationLayerMenu() { return kLayerMenu; }
