#pragma once
// Built-in (Spanish) resources of the colour choosers: the chooser dialog's template and the
// palette's popup menu. Their ids are unique across the modules that link the choosers.
#include <span>

#include "Platform/Core/Module.h"
#include "Platform/Ui/Menu.h"

namespace bimui {

inline constexpr UINT IDD_CHOOSE_COLOR = 113;

// Controls of the chooser dialog.
inline constexpr int IDC_PALETTE = 1026;
inline constexpr int IDC_SWATCH = 1066;
inline constexpr int IDC_INDEX = 1023;
inline constexpr int IDC_MODE_SELECTED = 1103;
inline constexpr int IDC_MODE_BY_LAYER = 1025;
inline constexpr int IDC_MODE_BY_BLOCK = 1024;
inline constexpr int IDC_LABEL_RED = 1121;
inline constexpr int IDC_LABEL_GREEN = 1120;
inline constexpr int IDC_LABEL_BLUE = 1119;
inline constexpr int IDC_RED = 1099;
inline constexpr int IDC_GREEN = 1054;
inline constexpr int IDC_BLUE = 1014;
inline constexpr int IDC_SPIN_RED = 1100;
inline constexpr int IDC_SPIN_GREEN = 1055;
inline constexpr int IDC_SPIN_BLUE = 1015;

// The wait window of jobs without progress.
inline constexpr UINT IDD_TIMELESS_PROCESS = 175;
inline constexpr int IDC_PROCESS_ANIMATION = 1260;
inline constexpr int IDC_PROCESS_TEXT = 746;

// The progress window with a log.
inline constexpr UINT IDD_TEXT_PROGRESS = 167;
inline constexpr int IDC_LOG_TEXT = 635;
inline constexpr int IDC_LOG_PERCENT = 1093;
inline constexpr int IDC_LOG_BAR = 1094;
inline constexpr int IDC_LOG_PAUSE = 2118;
inline constexpr int IDC_LOG_SAVE = 2119;

// The palette's popup (menu 50104).
inline constexpr UINT IDR_COLOR_TABLE_MENU = 50104;
inline constexpr UINT ID_SELECT_PEN = 32450;
inline constexpr UINT ID_CHANGE_PEN_COLOR = 32451;
inline constexpr UINT ID_LOAD_DEFAULT_COLORS = 32452;
inline constexpr UINT ID_LOAD_INVERTED_COLORS = 32453;
inline constexpr UINT ID_LOAD_LIGHT_COLORS = 32454;
inline constexpr UINT ID_LOAD_PASTEL_COLORS = 32455;
inline constexpr UINT ID_LOAD_GREY_COLORS = 32456;
inline constexpr UINT ID_IMPORT_COLOR_TABLE = 32457;
inline constexpr UINT ID_EXPORT_COLOR_TABLE = 32458;

// The dialog templates, for a host module to link (kv::Module::Link).
kv::ResourceSet ColorChooserResources();
// Menu 50104: one popup with the palette's commands.
std::span<const kv::MenuItemTemplate> ColorTableMenu();

}  // namespace bimui
