// Kelvora-ENG: the English templates of the budget configuration, its concept editor and the
// incidences window.
#include "Kelvora/Network/res/ENG/Recursos.h"
#include "Kelvora/Network/res/Dialogos.h"
#include "Kelvora/Network/res/EstilosDialogos.h"

namespace eng {
namespace {

// Coordinates are dialog units, given as x, y, width, height. The image buttons at x 282 are 22
// wide and end at 304, leaving a margin of 7 in the 311 wide window. A combo box's height covers
// its dropped list, hence 100 rather than one line. The exchange rate label has its own
// identifier, unlike the IDC_STATIC ones, so code can address it and replace "EUR to XXX:".
constexpr kv::DialogItem kConfigPresupuestoItems[] = {
    kv::LText("Discount (%):", IDC_STATIC, 7, 9, 70, 8),
    kv::EditText(IDC_PRESUPUESTO_DESCUENTO, 80, 7, 50, 12, kNumero),
    kv::CheckBox("Show the number of boxes of each item in the budget", IDC_PRESUPUESTO_CAJAS, 7, 24, 297, 10),
    kv::CheckBox("Use a custom price base:", IDC_PRESUPUESTO_BASE_USUARIO, 7, 40, 150, 10),
    kv::ComboBox(IDC_PRESUPUESTO_BASE, 160, 38, 116, 100, kDesplegable),
    kv::Control("", IDC_PRESUPUESTO_BASES, WC_BUTTON, kBotonImagen, 282, 35, 22, 18),
    kv::LText("Currency:", IDC_STATIC, 7, 60, 40, 8),
    kv::ComboBox(IDC_PRESUPUESTO_MONEDA, 50, 58, 110, 100, kDesplegable),
    kv::CheckBox("€ parity", IDC_PRESUPUESTO_PARIDAD, 170, 59, 80, 10),
    kv::LText("EUR to XXX:", IDC_PRESUPUESTO_ETIQUETA_CAMBIO, 7, 78, 100, 8),
    kv::EditText(IDC_PRESUPUESTO_CAMBIO, 110, 76, 60, 12, kNumero),
    kv::Control("", IDC_PRESUPUESTO_ACTUALIZAR, WC_BUTTON, kBotonImagen, 176, 73, 22, 18),
    kv::LText("Available items:", IDC_STATIC, 7, 96, 200, 8),
    kv::Control("", IDC_PRESUPUESTO_DISPONIBLES, WC_LISTVIEW, kLista, 7, 106, 270, 100),
    kv::Control("", IDC_PRESUPUESTO_SELECCIONAR, WC_BUTTON, kBotonImagen, 282, 106, 22, 20),
    kv::LText("Items added to the budget:", IDC_STATIC, 7, 212, 200, 8),
    kv::Control("", IDC_PRESUPUESTO_ANADIDOS, WC_LISTVIEW, kLista, 7, 222, 270, 114),
    kv::Control("", IDC_PRESUPUESTO_EDITAR, WC_BUTTON, kBotonImagen, 282, 222, 22, 20),
    kv::Control("", IDC_PRESUPUESTO_ELIMINAR, WC_BUTTON, kBotonImagen, 282, 245, 22, 20),
    kv::DefPushButton("OK", IDOK, 200, 342, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 254, 342, 50, 14),
};

// ES_WANTRETURN lets Enter start a new line in the item text instead of pressing the default OK
// button. The code box is read-only for the user, though a program can still set it.
constexpr kv::DialogItem kConceptoPresupuestoItems[] = {
    kv::LText("Item:", IDC_STATIC, 7, 9, 50, 8),
    kv::EditText(IDC_CONCEPTO_TEXTO, 60, 7, 206, 26, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL),
    kv::LText("Code:", IDC_STATIC, 7, 40, 50, 8),
    kv::EditText(IDC_CONCEPTO_CODIGO, 60, 38, 80, 12, ES_AUTOHSCROLL | ES_READONLY),
    kv::LText("Price:", IDC_CONCEPTO_ETIQUETA_PRECIO, 150, 40, 36, 8),
    kv::EditText(IDC_CONCEPTO_PRECIO, 190, 38, 76, 12, kNumero),
    kv::LText("Quantity:", IDC_STATIC, 7, 56, 50, 8),
    kv::EditText(IDC_CONCEPTO_CANTIDAD, 60, 54, 80, 12, kNumero),
    kv::CheckBox("No discount applies", IDC_CONCEPTO_SIN_DESCUENTO, 150, 55, 116, 10),
    kv::DefPushButton("OK", IDOK, 162, 70, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 216, 70, 50, 14),
};

// BS_PUSHBUTTON is zero, so adding BS_DEFPUSHBUTTON to kBotonImagen makes the select button the
// default one, which Enter presses. Close carries IDCANCEL, so Esc and the title bar's close box
// send the same command as a click on it. The last label starts empty and has its own identifier
// so that the count can be written into it.
constexpr kv::DialogItem kCuadroIncidenciasItems[] = {
    kv::Control("", IDC_INCIDENCIAS_LISTA, WC_LISTVIEW, kLista, 7, 7, 365, 98),
    kv::Control("", IDC_INCIDENCIAS_SELECCIONAR, WC_BUTTON, kBotonImagen | BS_DEFPUSHBUTTON, 378, 7, 22, 20),
    kv::Control("", IDC_INCIDENCIAS_EDITAR, WC_BUTTON, kBotonImagen, 378, 30, 22, 20),
    kv::Control("&Close", IDCANCEL, WC_BUTTON, BS_PUSHBUTTON, 350, 110, 50, 14),
    kv::LText("No. of incidences:", IDC_STATIC, 7, 112, 70, 8),
    kv::LText("", IDC_INCIDENCIAS_NUMERO, 80, 112, 60, 8),
};

// DS_CENTER in kVentana centres the window, so the zero position has no effect. Dialog units scale
// with the font, so another face or size resizes the whole layout.
constexpr kv::DialogTemplate kConfigPresupuesto = {
    "Budget setup", 0, 0, 311, 363, kVentana, 0, "MS Shell Dlg", 8, kConfigPresupuestoItems};
// The 273 width is the right edge of the Cancel button, 216 + 50, plus a margin of 7.
constexpr kv::DialogTemplate kConceptoPresupuesto = {
    "Budget", 0, 0, 273, 88, kVentana, 0, "MS Shell Dlg", 8, kConceptoPresupuestoItems};
// Without DS_CENTER the position counts: 0, 0 is measured from the owner's client area.
constexpr kv::DialogTemplate kCuadroIncidencias = {
    "Incidences window", 0, 0, 407, 127, kVentanaNoModal, 0, "MS Shell Dlg", 8, kCuadroIncidenciasItems};

// Stores addresses of the templates above, which must have static storage for this constant table
// to be valid.
constexpr kv::DialogEntry kDialogos[] = {
    {IDD_CONFIG_PRESUPUESTO, &kConfigPresupuesto},
    {IDD_CONCEPTO_PRESUPUESTO, &kConceptoPresupuesto},
    {IDD_CUADRO_INCIDENCIAS, &kCuadroIncidencias},
};

}  // namespace

// The span views static data, so callers may keep it; a dialog is reachable here only once it has
// an entry in kDialogos.
std::span<const kv::DialogEntry> DialogosRed() { return kDialogos; }

}  // namespace eng
