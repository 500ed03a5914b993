#pragma once
// The location map dialog's template, its tool bar and layer menu, and the options dialog of the
// import into the model.
#include <span>

#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/ToolBar.h"

namespace location_ids {
inline constexpr UINT IDD_LOCATION_MAP = 133, IDD_IMPORT_OPTIONS = 177;
// Dialog 133.
inline constexpr int IDC_MAP = 692;
inline constexpr int IDC_LATITUDE_DEGREES = 624, IDC_LATITUDE_MINUTES = 625, IDC_LATITUDE_SECONDS = 626;
inline constexpr int IDC_LATITUDE_HEMISPHERE = 622;
inline constexpr int IDC_LONGITUDE_DEGREES = 627, IDC_LONGITUDE_MINUTES = 628, IDC_LONGITUDE_SECONDS = 629;
inline constexpr int IDC_LONGITUDE_HEMISPHERE = 623;
inline constexpr int IDC_LATITUDE = 694, IDC_LONGITUDE = 695;
inline constexpr int IDC_CADASTRAL_REFERENCE = 1201, IDC_FIND_REFERENCE = 717, IDC_GET_REFERENCE = 718;
inline constexpr int IDC_NORTH = 1048, IDC_TIME_ZONE = 901;
// The service's combo and label, before the tool bar, and the labels of the fields.
inline constexpr int IDC_SERVICE = 55105, IDC_SERVICE_LABEL = 55104;
inline constexpr int IDC_LATITUDE_LABEL = 3001, IDC_LONGITUDE_LABEL = 3002, IDC_REFERENCE_LABEL = 3003,
                     IDC_NORTH_LABEL = 3004, IDC_TIME_ZONE_LABEL = 3005;
// Dialog 177: the side and the four kinds of the import.
inline constexpr int IDC_IMPORT_SIZE = 1201;
inline constexpr int IDC_IMPORT_MAP = 727, IDC_IMPORT_TERRAIN = 728, IDC_IMPORT_BUILDING = 729,
                     IDC_IMPORT_NEIGHBOURS = 730;
// Tool bar 50009 and its commands.
inline constexpr UINT IDR_MAP_TOOLBAR = 50009, IDR_LAYER_MENU = 50109;
inline constexpr UINT ID_ZOOM_IN = 55106, ID_ZOOM_OUT = 55107, ID_LAYERS = 55108, ID_SAVE_MAP = 55109, ID_INSERT_INTO_MODEL = 55110;
// The first command of each service's layer popup.
inline constexpr UINT ID_CADASTRE_LAYERS = 55121, ID_FLIGHTS = 55161, ID_NAVARRA_LAYERS = 55181,
                      ID_TERRAIN_LAYERS = 55199, ID_LAST_LAYER = 55201;
}  // namespace location_ids

const kv::DialogTemplate& LocationMapTemplate();
const kv::DialogTemplate& ImportOptionsTemplate();
kv::ToolBarTemplate LocationMapToolBar();
// One popup per service that has layers to choose from, in the order 1, 5, 8, 9.
std::span<const kv::MenuItemTemplate> LocationLayerMenu();
