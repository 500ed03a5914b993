/*
 * Describes the catalogue dialogs as constant data. Each array of controls is wrapped by a
 * template that adds title, size, style and font, and kDialogos pairs resource ids with the
 * templates, both those built here and those that the included headers bring. DialogosCatalogos
 * hands the table out. Positions and sizes are in dialog units, and each window built here ends 7
 * units past its outermost controls, so moving an edge control means changing the template's size
 * too. The order of the controls in an array is also their tab order.
 */
#include "Kelvora/Catalogues/res/Dialogos.h"

#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "Kelvora/Catalogues/res/DialogosDibujo.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

// DS_SETFONT is what makes the font name and point size of a template count; dialog units follow
// the font, so without it every control would change size. DS_CENTER places the window, which is
// why the templates can leave their origin at 0, 0.
constexpr DWORD kVentana = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The two image buttons stand left of the list, ending at 7 + 46 = 53 against its start at 60. The
// list and the Cancelar button share the right edge, 60 + 273 = 283 + 50 = 333, so they have to be
// moved together.
constexpr kv::DialogItem kConsultaItems[] = {
    kv::Control("", IDC_IMAGEN1, WC_BUTTON, kBotonImagen, 7, 7, 46, 42),
    kv::Control("", IDC_IMAGEN2, WC_BUTTON, kBotonImagen, 7, 53, 46, 42),
    kv::Control("", IDC_LISTA, WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 60,
                7, 273, 160),
    kv::DefPushButton("Aceptar", IDOK, 229, 174, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 283, 174, 50, 14),
};

// The accessory is shown read-only and the metres are typed. The size has no field of its own
// here, only the button that selects it. The name, that button and Cancelar all end at 230.
constexpr kv::DialogItem kAccesorioFijacionItems[] = {
    kv::LText("Accesorio:", IDC_STATIC, 7, 10, 60, 8),
    kv::EditText(IDC_ACCESORIO, 70, 7, 160, 14, ES_AUTOHSCROLL | ES_READONLY),
    kv::LText("Metros/unidad:", IDC_STATIC, 7, 29, 60, 8),
    kv::EditText(IDC_METROS_UNIDAD, 70, 26, 60, 14, ES_RIGHT | ES_AUTOHSCROLL),
    kv::PushButton("Seleccionar dimensión ...", IDC_SELECCIONAR_DIMENSION, 136, 26, 94, 14),
    kv::DefPushButton("Aceptar", IDOK, 126, 50, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 180, 50, 50, 14),
};

// One selected row at a time gives the edit, delete and move buttons beside a list a single
// target. LVS_SHOWSELALWAYS keeps that row marked when the focus goes to the button.
constexpr DWORD kListaInforme = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
// Without ES_AUTOHSCROLL long lines wrap at the box's width. Without ES_WANTRETURN the Enter key
// presses the default button instead of breaking the line, which takes Ctrl+Enter.
constexpr DWORD kDescripcion = ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;

// IDC_REFERENCIA is the read-only description here, but the editable reference in
// kConfiguraBajanteItems, so code that goes by the id cannot be shared between the two dialogs.
// The image buttons are 20 high and come every 23 units: 7, 30, 53. Aceptar and Cancelar end at
// 297 with the lists, not with the image buttons.
constexpr kv::DialogItem kBaseConfiguraBajanteItems[] = {
    kv::Control("", IDC_LISTA, WC_LISTVIEW, kListaInforme, 7, 7, 290, 90),
    kv::Control("", IDC_ANADIR, WC_BUTTON, kBotonImagen, 303, 7, 24, 20),
    kv::Control("", IDC_EDITAR, WC_BUTTON, kBotonImagen, 303, 30, 24, 20),
    kv::Control("", IDC_ELIMINAR, WC_BUTTON, kBotonImagen, 303, 53, 24, 20),
    kv::LText("Descripción:", IDC_STATIC, 7, 102, 100, 8),
    kv::EditText(IDC_REFERENCIA, 7, 112, 290, 28, kDescripcion | ES_READONLY),
    kv::Control("", IDC_LISTA2, WC_LISTVIEW, kListaInforme, 7, 146, 290, 84),
    kv::DefPushButton("Aceptar", IDOK, 193, 238, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 247, 238, 50, 14),
};

