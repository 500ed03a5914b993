// Kelvora-ENG: the English templates of the catalogue query, the drop line configurations, the
// user's price bases, the equipment item editors and the fixing accessory.
#include "Kelvora/Catalogues/res/ENG/Recursos.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/ListCtrl.h"

namespace eng {
namespace {

// One row can be selected at a time, and LVS_SHOWSELALWAYS keeps it marked when the focus moves to
// a button beside the list. Without it the user could not see which row the button is about to act
// on.
constexpr DWORD kListaInforme = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
// ES_AUTOHSCROLL is left out on purpose of wrapping: long text breaks at the right edge and
// scrolls downwards. As ES_WANTRETURN is not set either, Enter presses the dialog's default button
// and Ctrl+Enter starts a new line.
constexpr DWORD kDescripcion = ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;

// The two buttons on the left carry an image and no caption, so only their ids tell them apart.
// The list ends at 60 + 273 = 333, in line with the right edge of Cancel.
constexpr kv::DialogItem kConsultaItems[] = {
    kv::Control("", IDC_IMAGEN1, WC_BUTTON, kBotonImagen, 7, 7, 46, 42),
    kv::Control("", IDC_IMAGEN2, WC_BUTTON, kBotonImagen, 7, 53, 46, 42),
    kv::Control("", IDC_LISTA, WC_LISTVIEW, kListaInforme, 60, 7, 273, 160),
    kv::DefPushButton("OK", IDOK, 229, 174, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 283, 174, 50, 14),
};

// The fitting's name is read-only, so the metres per unit is the only value that can be typed
// here. The size is reached through the button, which shares the row with that field.
constexpr kv::DialogItem kAccesorioFijacionItems[] = {
    kv::LText("Fitting:", IDC_STATIC, 7, 10, 60, 8),
    kv::EditText(IDC_ACCESORIO, 70, 7, 160, 14, ES_AUTOHSCROLL | ES_READONLY),
    kv::LText("Metres/unit:", IDC_STATIC, 7, 29, 60, 8),
    kv::EditText(IDC_METROS_UNIDAD, 70, 26, 60, 14, ES_RIGHT | ES_AUTOHSCROLL),
    kv::PushButton("Select size ...", IDC_SELECCIONAR_DIMENSION, 136, 26, 94, 14),
    kv::DefPushButton("OK", IDOK, 126, 50, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 180, 50, 50, 14),
};

// The upper list has the image buttons to add, edit and delete, 23 units apart; the lower list has
// none. The description between them uses IDC_REFERENCIA, whereas kConfiguraBajanteItems gives
// that id to the reference and IDC_DESCRIPCION to the description. Code shared by the two dialogs
// must not take the ids to mean the same. The text is read-only, so it is changed in the other
// dialog and not here.
constexpr kv::DialogItem kBaseConfiguraBajanteItems[] = {
    kv::Control("", IDC_LISTA, WC_LISTVIEW, kListaInforme, 7, 7, 290, 90),
    kv::Control("", IDC_ANADIR, WC_BUTTON, kBotonImagen, 303, 7, 24, 20),
    kv::Control("", IDC_EDITAR, WC_BUTTON, kBotonImagen, 303, 30, 24, 20),
    kv::Control("", IDC_ELIMINAR, WC_BUTTON, kBotonImagen, 303, 53, 24, 20),
    kv::LText("Description:", IDC_STATIC, 7, 102, 100, 8),
    kv::EditText(IDC_REFERENCIA, 7, 112, 290, 28, kDescripcion | ES_READONLY),
    kv::Control("", IDC_LISTA2, WC_LISTVIEW, kListaInforme, 7, 146, 290, 84),
    kv::DefPushButton("OK", IDOK, 193, 238, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 247, 238, 50, 14),
};

// Two source lists on the left, fittings above in IDC_LISTA2 and valves below in IDC_LISTA3, face
// the drop line's own list on the right, IDC_LISTA. Each source list has its own add button and
// its own look-up button, with separate ids, so a handler knows which list to read. The four
// buttons on the far right belong to the drop line's list. Both columns end at 268: 178 + 90 on
// the left and 72 + 196 on the right.
constexpr kv::DialogItem kConfiguraBajanteItems[] = {
    kv::LText("Reference:", IDC_STATIC, 7, 10, 50, 8),
    kv::EditText(IDC_REFERENCIA, 60, 7, 150, 14, ES_AUTOHSCROLL),
    kv::LText("Description:", IDC_STATIC, 7, 28, 50, 8),
    kv::EditText(IDC_DESCRIPCION, 60, 25, 335, 30, kDescripcion),
    kv::LText("Fittings available in the database", IDC_STATIC, 7, 62, 165, 8),
    kv::Control("", IDC_LISTA2, WC_LISTVIEW, kListaInforme, 7, 72, 165, 90),
    kv::Control("", IDC_ANADIR, WC_BUTTON, kBotonImagen, 177, 72, 24, 20),
    kv::Control("", IDC_CONSULTAR_ACCESORIO, WC_BUTTON, kBotonImagen, 177, 95, 24, 20),
    kv::LText("Valves available in the database", IDC_STATIC, 7, 168, 165, 8),
    kv::Control("", IDC_LISTA3, WC_LISTVIEW, kListaInforme, 7, 178, 165, 90),
    kv::Control("", IDC_ANADIR_VALVULA, WC_BUTTON, kBotonImagen, 177, 178, 24, 20),
    kv::Control("", IDC_CONSULTAR_VALVULA, WC_BUTTON, kBotonImagen, 177, 201, 24, 20),
    kv::LText("Fittings of the drop line", IDC_STATIC, 207, 62, 160, 8),
    kv::Control("", IDC_LISTA, WC_LISTVIEW, kListaInforme, 207, 72, 160, 196),
    kv::Control("", IDC_EDITAR_TAMANO, WC_BUTTON, kBotonImagen, 371, 72, 24, 20),
    kv::Control("", IDC_ELIMINAR, WC_BUTTON, kBotonImagen, 371, 95, 24, 20),
    kv::Control("", IDC_SUBIR, WC_BUTTON, kBotonImagen, 371, 118, 24, 20),
    kv::Control("", IDC_BAJAR, WC_BUTTON, kBotonImagen, 371, 141, 24, 20),
    kv::DefPushButton("OK", IDOK, 291, 276, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 345, 276, 50, 14),
};

// The list and its three image buttons use the same ids as the upper part of
// kBaseConfiguraBajanteItems. The buttons have no text, so their ids are the only thing here that
// tells them apart.
constexpr kv::DialogItem kBasePreciosUserItems[] = {
    kv::Control("", IDC_LISTA, WC_LISTVIEW, kListaInforme, 7, 7, 250, 150),
    kv::Control("", IDC_ANADIR, WC_BUTTON, kBotonImagen, 263, 7, 24, 20),
    kv::Control("", IDC_EDITAR, WC_BUTTON, kBotonImagen, 263, 30, 24, 20),
    kv::Control("", IDC_ELIMINAR, WC_BUTTON, kBotonImagen, 263, 53, 24, 20),
    kv::DefPushButton("OK", IDOK, 153, 164, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 207, 164, 50, 14),
};

// This list spells out its styles instead of using kListaInforme because it leaves out
// LVS_SINGLESEL: several rows can be selected at once, and code that reads the selection has to go
// through all of them. The description ends at 25 + 28 = 53, level with the bottom of the image
// button, 7 + 46.
constexpr kv::DialogItem kItemBasePreciosUserItems[] = {
    kv::LText("Reference:", IDC_STATIC, 7, 10, 50, 8),
    kv::EditText(IDC_REFERENCIA, 60, 7, 150, 14, ES_AUTOHSCROLL),
    kv::LText("Description:", IDC_STATIC, 7, 28, 50, 8),
    kv::EditText(IDC_DESCRIPCION, 60, 25, 300, 28, kDescripcion),
    kv::Control("", IDC_IMAGEN1, WC_BUTTON, BS_PUSHBUTTON | BS_ICON | BS_FLAT, 366, 7, 46, 46),
    kv::Control("", IDC_LISTA, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 60, 405, 200),
    kv::PushButton("Regenerate data", IDC_REGENERAR, 7, 266, 70, 14),
    kv::DefPushButton("OK", IDOK, 308, 266, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 362, 266, 50, 14),
};

// The ids do not describe their fields: IDC_DESCRIPCION holds the pressure, IDC_ANADIR is the
// colour table button, and the IDC_VALOR ids hold the rest. They run from flow in 1109 to price
// code in 1117; 1118 is not used and the connection has 1119. The Tab key follows the order of
// this array and not the ids, so from the weight it goes to the connection (1119) and then to the
// colour (1116).
constexpr kv::DialogItem kItemCompresorItems[] = {
    kv::GroupBox("Model and type: ", IDC_STATIC, 7, 7, 250, 46),
    kv::LText("Model:", IDC_STATIC, 14, 20, 60, 8),
    kv::EditText(IDC_REFERENCIA, 80, 18, 170, 12, ES_AUTOHSCROLL),
    kv::LText("Type:", IDC_STATIC, 14, 36, 60, 8),
    kv::ComboBox(IDC_TIPO, 80, 34, 170, 100, kListaDesplegable),
    kv::GroupBox("Operating parameters: ", IDC_STATIC, 7, 56, 250, 46),
    kv::LText("Pressure (~PRES~):", IDC_STATIC, 14, 69, 62, 8),
    kv::EditText(IDC_DESCRIPCION, 80, 67, 45, 12, kNumero),
    kv::LText("Flow (~CAUDAL~):", IDC_STATIC, 135, 69, 62, 8),
    kv::EditText(IDC_VALOR_1109, 200, 67, 50, 12, kNumero),
    kv::LText("Power (~PELEC~):", IDC_STATIC, 14, 85, 62, 8),
    kv::EditText(IDC_VALOR_1110, 80, 83, 45, 12, kNumero),
    kv::LText("Tank vol. (l):", IDC_STATIC, 135, 85, 62, 8),
    kv::EditText(IDC_VALOR_1111, 200, 83, 50, 12, kNumero),
    kv::GroupBox("Construction parameters: ", IDC_STATIC, 7, 105, 250, 46),
    kv::LText("Length (~DIM~):", IDC_STATIC, 14, 118, 62, 8),
    kv::EditText(IDC_VALOR_1112, 80, 116, 45, 12, kNumero),
    kv::LText("Width (~DIM~):", IDC_STATIC, 135, 118, 62, 8),
    kv::EditText(IDC_VALOR_1113, 200, 116, 50, 12, kNumero),
    kv::LText("Height (~DIM~):", IDC_STATIC, 14, 134, 62, 8),
    kv::EditText(IDC_VALOR_1114, 80, 132, 45, 12, kNumero),
    kv::LText("Weight (Kg):", IDC_STATIC, 135, 134, 62, 8),
    kv::EditText(IDC_VALOR_1115, 200, 132, 50, 12, kNumero),
    kv::GroupBox("Other: ", IDC_STATIC, 7, 154, 250, 62),
    kv::LText("Connection:", IDC_STATIC, 14, 167, 60, 8),
    kv::EditText(IDC_VALOR_1119, 80, 165, 170, 12, ES_AUTOHSCROLL),
    kv::LText("Colour:", IDC_STATIC, 14, 183, 60, 8),
    kv::EditText(IDC_VALOR_1116, 80, 181, 30, 12, ES_CENTER | ES_AUTOHSCROLL),
    kv::PushButton("Colour table ...", IDC_ANADIR, 116, 180, 134, 14, BS_ICON),
    kv::LText("Price code:", IDC_STATIC, 14, 199, 60, 8),
    kv::EditText(IDC_VALOR_1117, 80, 197, 170, 12, ES_AUTOHSCROLL),
    kv::DefPushButton("OK", IDOK, 265, 11, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 265, 29, 50, 14),
};

// The numbers shift against the compressor's: here 1117 is the weight and 1119 the price code,
// while there 1117 is the price code and 1119 the connection. IDC_DESCRIPCION is the refrigerant,
// a text field. Code that loads or saves an item must therefore use the map of its own dialog. The
// frequency is the one operating value that has ES_AUTOHSCROLL in place of kNumero.
constexpr kv::DialogItem kItemSecadorItems[] = {
    kv::GroupBox("Model and type: ", IDC_STATIC, 7, 7, 250, 46),
    kv::LText("Reference:", IDC_STATIC, 14, 20, 60, 8),
    kv::EditText(IDC_REFERENCIA, 80, 18, 170, 12, ES_AUTOHSCROLL),
    kv::LText("Refrigerant:", IDC_STATIC, 14, 36, 60, 8),
    kv::EditText(IDC_DESCRIPCION, 80, 34, 170, 12, ES_AUTOHSCROLL),
    kv::GroupBox("Operating parameters: ", IDC_STATIC, 7, 56, 250, 62),
    kv::LText("Flow (~CAUDAL~):", IDC_STATIC, 14, 69, 62, 8),
    kv::EditText(IDC_VALOR_1109, 80, 67, 45, 12, kNumero),
    kv::LText("Pres. drop (~PRES~):", IDC_STATIC, 135, 69, 62, 8),
    kv::EditText(IDC_VALOR_1110, 200, 67, 50, 12, kNumero),
    kv::LText("No. of phases:", IDC_STATIC, 14, 85, 62, 8),
    kv::EditText(IDC_VALOR_1111, 80, 83, 45, 12, kNumero),
    kv::LText("Voltage (V):", IDC_STATIC, 135, 85, 62, 8),
    kv::EditText(IDC_VALOR_1112, 200, 83, 50, 12, kNumero),
    kv::LText("Frequency (Hz):", IDC_STATIC, 14, 101, 62, 8),
    kv::EditText(IDC_VALOR_1113, 80, 99, 45, 12, ES_AUTOHSCROLL),
    kv::GroupBox("Construction parameters:", IDC_STATIC, 7, 121, 250, 46),
    kv::LText("Length (~DIM~):", IDC_STATIC, 14, 134, 62, 8),
    kv::EditText(IDC_VALOR_1114, 80, 132, 45, 12, kNumero),
    kv::LText("Width (~DIM~):", IDC_STATIC, 135, 134, 62, 8),
    kv::EditText(IDC_VALOR_1115, 200, 132, 50, 12, kNumero),
    kv::LText("Height (~DIM~):", IDC_STATIC, 14, 150, 62, 8),
    kv::EditText(IDC_VALOR_1116, 80, 148, 45, 12, kNumero),
    kv::LText("Weight (Kg):", IDC_STATIC, 135, 150, 62, 8),
    kv::EditText(IDC_VALOR_1117, 200, 148, 50, 12, kNumero),
    kv::GroupBox("Other: ", IDC_STATIC, 7, 170, 250, 46),
    kv::LText("Colour:", IDC_STATIC, 14, 183, 60, 8),
    kv::EditText(IDC_VALOR_1118, 80, 181, 30, 12, ES_CENTER | ES_AUTOHSCROLL),
    kv::PushButton("Colour table ...", IDC_ANADIR, 116, 180, 134, 14, BS_ICON),
    kv::LText("Price code:", IDC_STATIC, 14, 199, 60, 8),
    kv::EditText(IDC_VALOR_1119, 80, 197, 170, 12, ES_AUTOHSCROLL),
    kv::DefPushButton("OK", IDOK, 265, 11, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 265, 29, 50, 14),
};

// A third map of the same ids: IDC_DESCRIPCION is the capacity, IDC_TIPO the orientation, 1113 the
// weight, 1114 the colour and 1115 the price code. With fewer rows the last group box ends at 138
// + 46 = 184, so the window is 191 high against 223 for the compressor and the dryer.
constexpr kv::DialogItem kItemDepositoItems[] = {
    kv::GroupBox("Model: ", IDC_STATIC, 7, 7, 250, 30),
    kv::LText("Reference:", IDC_STATIC, 14, 20, 60, 8),
    kv::EditText(IDC_REFERENCIA, 80, 18, 170, 12, ES_AUTOHSCROLL),
    kv::GroupBox("Operating parameters", IDC_STATIC, 7, 40, 250, 46),
    kv::LText("Capacity (l):", IDC_STATIC, 14, 53, 62, 8),
    kv::EditText(IDC_DESCRIPCION, 80, 51, 45, 12, kNumero),
    kv::LText("Max. pres. (~PRES~):", IDC_STATIC, 135, 53, 62, 8),
    kv::EditText(IDC_VALOR_1109, 200, 51, 50, 12, kNumero),
    kv::LText("Orientation:", IDC_STATIC, 14, 69, 62, 8),
    kv::ComboBox(IDC_TIPO, 80, 67, 80, 60, kListaDesplegable),
    kv::GroupBox("Construction parameters: ", IDC_STATIC, 7, 89, 250, 46),
    kv::LText("Length (~DIM~):", IDC_STATIC, 14, 102, 62, 8),
    kv::EditText(IDC_VALOR_1110, 80, 100, 45, 12, kNumero),
    kv::LText("Width (~DIM~):", IDC_STATIC, 135, 102, 62, 8),
    kv::EditText(IDC_VALOR_1111, 200, 100, 50, 12, kNumero),
    kv::LText("Height (~DIM~):", IDC_STATIC, 14, 118, 62, 8),
    kv::EditText(IDC_VALOR_1112, 80, 116, 45, 12, kNumero),
    kv::LText("Weight (Kg):", IDC_STATIC, 135, 118, 62, 8),
    kv::EditText(IDC_VALOR_1113, 200, 116, 50, 12, kNumero),
    kv::GroupBox("Other: ", IDC_STATIC, 7, 138, 250, 46),
    kv::LText("Colour:", IDC_STATIC, 14, 151, 60, 8),
    kv::EditText(IDC_VALOR_1114, 80, 149, 30, 12, ES_CENTER | ES_AUTOHSCROLL),
    kv::PushButton("Colour table ...", IDC_ANADIR, 116, 148, 134, 14, BS_ICON),
    kv::LText("Price code:", IDC_STATIC, 14, 167, 60, 8),
    kv::EditText(IDC_VALOR_1115, 80, 165, 170, 12, ES_AUTOHSCROLL),
    kv::DefPushButton("OK", IDOK, 265, 11, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 265, 29, 50, 14),
};

// Height and width follow from the items plus a margin of 7: the last group box ends at 154 + 62 =
// 216, giving 223, and the buttons end at 265 + 50 = 315, giving 322. A row added to the items
// needs the same amount added here, or the bottom is cut off.
constexpr kv::DialogTemplate kItemCompresor = Ventana("Compressor data", 322, 223, kItemCompresorItems);
constexpr kv::DialogTemplate kItemSecador = Ventana("Dryer data", 322, 223, kItemSecadorItems);
constexpr kv::DialogTemplate kItemDeposito = Ventana("Tank data", 322, 191, kItemDepositoItems);
constexpr kv::DialogTemplate kBasePreciosUser = Ventana("User price bases", 294, 185, kBasePreciosUserItems);
constexpr kv::DialogTemplate kItemBasePreciosUser = Ventana("User price base", 419, 287, kItemBasePreciosUserItems);
// The width comes from the image buttons and not from Cancel: 303 + 24 + 7 = 334.
constexpr kv::DialogTemplate kBaseConfiguraBajante =
    Ventana("Drop line configurations", 334, 259, kBaseConfiguraBajanteItems);
// The image buttons on the far right end at 371 + 24 = 395, which with the margin gives the width
// of 402.
constexpr kv::DialogTemplate kConfiguraBajante =
    Ventana("Configuration of the drop line's fittings", 402, 297, kConfiguraBajanteItems);
constexpr kv::DialogTemplate kConsulta = Ventana("Look-up: ", 340, 195, kConsultaItems);
constexpr kv::DialogTemplate kAccesorioFijacion = Ventana("Fixing system fitting", 237, 71, kAccesorioFijacionItems);

// Pairs each dialog id with its English template. The templates are in an unnamed namespace, so
// this table is the only way to reach them from outside: a new template has no effect until it has
// a row here. The rows hold pointers, which stay valid because the templates are constants at
// namespace scope and live as long as the program.
constexpr kv::DialogEntry kDialogos[] = {
    {IDD_CONSULTA, &kConsulta},
    {IDD_CONFIGURA_BAJANTE, &kConfiguraBajante},
    {IDD_BASE_CONFIGURA_BAJANTE, &kBaseConfiguraBajante},
    {IDD_ITEM_BASE_PRECIOS_USER, &kItemBasePreciosUser},
    {IDD_BASE_PRECIOS_USER, &kBasePreciosUser},
    {IDD_ITEM_COMPRESOR, &kItemCompresor},
    {IDD_ITEM_SECADOR, &kItemSecador},
    {IDD_ITEM_DEPOSITO, &kItemDeposito},
    {IDD_ACCESORIO_FIJACION, &kAccesorioFijacion},
};

}  // namespace

// Returns a view of the table and copies nothing. The array lives as long as the program, so a
// caller may keep the span.
std::span<const kv::DialogEntry> DialogosCatalogos() { return kDialogos; }

}  // namespace eng
