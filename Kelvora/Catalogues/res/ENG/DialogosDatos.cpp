// Kelvora-ENG: the English templates of the element data dialogs.
#include "Kelvora/Catalogues/res/ENG/Recursos.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/ListCtrl.h"

namespace eng {
namespace {

// Unlike the constant of the same name in the catalogue templates, this one leaves out
// LVS_SINGLESEL, so a list allows several selected rows unless its dialog adds that style. The
// unnamed namespace keeps the two constants apart.
constexpr DWORD kListaInforme = LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

// The ids with numbers get their meaning from the dialog they are in: the name's check box is 1361
// here, 1360 for the hose, 1362 for the valve and 1525 for the pipe. The hidden check box 1362
// lies almost exactly under 1363, at 116 against 118 with the same left edge and width, so showing
// it means moving or hiding the other. The list adds LVS_SINGLESEL, so its three buttons have at
// most one selected row to deal with.
constexpr kv::DialogItem kDatosCompresorItems[] = {
    Imagen(7, 7),
    kv::CheckBox("Name:", IDC_CHECK_1361, 95, 9, 50, 10),
    kv::EditText(IDC_NOMBRE, 150, 7, 190, 14, ES_AUTOHSCROLL),
    kv::PushButton("Labelling ...", IDC_BOTON_1401, 270, 25, 70, 14),
    kv::CheckBox("Set the compressor values by hand", IDC_CHECK_1360, 95, 45, 245, 10),
    kv::LText("Flow (~CAUDAL~) :", IDC_STATIC, 95, 62, 165, 8),
    kv::EditText(IDC_EDIT_1108, 270, 60, 70, 14, kNumero),
    kv::LText("Maximum pressure (~PRES~):", IDC_STATIC, 95, 80, 165, 8),
    kv::EditText(IDC_EDIT_1109, 270, 78, 70, 14, kNumero),
    kv::LText("Electrical power (~PELEC~):", IDC_STATIC, 95, 98, 165, 8),
    kv::EditText(IDC_EDIT_1110, 270, 96, 70, 14, kNumero),
    Oculto(kv::CheckBox("Count the flow of backup compressors", IDC_CHECK_1362, 7, 116, 245, 10)),
    kv::CheckBox("Reference elevation (~LONG~):", IDC_CHECK_1363, 7, 118, 245, 10),
    kv::EditText(IDC_EDIT_1111, 270, 116, 70, 14, kNumero),
    kv::GroupBox("Model: ", IDC_STATIC, 7, 136, 333, 80),
    kv::Control("", IDC_LISTA_ELEMENTO, WC_LISTVIEW, kListaInforme | LVS_SINGLESEL, 14, 148, 288, 62),
    BotonImagen(IDC_BOTON_1402, 309, 148),
    BotonImagen(IDC_BOTON_1532, 309, 170),
    BotonImagen(IDC_BOTON_1404, 309, 192),
    kv::DefPushButton("OK", IDOK, 236, 222, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 290, 222, 50, 14),
};

// Model and quantity are both read-only, so the user cannot type either of them; the role is the
// only value set directly, and only from its list. The image button 1531 sits at the end of the
// model's row. Code can still write the read-only fields, as ES_READONLY stops only the user's
// input.
constexpr kv::DialogItem kDatosModeloCompresorItems[] = {
    kv::GroupBox("Compressor:", IDC_STATIC, 7, 7, 226, 66),
    kv::LText("Model:", IDC_STATIC, 14, 22, 50, 8),
    kv::EditText(IDC_NOMBRE, 70, 20, 128, 14, ES_AUTOHSCROLL | ES_READONLY),
    BotonImagen(IDC_BOTON_1531, 202, 17),
    kv::LText("Quantity:", IDC_STATIC, 14, 40, 50, 8),
    kv::EditText(IDC_EDIT_1108, 70, 38, 40, 14, kNumero | ES_READONLY),
    kv::LText("Role:", IDC_STATIC, 14, 57, 50, 8),
    kv::ComboBox(IDC_COMBO_1029, 70, 55, 80, 60, kListaDesplegable),
    kv::DefPushButton("OK", IDOK, 129, 80, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 183, 80, 50, 14),
};

// Check boxes stand before the name, the series, the size and the length, while the run type has a
// plain label. The size takes two combo boxes on one row, 1030 and 1032. IDC_BOTON_1401 is the
// image button beside the list here, and labelling is 1403, although 1401 is labelling in the
// hose, fitting and valve dialogs. The hidden button 1402 has its own place below 1401, so it can
// be shown without covering anything.
constexpr kv::DialogItem kDatosConductoItems[] = {
    Imagen(7, 7),
    kv::CheckBox("Name:", IDC_CHECK_1525, 90, 9, 62, 10),
    kv::EditText(IDC_NOMBRE, 155, 7, 198, 14, ES_AUTOHSCROLL),
    kv::LText("Run type:", IDC_STATIC, 90, 27, 62, 8),
    kv::ComboBox(IDC_COMBO_1031, 155, 25, 198, 80, kListaDesplegable),
    kv::CheckBox("Pipe series:", IDC_CHECK_1360, 90, 45, 62, 10),
    kv::ComboBox(IDC_COMBO_1029, 155, 43, 170, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 329, 40),
    kv::CheckBox("Size:", IDC_CHECK_1361, 90, 63, 62, 10),
    kv::ComboBox(IDC_COMBO_1030, 155, 61, 75, 120, kListaDesplegable),
    kv::ComboBox(IDC_COMBO_1032, 235, 61, 118, 60, kListaDesplegable),
    kv::CheckBox("Length (~LONG~):", IDC_CHECK_1364, 90, 81, 103, 10),
    kv::EditText(IDC_EDIT_1108, 198, 79, 50, 14, kNumero),
    kv::CheckBox("Default run", IDC_CHECK_1363, 258, 77, 95, 10),
    kv::CheckBox("Do not check", IDC_CHECK_1365, 258, 89, 95, 10),
    kv::CheckBox("Pipe run fixed to wall/ceiling with a fixing system", IDC_CHECK_1362, 7, 106, 346, 10),
    kv::Control("", IDC_LISTA_ELEMENTO, WC_LISTVIEW, kListaInforme, 7, 119, 316, 76),
    BotonImagen(IDC_BOTON_1401, 329, 119),
    Oculto(kv::PushButton("...", IDC_BOTON_1402, 329, 142, 24, 14)),
    kv::PushButton("Labelling ...", IDC_BOTON_1403, 7, 203, 70, 14),
    kv::DefPushButton("OK", IDOK, 249, 203, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 303, 203, 50, 14),
};

// The size is chosen in 1033, not in 1030 as in the pipe dialog. Here 1030 is a hidden combo box
// that starts at the same point as 1033, 150 by 79, and is wider, 125 against 70; showing both
// would put one on top of the other. Hidden controls still exist, so code that looks up 1030 or
// 1531 by id finds them.
constexpr kv::DialogItem kDatosTuboFlexibleItems[] = {
    Imagen(7, 7),
    kv::CheckBox("Name:", IDC_CHECK_1360, 95, 9, 52, 10),
    kv::EditText(IDC_NOMBRE, 150, 7, 183, 14, ES_AUTOHSCROLL),
    kv::LText("Run type:", IDC_STATIC, 95, 27, 52, 8),
    kv::ComboBox(IDC_COMBO_1031, 150, 25, 183, 80, kListaDesplegable),
    kv::LText("Mount type:", IDC_STATIC, 95, 45, 52, 8),
    kv::ComboBox(IDC_COMBO_1032, 150, 43, 183, 80, kListaDesplegable),
    kv::LText("Series:", IDC_STATIC, 95, 63, 52, 8),
    kv::ComboBox(IDC_COMBO_1029, 150, 61, 183, 120, kListaDesplegable),
    Oculto(kv::ComboBox(IDC_COMBO_1030, 150, 79, 125, 120, kListaDesplegable)),
    Oculto(BotonImagen(IDC_BOTON_1531, 279, 76)),
    kv::CheckBox("Size:", IDC_CHECK_1361, 95, 81, 52, 10),
    kv::ComboBox(IDC_COMBO_1033, 150, 79, 70, 120, kListaDesplegable),
    kv::ComboBox(IDC_COMBO_1034, 150, 97, 183, 60, kListaDesplegable),
    kv::PushButton("Labelling ...", IDC_BOTON_1401, 7, 118, 70, 14),
    kv::DefPushButton("OK", IDOK, 229, 118, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 283, 118, 50, 14),
};

// The name has two captions in one place: the check box 1360 and the hidden text 1571, one unit
// lower. They are alternatives, so showing the text calls for hiding the check box. The text has a
// number of its own because a control with IDC_STATIC could not be singled out to be shown. The
// size is read-only and cannot be typed here.
constexpr kv::DialogItem kDatosAccesorioItems[] = {
    Imagen(7, 7),
    kv::GroupBox("Fitting data: ", IDC_STATIC, 92, 4, 221, 84),
    kv::CheckBox("Name:", IDC_CHECK_1360, 99, 18, 50, 10),
    Oculto(kv::LText("Name:", 1571, 99, 19, 50, 8)),
    kv::EditText(IDC_NOMBRE, 152, 16, 153, 14, ES_AUTOHSCROLL),
    kv::LText("Model:", IDC_STATIC, 99, 36, 50, 8),
    kv::ComboBox(IDC_COMBO_1029, 152, 34, 125, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 281, 31),
    kv::LText("Size:", IDC_STATIC, 99, 54, 50, 8),
    kv::EditText(IDC_EDIT_1109, 152, 52, 60, 14, ES_AUTOHSCROLL | ES_READONLY),
    Oculto(kv::CheckBox("Permanent fitting", IDC_CHECK_1361, 99, 71, 150, 10)),
    kv::PushButton("Labelling ...", IDC_BOTON_1401, 7, 95, 70, 14),
    kv::DefPushButton("OK", IDOK, 209, 95, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 263, 95, 50, 14),
};

// The regulating pressure's label has the id 1561, so that it can be changed together with its
// field, 1108. The same number is an edit field in the level change and drop line dialogs, so it
// must not be used to mean the label elsewhere. The size, 1109, is read-only.
constexpr kv::DialogItem kDatosValvulaItems[] = {
    Imagen(7, 7),
    kv::GroupBox("Valve properties:", IDC_STATIC, 92, 4, 241, 102),
    kv::CheckBox("Name:", IDC_CHECK_1362, 99, 18, 50, 10),
    kv::EditText(IDC_NOMBRE, 152, 16, 173, 14, ES_AUTOHSCROLL),
    kv::CheckBox("Model:", IDC_CHECK_1360, 99, 36, 50, 10),
    kv::ComboBox(IDC_COMBO_1029, 152, 34, 145, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 301, 31),
    kv::LText("Size:", IDC_STATIC, 99, 54, 50, 8),
    kv::EditText(IDC_EDIT_1109, 152, 52, 60, 14, ES_AUTOHSCROLL | ES_READONLY),
    kv::LText("Regulating pressure (~PRES~):", 1561, 99, 72, 140, 8),
    kv::EditText(IDC_EDIT_1108, 245, 70, 80, 14, kNumero),
    kv::CheckBox("Mounted on a component: compressor, dryer, ...", IDC_CHECK_1361, 99, 89, 226, 10),
    kv::PushButton("Labelling ...", IDC_BOTON_1401, 7, 113, 70, 14),
    kv::DefPushButton("OK", IDOK, 229, 113, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 283, 113, 50, 14),
};

// The hidden check box 1360 has the same text as the second group box and lies on its caption
// line, so it can stand in for the plain title. The labels 1539 and 1540 have ids so that they can
// follow the state of their fields. The size is in 1111 here because 1109 holds the minimum
// service pressure, whereas in the fitting and valve dialogs 1109 is the size.
constexpr kv::DialogItem kDatosAparatoItems[] = {
    Imagen(7, 7),
    kv::GroupBox("Consumer data: ", IDC_STATIC, 92, 4, 241, 68),
    kv::CheckBox("Name:", IDC_CHECK_1361, 99, 18, 50, 10),
    kv::EditText(IDC_NOMBRE, 152, 16, 173, 14, ES_AUTOHSCROLL),
    kv::LText("Model:", IDC_STATIC, 99, 36, 50, 8),
    kv::ComboBox(IDC_COMBO_1029, 152, 34, 145, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 301, 31),
    kv::LText("Size:", IDC_STATIC, 99, 54, 50, 8),
    kv::EditText(IDC_EDIT_1111, 152, 52, 60, 14, ES_AUTOHSCROLL | ES_READONLY),
    kv::GroupBox("Consumption data:", IDC_STATIC, 92, 76, 241, 48),
    Oculto(kv::CheckBox("Consumption data:", IDC_CHECK_1360, 99, 76, 90, 10)),
    kv::LText("Consumption (~CAUDAL~):", 1539, 99, 90, 140, 8),
    kv::EditText(IDC_EDIT_1108, 245, 88, 80, 14, kNumero),
    kv::LText("Minimum service pressure (~PRES~):", 1540, 99, 107, 140, 8),
    kv::EditText(IDC_EDIT_1109, 245, 105, 80, 14, kNumero),
    kv::PushButton("Labelling ...", IDC_BOTON_1401, 7, 131, 70, 14),
    kv::DefPushButton("OK", IDOK, 229, 131, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 283, 131, 50, 14),
};

// The plainest of the element dialogs: a name and a pressure drop, with no model. The group box
// ends at 56, but the buttons stay at 95, the same place as in the tank and dryer dialogs, and the
// window has the same size as theirs.
constexpr kv::DialogItem kDatosComponenteItems[] = {
    Imagen(7, 7),
    kv::GroupBox("Component properties:", IDC_STATIC, 92, 4, 241, 52),
    kv::CheckBox("Name:", IDC_CHECK_1360, 99, 18, 50, 10),
    kv::EditText(IDC_NOMBRE, 152, 16, 173, 14, ES_AUTOHSCROLL),
    kv::LText("Pressure drop in the component (~PERD~):", IDC_STATIC, 99, 36, 160, 8),
    kv::EditText(IDC_EDIT_1108, 265, 34, 60, 14, kNumero),
    kv::PushButton("Labelling ...", IDC_BOTON_1401, 7, 95, 70, 14),
    kv::DefPushButton("OK", IDOK, 229, 95, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 283, 95, 50, 14),
};

// The tank and the dryer: one layout, their own texts.
#define KV_DATOS_EQUIPO_COMPONENTE(grupo, perdida)                                          \
  {                                                                                          \
    Imagen(7, 7), kv::GroupBox(grupo, IDC_STATIC, 92, 4, 241, 70),                           \
        kv::CheckBox("Name:", IDC_CHECK_1360, 99, 18, 50, 10),                             \
        kv::EditText(IDC_NOMBRE, 152, 16, 173, 14, ES_AUTOHSCROLL),                          \
        kv::LText("Model:", IDC_STATIC, 99, 36, 50, 8),                                     \
        kv::EditText(IDC_EDIT_1109, 152, 34, 121, 14, ES_AUTOHSCROLL | ES_READONLY),         \
        BotonImagen(IDC_BOTON_1531, 277, 31), BotonImagen(IDC_BOTON_1532, 303, 31),          \
        kv::LText(perdida, IDC_STATIC, 99, 55, 160, 8),                                      \
        kv::EditText(IDC_EDIT_1108, 265, 53, 60, 14, kNumero),                               \
        kv::PushButton("Labelling ...", IDC_BOTON_1401, 7, 95, 70, 14),                     \
        kv::DefPushButton("OK", IDOK, 229, 95, 50, 14, WS_GROUP),                       \
        kv::PushButton("Cancel", IDCANCEL, 283, 95, 50, 14),                               \
  }
// The macro expands to a whole braced initialiser, so the array's length is counted from it. Ids
// and positions are the same for the tank and the dryer: 1109 is the read-only model, 1108 the
// pressure drop, and 1531 and 1532 are the image buttons. A change in the macro moves both dialogs
// at once.
constexpr kv::DialogItem kDatosDepositoItems[] =
    KV_DATOS_EQUIPO_COMPONENTE("Tank properties", "Pressure drop in the tank (~PERD~):");
// Only the group title and the pressure drop label differ from the tank's, so code written against
// the ids of one works on the other.
constexpr kv::DialogItem kDatosSecadorItems[] =
    KV_DATOS_EQUIPO_COMPONENTE("Dryer properties:", "Pressure drop in the dryer (~PERD~):");
#undef KV_DATOS_EQUIPO_COMPONENTE

// The level difference carries its direction in its sign, so 3 goes up and -3 goes down; a
// negative value is valid input here. The size's second combo box is 1031, an id that means the
// run type in the pipe and hose dialogs. The hidden fields 1114 and 1561 and the hidden button
// 1532 share the row of the last check box, but start at 225, to the right of its end at 199.
constexpr kv::DialogItem kDatosCambioNivelItems[] = {
    Imagen(7, 7),
    kv::GroupBox("Vertical pipe run: ", IDC_STATIC, 92, 4, 261, 110),
    kv::CheckBox("Name:", IDC_CHECK_1362, 99, 18, 55, 10),
    kv::EditText(IDC_NOMBRE, 157, 16, 188, 14, ES_AUTOHSCROLL),
    kv::CheckBox("Pipe series:", IDC_CHECK_1360, 99, 36, 57, 10),
    kv::ComboBox(IDC_COMBO_1029, 157, 34, 160, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 321, 31),
    kv::CheckBox("Size:", IDC_CHECK_1361, 99, 54, 55, 10),
    kv::ComboBox(IDC_COMBO_1030, 157, 52, 75, 120, kListaDesplegable),
    kv::ComboBox(IDC_COMBO_1031, 237, 52, 108, 60, kListaDesplegable),
    kv::LText("Level difference (~LONG~):", IDC_STATIC, 99, 72, 120, 8),
    kv::EditText(IDC_EDIT_1108, 225, 70, 60, 14, kNumero),
    kv::LText("Positive value: upwards, negative: downwards", IDC_STATIC, 99, 87, 246, 8),
    kv::CheckBox("Do not check", IDC_CHECK_1363, 99, 99, 100, 10),
    Oculto(kv::EditText(IDC_EDIT_1114, 225, 97, 60, 14, ES_READONLY)),
    Oculto(kv::EditText(1561, 290, 97, 30, 14, ES_READONLY)),
    Oculto(BotonImagen(IDC_BOTON_1532, 321, 94)),
    kv::CheckBox("Pipe run fixed with a fixing system", IDC_CHECK_1364, 7, 120, 300, 10),
    kv::Control("", IDC_LISTA_ELEMENTO, WC_LISTVIEW, kListaInforme, 7, 133, 316, 60),
    BotonImagen(IDC_BOTON_1401, 329, 133),
    kv::PushButton("Labelling ...", IDC_BOTON_1402, 7, 201, 70, 14),
    kv::DefPushButton("OK", IDOK, 249, 201, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 303, 201, 50, 14),
};

// The associated fitting's model and size, 1114 and 1561, are read-only, with the image button
// 1404 between them. The field 1109 below the configuration row is a read-only box of several
// lines, although 1109 is a size, a model or a pressure in other dialogs. The labels 1542 and 1543
// have ids so that they can be reached along with the consumption and minimum pressure fields.
// IDC_BOTON_1401 is one of the configuration's three image buttons here; labelling is 1403 and the
// list's button is 1406.
constexpr kv::DialogItem kDatosBajanteItems[] = {
    Imagen(7, 7),
    kv::CheckBox("Name:", IDC_CHECK_1363, 95, 9, 57, 10),
    kv::EditText(IDC_NOMBRE, 155, 7, 258, 14, ES_AUTOHSCROLL),
    kv::CheckBox("Pipe series:", IDC_CHECK_1360, 95, 27, 57, 10),
    kv::ComboBox(IDC_COMBO_1029, 155, 25, 229, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1532, 389, 22),
    kv::CheckBox("Size:", IDC_CHECK_1361, 95, 45, 57, 10),
    kv::ComboBox(IDC_COMBO_1030, 155, 43, 75, 120, kListaDesplegable),
    kv::LText("Length of the vertical run (~LONG~):", IDC_STATIC, 95, 63, 165, 8),
    kv::EditText(IDC_EDIT_1108, 263, 61, 60, 14, kNumero),
    kv::CheckBox("Length of the horizontal run (~LONG~):", IDC_CHECK_1365, 95, 79, 165, 10),
    kv::EditText(IDC_EDIT_1110, 263, 77, 60, 14, kNumero),
    kv::CheckBox("Horizontal run at the start of the drop line", IDC_CHECK_1366, 95, 93, 318, 10),
    kv::GroupBox("Associated fitting: ", IDC_STATIC, 7, 106, 406, 36),
    kv::LText("Model:", IDC_STATIC, 14, 121, 34, 8),
    kv::EditText(IDC_EDIT_1114, 50, 119, 200, 14, ES_AUTOHSCROLL | ES_READONLY),
    BotonImagen(IDC_BOTON_1404, 254, 116),
    kv::LText("Size:", IDC_STATIC, 284, 121, 32, 8),
    kv::EditText(1561, 318, 119, 88, 14, ES_AUTOHSCROLL | ES_READONLY),
    Oculto(kv::CheckBox("", IDC_CHECK_1362, 7, 148, 8, 10)),
    kv::LText("Consumption (~CAUDAL~):", 1542, 14, 149, 110, 8),
    kv::EditText(IDC_EDIT_1111, 126, 147, 60, 14, kNumero),
    kv::LText("Minimum pressure (~PRES~):", 1543, 200, 149, 110, 8),
    kv::EditText(IDC_EDIT_1112, 315, 147, 60, 14, kNumero),
    kv::CheckBox("Drop line configuration:", IDC_CHECK_1525, 7, 169, 120, 10),
    kv::ComboBox(IDC_COMBO_1031, 130, 167, 200, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 335, 164),
    BotonImagen(IDC_BOTON_1401, 361, 164),
    BotonImagen(IDC_BOTON_1402, 387, 164),
    kv::EditText(IDC_EDIT_1109, 7, 188, 406, 28, ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL),
    kv::CheckBox("Run fixed with a fixing system", IDC_CHECK_1364, 7, 222, 200, 10),
    kv::Control("", IDC_LISTA_ELEMENTO, WC_LISTVIEW, kListaInforme, 7, 235, 376, 56),
    BotonImagen(IDC_BOTON_1406, 389, 235),
    kv::PushButton("Labelling ...", IDC_BOTON_1403, 7, 299, 70, 14),
    kv::DefPushButton("OK", IDOK, 309, 299, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 363, 299, 50, 14),
};

// The selection summary's twelve choices, hidden until the dialog shows one per kind present.
#define KV_OPCION(i) Oculto(kv::AutoRadioButton("", IDC_OPCION_PRIMERA + i, 14, 20 + 13 * i, 220, 10, (i) ? 0 : WS_GROUP | WS_TABSTOP))
// Option i has the id IDC_OPCION_PRIMERA + i and its top at 20 + 13 * i, so option 0 is at 20 and
// option 11 at 163, ending at 173 inside the group box that ends at 179. Only option 0 has
// WS_GROUP, and OK starts the next group, so checking one option clears the others. The captions
// are empty and must be set before an option is shown. Each place is fixed, so showing options 0
// and 3 alone leaves a gap unless they are moved.
constexpr kv::DialogItem kCuadroSeleccionItems[] = {
    kv::GroupBox("Selected entities: ", IDC_STATIC, 7, 7, 234, 172),
    KV_OPCION(0), KV_OPCION(1), KV_OPCION(2), KV_OPCION(3), KV_OPCION(4),  KV_OPCION(5),
    KV_OPCION(6), KV_OPCION(7), KV_OPCION(8), KV_OPCION(9), KV_OPCION(10), KV_OPCION(11),
    kv::DefPushButton("OK", IDOK, 137, 185, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 191, 185, 50, 14),
};
#undef KV_OPCION


// The sizes in this block follow from the OK and Cancel row plus a margin of 7: 290 + 50 + 7 = 347
// wide and 222 + 14 + 7 = 243 high. When rows are added, move the buttons and enlarge the window
// by the same amount.
constexpr kv::DialogTemplate kDatosCompresor = Ventana("Compressor properties", 347, 243, kDatosCompresorItems);
constexpr kv::DialogTemplate kDatosModeloCompresor =
    Ventana("Compressor model data", 240, 101, kDatosModeloCompresorItems);
constexpr kv::DialogTemplate kDatosConducto = Ventana("Pipe properties", 360, 224, kDatosConductoItems);
constexpr kv::DialogTemplate kDatosTuboFlexible =
    Ventana("Hose properties", 340, 139, kDatosTuboFlexibleItems);
constexpr kv::DialogTemplate kDatosAccesorio = Ventana("Fitting properties", 320, 116, kDatosAccesorioItems);
constexpr kv::DialogTemplate kDatosValvula = Ventana("Valve properties", 340, 134, kDatosValvulaItems);
constexpr kv::DialogTemplate kDatosAparato = Ventana("Consumer properties", 340, 152, kDatosAparatoItems);
// The title has a % where the titles beside it name the element, and no element name is fixed in
// this template.
constexpr kv::DialogTemplate kDatosComponente = Ventana("% properties", 340, 116, kDatosComponenteItems);
constexpr kv::DialogTemplate kDatosDeposito = Ventana("Tank properties", 340, 116, kDatosDepositoItems);
constexpr kv::DialogTemplate kDatosSecador = Ventana("Dryer properties", 340, 116, kDatosSecadorItems);
// Cancel ends at 303 + 50 = 353 and at 201 + 14 = 215, which gives 360 by 222.
constexpr kv::DialogTemplate kDatosCambioNivel =
    Ventana("Level change properties", 360, 222, kDatosCambioNivelItems);
// The tallest and widest of these windows: 363 + 50 + 7 = 420 by 299 + 14 + 7 = 320.
constexpr kv::DialogTemplate kDatosBajante = Ventana("Drop line properties", 420, 320, kDatosBajanteItems);
constexpr kv::DialogTemplate kCuadroSeleccion = Ventana("Properties", 248, 206, kCuadroSeleccionItems);

// Gives each template its dialog id, and is the only way out of the unnamed namespace for them. A
// template without a row here cannot be found by id, and a row with the wrong id would open
// another element's layout, whose numbered controls mean different things.
constexpr kv::DialogEntry kDialogos[] = {
    {IDD_DATOS_COMPRESOR, &kDatosCompresor},
    {IDD_DATOS_MODELO_COMPRESOR, &kDatosModeloCompresor},
    {IDD_DATOS_CONDUCTO, &kDatosConducto},
    {IDD_DATOS_TUBO_FLEXIBLE, &kDatosTuboFlexible},
    {IDD_DATOS_ACCESORIO, &kDatosAccesorio},
    {IDD_DATOS_VALVULA, &kDatosValvula},
    {IDD_DATOS_APARATO, &kDatosAparato},
    {IDD_DATOS_COMPONENTE, &kDatosComponente},
    {IDD_DATOS_DEPOSITO, &kDatosDeposito},
    {IDD_DATOS_SECADOR, &kDatosSecador},
    {IDD_DATOS_CAMBIO_NIVEL, &kDatosCambioNivel},
    {IDD_DATOS_BAJANTE, &kDatosBajante},
    {IDD_CUADRO_SELECCION, &kCuadroSeleccion},
};

}  // namespace

// Hands out the element data table in the same form as DialogosCatalogos does for the catalogues.
// The span refers to constant data that lasts as long as the program, so nobody has to free it.
std::span<const kv::DialogEntry> DialogosDatos() { return kDialogos; }

}  // namespace eng