// The two catalogue lists on the left feed the riser's own list on the right, each with its
// buttons at its right side. IDC_LISTA is the riser's list, IDC_LISTA2 the accessories and
// IDC_LISTA3 the valves. The left lists span 72 to 162 and 178 to 268, and the right one 72 + 196
// = 268, so both sides end level; a change of height on one side needs the same on the other.
constexpr kv::DialogItem kConfiguraBajanteItems[] = {
    kv::LText("Referencia:", IDC_STATIC, 7, 10, 50, 8),
    kv::EditText(IDC_REFERENCIA, 60, 7, 150, 14, ES_AUTOHSCROLL),
    kv::LText("Descripción:", IDC_STATIC, 7, 28, 50, 8),
    kv::EditText(IDC_DESCRIPCION, 60, 25, 335, 30, kDescripcion),
    kv::LText("Accesorios disponibles en la base de datos", IDC_STATIC, 7, 62, 165, 8),
    kv::Control("", IDC_LISTA2, WC_LISTVIEW, kListaInforme, 7, 72, 165, 90),
    kv::Control("", IDC_ANADIR, WC_BUTTON, kBotonImagen, 177, 72, 24, 20),
    kv::Control("", IDC_CONSULTAR_ACCESORIO, WC_BUTTON, kBotonImagen, 177, 95, 24, 20),
    kv::LText("Válvulas disponibles en la base de datos", IDC_STATIC, 7, 168, 165, 8),
    kv::Control("", IDC_LISTA3, WC_LISTVIEW, kListaInforme, 7, 178, 165, 90),
    kv::Control("", IDC_ANADIR_VALVULA, WC_BUTTON, kBotonImagen, 177, 178, 24, 20),
    kv::Control("", IDC_CONSULTAR_VALVULA, WC_BUTTON, kBotonImagen, 177, 201, 24, 20),
    kv::LText("Accesorios de la bajante", IDC_STATIC, 207, 62, 160, 8),
    kv::Control("", IDC_LISTA, WC_LISTVIEW, kListaInforme, 207, 72, 160, 196),
    kv::Control("", IDC_EDITAR_TAMANO, WC_BUTTON, kBotonImagen, 371, 72, 24, 20),
    kv::Control("", IDC_ELIMINAR, WC_BUTTON, kBotonImagen, 371, 95, 24, 20),
    kv::Control("", IDC_SUBIR, WC_BUTTON, kBotonImagen, 371, 118, 24, 20),
    kv::Control("", IDC_BAJAR, WC_BUTTON, kBotonImagen, 371, 141, 24, 20),
    kv::DefPushButton("Aceptar", IDOK, 291, 276, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 345, 276, 50, 14),
};

// The same three buttons, at the same heights, as in kBaseConfiguraBajanteItems, with the same
// ids; only the dialog's own class tells which list they act on.
constexpr kv::DialogItem kBasePreciosUserItems[] = {
    kv::Control("", IDC_LISTA, WC_LISTVIEW, kListaInforme, 7, 7, 250, 150),
    kv::Control("", IDC_ANADIR, WC_BUTTON, kBotonImagen, 263, 7, 24, 20),
    kv::Control("", IDC_EDITAR, WC_BUTTON, kBotonImagen, 263, 30, 24, 20),
    kv::Control("", IDC_ELIMINAR, WC_BUTTON, kBotonImagen, 263, 53, 24, 20),
    kv::DefPushButton("Aceptar", IDOK, 153, 164, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 207, 164, 50, 14),
};

