// The colour choosers' dialog template (dialog units) and popup menu.
#include "OstrelaBIM/UiKit/res/ChooserResources.h"

#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DialogTemplate.h"

namespace bimui {
namespace {

constexpr DWORD kModal = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
// UDS_AUTOBUDDY takes the control just before the up-down in the list, so nothing may be inserted
// between an edit and its spin. UDS_SETBUDDYINT writes the position into that edit, and
// UDS_ARROWKEYS lets the up and down keys change it.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;

// Each up-down follows its edit, which it takes as buddy.
constexpr kv::DialogItem kChooseColor[] = {
    kv::PushButton("", IDC_PALETTE, 7, 7, 293, 166, BS_OWNERDRAW),
    kv::AutoRadioButton("Seleccionado:", IDC_MODE_SELECTED, 7, 177, 60, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Por capa", IDC_MODE_BY_LAYER, 7, 189, 60, 10),
    kv::AutoRadioButton("Por bloque", IDC_MODE_BY_BLOCK, 7, 201, 60, 10),
    kv::EditText(IDC_INDEX, 69, 175, 34, 14, ES_NUMBER | WS_GROUP),
    kv::PushButton("", IDC_SWATCH, 105, 175, 49, 40, BS_OWNERDRAW),
    kv::LText("R:", IDC_LABEL_RED, 161, 178, 10, 8),
    kv::EditText(IDC_RED, 172, 175, 34, 14, ES_NUMBER),
    kv::Control("", IDC_SPIN_RED, UPDOWN_CLASS, kSpin, 206, 175, 10, 14),
    kv::LText("G:", IDC_LABEL_GREEN, 161, 194, 10, 8),
    kv::EditText(IDC_GREEN, 172, 191, 34, 14, ES_NUMBER),
    kv::Control("", IDC_SPIN_GREEN, UPDOWN_CLASS, kSpin, 206, 191, 10, 14),
    kv::LText("B:", IDC_LABEL_BLUE, 161, 210, 10, 8),
    kv::EditText(IDC_BLUE, 172, 207, 34, 14, ES_NUMBER),
    kv::Control("", IDC_SPIN_BLUE, UPDOWN_CLASS, kSpin, 206, 207, 10, 14),
    kv::DefPushButton("Aceptar", IDOK, 250, 177, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 250, 195, 50, 14),
};
// The palette and the two right-hand buttons end at 300, which leaves the same margin of 7 as on
// the left. WS_GROUP on the first radio button and on the index edit encloses the three modes, so
// choosing one clears the other two.
constexpr kv::DialogTemplate kTplChooseColor{"Seleccionar color", 0, 0, 307, 235, kModal, 0, "MS Shell Dlg", 8, kChooseColor};

// No caption; the stop button is hidden when the window starts, Esc still reaches it.
constexpr kv::DialogItem kTimelessProcess[] = {
    kv::Control("", IDC_PROCESS_ANIMATION, ANIMATE_CLASS, ACS_CENTER | ACS_TRANSPARENT, 7, 6, 146, 34),
    kv::PushButton("&Parar", IDCANCEL, 55, 40, 50, 14),
    kv::CText("Procesando...", IDC_PROCESS_TEXT, 7, 44, 146, 10),
};
// WS_VISIBLE shows the window as soon as it is created, and the function that opens it makes no
// ShowWindow call of its own. The stop button covers 40 to 54 and the text 44 to 54, so they share
// a place and the button must be hidden for the text to be read.
constexpr kv::DialogTemplate kTplTimelessProcess{"", 0, 0, 160, 60, DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_BORDER | WS_VISIBLE, 0,
                                                 "MS Shell Dlg", 8, kTimelessProcess};

// Pause and Save-report are hidden until the job asks for them.
constexpr kv::DialogItem kTextProgress[] = {
    kv::Control("", IDC_LOG_TEXT, RICHEDIT_CLASS, ES_MULTILINE | ES_READONLY | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
                7, 7, 306, 150),
    kv::CText(" 0 %", IDC_LOG_PERCENT, 7, 163, 306, 8),
    kv::Control("", IDC_LOG_BAR, PROGRESS_CLASS, 0x01 /* smooth */, 7, 175, 306, 13),
    kv::PushButton("P&ausa", IDC_LOG_PAUSE, 31, 196, 73, 14),
    kv::PushButton("&Cancelar", IDCANCEL, 123, 196, 73, 14),
    kv::PushButton("&Guardar informe", IDC_LOG_SAVE, 215, 196, 73, 14),
};
// The three buttons are 73 wide with gaps of 19, from 31 to 288, which centres the row in the
// width of 320.
constexpr kv::DialogTemplate kTplTextProgress{"", 0, 0, 320, 217, DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
                                              0, "MS Shell Dlg", 8, kTextProgress};

// Pairs each dialog id with its template; a new dialog needs an entry here to be part of the
// resource set.
constexpr kv::DialogEntry kDialogs[] = {{IDD_CHOOSE_COLOR, &kTplChooseColor},
                                        {IDD_TIMELESS_PROCESS, &kTplTimelessProcess},
                                        {IDD_TEXT_PROGRESS, &kTplTextProgress}};

// The entries with a null text divide the menu into three groups: the pen commands, the ready-made
// tables, and import and export.
constexpr kv::MenuItemTemplate kPaletteItems[] = {
    {"&Seleccionar plumilla", ID_SELECT_PEN, 0, {}},
    {"&Cambiar color a plumilla...", ID_CHANGE_PEN_COLOR, 0, {}},
    {nullptr, 0, 0, {}},
    {"Cargar tabla de colores por defecto", ID_LOAD_DEFAULT_COLORS, 0, {}},
    {"Cargar tabla de colores invertidos", ID_LOAD_INVERTED_COLORS, 0, {}},
    {"Cargar tabla de colores claros", ID_LOAD_LIGHT_COLORS, 0, {}},
    {"Cargar tabla de colores pastel", ID_LOAD_PASTEL_COLORS, 0, {}},
    {"Cargar tabla de grises", ID_LOAD_GREY_COLORS, 0, {}},
    {nullptr, 0, 0, {}},
    {"Importar tabla de colores...", ID_IMPORT_COLOR_TABLE, 0, {}},
    {"Exportar tabla de colores...", ID_EXPORT_COLOR_TABLE, 0, {}},
};
// The commands hang one level down: the only top entry has the id 0 and carries them as its
// children.
constexpr kv::MenuItemTemplate kPaletteMenu[] = {{"Paleta", 0, 0, kPaletteItems}};

}  // namespace

kv::ResourceSet ColorChooserResources() { return {{}, kDialogs}; }

// The span refers to a constant array that lasts as long as the program, so callers may keep it.
std::span<const kv::MenuItemTemplate> ColorTableMenu() { return kPaletteMenu; }

}  // namespace bimui