// This list leaves out LVS_SINGLESEL, unlike kListaInforme, so several rows can be selected at
// once and code that reads the selection has to loop. The image button ends at 366 + 46 = 412,
// level with the list and with Cancelar.
constexpr kv::DialogItem kItemBasePreciosUserItems[] = {
    kv::LText("Referencia:", IDC_STATIC, 7, 10, 50, 8),
    kv::EditText(IDC_REFERENCIA, 60, 7, 150, 14, ES_AUTOHSCROLL),
    kv::LText("Descripción:", IDC_STATIC, 7, 28, 50, 8),
    kv::EditText(IDC_DESCRIPCION, 60, 25, 300, 28, kDescripcion),
    kv::Control("", IDC_IMAGEN1, WC_BUTTON, BS_PUSHBUTTON | BS_ICON | BS_FLAT, 366, 7, 46, 46),
    kv::Control("", IDC_LISTA, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 60, 405, 200),
    kv::PushButton("Regenerar datos", IDC_REGENERAR, 7, 266, 70, 14),
    kv::DefPushButton("Aceptar", IDOK, 308, 266, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 362, 266, 50, 14),
};


// The ids are shared with the dryer and tank dialogs but not their meaning: IDC_DESCRIPCION is the
// pressure here, the refrigerant in the dryer and the capacity in the tank. Tags such as ~PRES~
// hold the place of a unit's text, while litres and kilograms are written out. Rows come every 16
// units, and each label sits 2 below its edit box so that the texts line up. The combo's height of
// 100 is that of the dropped list, not of the closed box.
constexpr kv::DialogItem kItemCompresorItems[] = {
    kv::GroupBox("Modelo y tipo: ", IDC_STATIC, 7, 7, 250, 46),
    kv::LText("Modelo:", IDC_STATIC, 14, 20, 60, 8),
    kv::EditText(IDC_REFERENCIA, 80, 18, 170, 12, ES_AUTOHSCROLL),
    kv::LText("Tipo:", IDC_STATIC, 14, 36, 60, 8),
    kv::ComboBox(IDC_TIPO, 80, 34, 170, 100, kListaDesplegable),
    kv::GroupBox("Parámetros de funcionamiento: ", IDC_STATIC, 7, 56, 250, 46),
    kv::LText("Presión (~PRES~):", IDC_STATIC, 14, 69, 62, 8),
    kv::EditText(IDC_DESCRIPCION, 80, 67, 45, 12, kNumero),
    kv::LText("Caudal (~CAUDAL~):", IDC_STATIC, 135, 69, 62, 8),
    kv::EditText(IDC_VALOR_1109, 200, 67, 50, 12, kNumero),
    kv::LText("Potencia (~PELEC~):", IDC_STATIC, 14, 85, 62, 8),
    kv::EditText(IDC_VALOR_1110, 80, 83, 45, 12, kNumero),
    kv::LText("Vol. depósito (l):", IDC_STATIC, 135, 85, 62, 8),
    kv::EditText(IDC_VALOR_1111, 200, 83, 50, 12, kNumero),
    kv::GroupBox("Parámetros constructivos: ", IDC_STATIC, 7, 105, 250, 46),
    kv::LText("Largo (~DIM~):", IDC_STATIC, 14, 118, 62, 8),
    kv::EditText(IDC_VALOR_1112, 80, 116, 45, 12, kNumero),
    kv::LText("Ancho (~DIM~):", IDC_STATIC, 135, 118, 62, 8),
    kv::EditText(IDC_VALOR_1113, 200, 116, 50, 12, kNumero),
    kv::LText("Alto (~DIM~):", IDC_STATIC, 14, 134, 62, 8),
    kv::EditText(IDC_VALOR_1114, 80, 132, 45, 12, kNumero),
    kv::LText("Peso (Kg):", IDC_STATIC, 135, 134, 62, 8),
    kv::EditText(IDC_VALOR_1115, 200, 132, 50, 12, kNumero),
    kv::GroupBox("Otros: ", IDC_STATIC, 7, 154, 250, 62),
    kv::LText("Conexión:", IDC_STATIC, 14, 167, 60, 8),
    kv::EditText(IDC_VALOR_1119, 80, 165, 170, 12, ES_AUTOHSCROLL),
    kv::LText("Color:", IDC_STATIC, 14, 183, 60, 8),
    kv::EditText(IDC_VALOR_1116, 80, 181, 30, 12, ES_CENTER | ES_AUTOHSCROLL),
    kv::PushButton("Tabla de colores ...", IDC_ANADIR, 116, 180, 134, 14, BS_ICON),
    kv::LText("Código precios:", IDC_STATIC, 14, 199, 60, 8),
    kv::EditText(IDC_VALOR_1117, 80, 197, 170, 12, ES_AUTOHSCROLL),
    kv::DefPushButton("Aceptar", IDOK, 265, 11, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 265, 29, 50, 14),
};

// IDC_VALOR_1119 is the price code here but the connection in the compressor dialog, and
// IDC_VALOR_1117 is the weight here but the price code there. The frequency box takes a plain
// ES_AUTOHSCROLL where the other figures take kNumero, so it does not share their style.
constexpr kv::DialogItem kItemSecadorItems[] = {
    kv::GroupBox("Modelo y tipo: ", IDC_STATIC, 7, 7, 250, 46),
    kv::LText("Referencia:", IDC_STATIC, 14, 20, 60, 8),
    kv::EditText(IDC_REFERENCIA, 80, 18, 170, 12, ES_AUTOHSCROLL),
    kv::LText("Refrigerante:", IDC_STATIC, 14, 36, 60, 8),
    kv::EditText(IDC_DESCRIPCION, 80, 34, 170, 12, ES_AUTOHSCROLL),
    kv::GroupBox("Parámetros de funcionamiento: ", IDC_STATIC, 7, 56, 250, 62),
    kv::LText("Caudal (~CAUDAL~):", IDC_STATIC, 14, 69, 62, 8),
    kv::EditText(IDC_VALOR_1109, 80, 67, 45, 12, kNumero),
    kv::LText("Caída pres. (~PRES~):", IDC_STATIC, 135, 69, 62, 8),
    kv::EditText(IDC_VALOR_1110, 200, 67, 50, 12, kNumero),
    kv::LText("Nº de fases:", IDC_STATIC, 14, 85, 62, 8),
    kv::EditText(IDC_VALOR_1111, 80, 83, 45, 12, kNumero),
    kv::LText("Tensión (V):", IDC_STATIC, 135, 85, 62, 8),
    kv::EditText(IDC_VALOR_1112, 200, 83, 50, 12, kNumero),
    kv::LText("Frecuencia (Hz):", IDC_STATIC, 14, 101, 62, 8),
    kv::EditText(IDC_VALOR_1113, 80, 99, 45, 12, ES_AUTOHSCROLL),
    kv::GroupBox("Parámetros constructivos:", IDC_STATIC, 7, 121, 250, 46),
    kv::LText("Largo (~DIM~):", IDC_STATIC, 14, 134, 62, 8),
    kv::EditText(IDC_VALOR_1114, 80, 132, 45, 12, kNumero),
    kv::LText("Ancho (~DIM~):", IDC_STATIC, 135, 134, 62, 8),
    kv::EditText(IDC_VALOR_1115, 200, 132, 50, 12, kNumero),
    kv::LText("Alto (~DIM~):", IDC_STATIC, 14, 150, 62, 8),
    kv::EditText(IDC_VALOR_1116, 80, 148, 45, 12, kNumero),
    kv::LText("Peso (Kg):", IDC_STATIC, 135, 150, 62, 8),
    kv::EditText(IDC_VALOR_1117, 200, 148, 50, 12, kNumero),
    kv::GroupBox("Otros: ", IDC_STATIC, 7, 170, 250, 46),
    kv::LText("Color:", IDC_STATIC, 14, 183, 60, 8),
    kv::EditText(IDC_VALOR_1118, 80, 181, 30, 12, ES_CENTER | ES_AUTOHSCROLL),
    kv::PushButton("Tabla de colores ...", IDC_ANADIR, 116, 180, 134, 14, BS_ICON),
    kv::LText("Código precios:", IDC_STATIC, 14, 199, 60, 8),
    kv::EditText(IDC_VALOR_1119, 80, 197, 170, 12, ES_AUTOHSCROLL),
    kv::DefPushButton("Aceptar", IDOK, 265, 11, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 265, 29, 50, 14),
};

// The numbered ids run one or more places behind the other two dialogs: the price code is
// IDC_VALOR_1115 and the length IDC_VALOR_1110. IDC_TIPO is the orientation here and the type in
// the compressor dialog. IDC_ANADIR opens the colour table in all three, although it is the add
// button of the list dialogs.
constexpr kv::DialogItem kItemDepositoItems[] = {
    kv::GroupBox("Modelo: ", IDC_STATIC, 7, 7, 250, 30),
    kv::LText("Referencia:", IDC_STATIC, 14, 20, 60, 8),
    kv::EditText(IDC_REFERENCIA, 80, 18, 170, 12, ES_AUTOHSCROLL),
    kv::GroupBox("Parámetros de funcionamiento", IDC_STATIC, 7, 40, 250, 46),
    kv::LText("Capacidad (l):", IDC_STATIC, 14, 53, 62, 8),
    kv::EditText(IDC_DESCRIPCION, 80, 51, 45, 12, kNumero),
    kv::LText("Presión máx. (~PRES~):", IDC_STATIC, 135, 53, 62, 8),
    kv::EditText(IDC_VALOR_1109, 200, 51, 50, 12, kNumero),
    kv::LText("Orientación:", IDC_STATIC, 14, 69, 62, 8),
    kv::ComboBox(IDC_TIPO, 80, 67, 80, 60, kListaDesplegable),
    kv::GroupBox("Parámetros constructivos: ", IDC_STATIC, 7, 89, 250, 46),
    kv::LText("Largo (~DIM~):", IDC_STATIC, 14, 102, 62, 8),
    kv::EditText(IDC_VALOR_1110, 80, 100, 45, 12, kNumero),
    kv::LText("Ancho (~DIM~):", IDC_STATIC, 135, 102, 62, 8),
    kv::EditText(IDC_VALOR_1111, 200, 100, 50, 12, kNumero),
    kv::LText("Alto (~DIM~):", IDC_STATIC, 14, 118, 62, 8),
    kv::EditText(IDC_VALOR_1112, 80, 116, 45, 12, kNumero),
    kv::LText("Peso (Kg):", IDC_STATIC, 135, 118, 62, 8),
    kv::EditText(IDC_VALOR_1113, 200, 116, 50, 12, kNumero),
    kv::GroupBox("Otros: ", IDC_STATIC, 7, 138, 250, 46),
    kv::LText("Color:", IDC_STATIC, 14, 151, 60, 8),
    kv::EditText(IDC_VALOR_1114, 80, 149, 30, 12, ES_CENTER | ES_AUTOHSCROLL),
    kv::PushButton("Tabla de colores ...", IDC_ANADIR, 116, 148, 134, 14, BS_ICON),
    kv::LText("Código precios:", IDC_STATIC, 14, 167, 60, 8),
    kv::EditText(IDC_VALOR_1115, 80, 165, 170, 12, ES_AUTOHSCROLL),
    kv::DefPushButton("Aceptar", IDOK, 265, 11, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 265, 29, 50, 14),
};

// The width is Aceptar's right edge plus the margin, 265 + 50 + 7 = 322, and the height the last
// group's end plus the margin, 154 + 62 + 7 = 223.
constexpr kv::DialogTemplate kItemCompresor = {
    "Datos del compresor", 0, 0, 322, 223, kVentana, 0, "MS Shell Dlg", 8, kItemCompresorItems};
// The same size as the compressor's: the groups differ in height but the last one also ends at 170
// + 46 = 216.
constexpr kv::DialogTemplate kItemSecador = {
    "Datos del secador", 0, 0, 322, 223, kVentana, 0, "MS Shell Dlg", 8, kItemSecadorItems};
// Two rows of 16 fewer than the compressor's, hence 223 - 32 = 191.
constexpr kv::DialogTemplate kItemDeposito = {
    "Datos del depósito", 0, 0, 322, 191, kVentana, 0, "MS Shell Dlg", 8, kItemDepositoItems};
// The image buttons set the width, 263 + 24 + 7 = 294, and Aceptar and Cancelar the height, 164 +
// 14 + 7 = 185.
constexpr kv::DialogTemplate kBasePreciosUser = {
    "Bases de precios del usuario", 0, 0, 294, 185, kVentana, 0, "MS Shell Dlg", 8, kBasePreciosUserItems};
// The list sets the width, 7 + 405 + 7 = 419.
constexpr kv::DialogTemplate kItemBasePreciosUser = {
    "Base de precios del usuario", 0, 0, 419, 287, kVentana, 0, "MS Shell Dlg", 8, kItemBasePreciosUserItems};
// The lower list ends at 230 and the buttons at 252, which with the margin makes 259.
constexpr kv::DialogTemplate kBaseConfiguraBajante = {
    "Configuración de bajantes", 0, 0, 334, 259, kVentana, 0, "MS Shell Dlg", 8, kBaseConfiguraBajanteItems};
// The rightmost image buttons give 371 + 24 + 7 = 402, and the bottom buttons 276 + 14 + 7 = 297.
constexpr kv::DialogTemplate kConfiguraBajante = {
    "Configuración de accesorios en bajante", 0, 0, 402, 297, kVentana, 0, "MS Shell Dlg", 8, kConfiguraBajanteItems};
constexpr kv::DialogTemplate kConsulta = {"Consulta: ", 0, 0, 340, 195, kVentana, 0, "MS Shell Dlg", 8, kConsultaItems};
// The smallest of these windows: 180 + 50 + 7 = 237 by 50 + 14 + 7 = 71.
constexpr kv::DialogTemplate kAccesorioFijacion = {
    "Accesorio de fijación", 0, 0, 237, 71, kVentana, 0, "MS Shell Dlg", 8, kAccesorioFijacionItems};

// A template takes effect only through its entry here, since its own name cannot be reached from
// outside the namespace. The entries up to IDD_ACCESORIO_FIJACION point to the templates above,
// the rest to those of the included headers. Only addresses are held, so the templates must keep
// static storage, as namespace constants do.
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
    {IDD_TAB_OPCIONES, &kTabOpciones},
    {IDD_TAB_CONFIG, &kTabConfig},
    {IDD_CONFIGURACION, &kConfiguracion},
    {IDD_INFO_RESULT, &kInfoResult},
    {IDD_POSICIONA_ROTULACION, &kPosicionaRotulacion},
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
    {IDD_CONFIGURA_DETALLE, &kConfiguraDetalle},
    {IDD_CONFIGURA_ROTULACION, &kConfiguraRotulacion},
    {IDD_CONFIG_TABLA_RESULT, &kConfigTablaResult},
    {IDD_CONFIGURA_CUADRICULA, &kConfiguraCuadricula},
    {IDD_GIRO_PLANTILLA, &kGiroPlantilla},
    {IDD_CALIBRAR_PLANO, &kCalibrarPlano},
};

}  // namespace

// Returns a view, not a copy. The table lives as long as the program, so the caller may keep the
// span, and its length follows the array when an entry is added.
std::span<const kv::DialogEntry> DialogosCatalogos() { return kDialogos; }
