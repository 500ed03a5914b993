/*
 * Lays out the design options as two child pages, one for the sizing criteria and one for the
 * default series, drop lines and fixings, plus a small window that repeats four of the second
 * page's choices. The pages have no OK or Cancel of their own, while the window has both. Several
 * labels carry a token between tildes, such as ~PRES~, where others show a unit such as (%); the
 * English templates use tokens of the same form, so keep them intact when a text is edited.
 */
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

// CBS_DROPDOWNLIST lets the user pick an entry but not type one. The height given to a combo box
// with this style, such as 120, covers the dropped list and not just the closed field, so a small
// value would leave no room for the entries.
constexpr DWORD kLista = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// DS_CONTROL makes the page's controls part of the parent dialog's Tab order and keyboard
// handling, and WS_CHILD places it inside the parent. DS_SETFONT says that the template carries a
// font; the dialog units are measured from that font, so changing it rescales the whole page.
constexpr DWORD kPestana = DS_SETFONT | DS_CONTROL | WS_CHILD;

// One criterion per row: the label on the left, its field at kCampo.
constexpr short kEtiqueta = 14, kAnchoEtiqueta = 210, kCampo = 228, kAnchoCampo = 60;
// Top of row n: Fila(0) is 20, Fila(1) is 35 and Fila(13) is 215. Labels add 2, which centres
// their 8 units of text on a 12 unit field. The sum is an int, hence the cast back to short.
constexpr short Fila(int n) { return short(20 + 15 * n); }

// Rows 0 to 12 hold a label and a field, then three check boxes follow 12 units apart at 215, 227
// and 239, inside the group box that ends at 261. Labels that have an id of their own can be
// reached from code; those with IDC_STATIC share one id and cannot be told apart. The row of
// IDC_MAYORACION starts disabled, label and field alike, so both must be enabled together.
constexpr kv::DialogItem kTabOpcionesItems[] = {
    kv::GroupBox("Criterios de dimensionado: ", IDC_STATIC, 7, 7, 288, 254),
    kv::LText("Presión de trabajo de la red (~PRES~):", IDC_ETIQUETA_PRESION, kEtiqueta, Fila(0) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_PRESION_TRABAJO, kCampo, Fila(0), kAnchoCampo, 12, kNumero),
    kv::LText("Velocidad máxima del aire en red principal (~VEL~):", IDC_ETIQUETA_VELOCIDAD_PRINCIPAL, kEtiqueta,
              Fila(1) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_VELOCIDAD_PRINCIPAL, kCampo, Fila(1), kAnchoCampo, 12, kNumero),
    kv::LText("Velocidad máxima del aire en red a tomas (~VEL~):", IDC_ETIQUETA_VELOCIDAD_TOMAS, kEtiqueta,
              Fila(2) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_VELOCIDAD_TOMAS, kCampo, Fila(2), kAnchoCampo, 12, kNumero),
    kv::LText("Diámetro mín. de conductos en red principal (~DIM~):", IDC_ETIQUETA_DIAMETRO_PRINCIPAL, kEtiqueta,
              Fila(3) + 2, kAnchoEtiqueta, 8),
    kv::ComboBox(IDC_DIAMETRO_PRINCIPAL, kCampo, Fila(3), kAnchoCampo, 120, kLista),
    kv::LText("Diámetro mín. de conductos en red a tomas (~DIM~):", IDC_ETIQUETA_DIAMETRO_TOMAS, kEtiqueta,
              Fila(4) + 2, kAnchoEtiqueta, 8),
    kv::ComboBox(IDC_DIAMETRO_TOMAS, kCampo, Fila(4), kAnchoCampo, 120, kLista),
    kv::LText("Pérdida de presión unitaria máxima (~PLIN~):", IDC_ETIQUETA_PERDIDA_UNITARIA, kEtiqueta, Fila(5) + 2,
              kAnchoEtiqueta, 8),
    kv::EditText(IDC_PERDIDA_UNITARIA, kCampo, Fila(5), kAnchoCampo, 12, kNumero),
    kv::LText("Temperatura del aire (~TEMP~):", IDC_STATIC, kEtiqueta, Fila(6) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_TEMPERATURA, kCampo, Fila(6), kAnchoCampo, 12, kNumero),
    kv::LText("Coeficiente de simultaneidad en aparatos (%):", IDC_STATIC, kEtiqueta, Fila(7) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_SIMULTANEIDAD, kCampo, Fila(7), kAnchoCampo, 12, kNumero),
    kv::LText("Margen por ampliación de la instalación (%): ", IDC_STATIC, kEtiqueta, Fila(8) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_MARGEN_AMPLIACION, kCampo, Fila(8), kAnchoCampo, 12, kNumero),
    kv::LText("Margen por pérdidas de fugas de aire (%):", IDC_STATIC, kEtiqueta, Fila(9) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_MARGEN_FUGAS, kCampo, Fila(9), kAnchoCampo, 12, kNumero),
    kv::LText("Caudal total a aplicar en tramos en anillos (%):", IDC_STATIC, kEtiqueta, Fila(10) + 2, kAnchoEtiqueta,
              8),
    kv::EditText(IDC_CAUDAL_ANILLOS, kCampo, Fila(10), kAnchoCampo, 12, kNumero),
    kv::LText("Pérdida de presión máxima en ramales (%):", IDC_STATIC, kEtiqueta, Fila(11) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_PERDIDA_RAMALES, kCampo, Fila(11), kAnchoCampo, 12, kNumero),
    kv::LText("Coeficiente de mayoración en tramos (%):", IDC_ETIQUETA_MAYORACION, kEtiqueta, Fila(12) + 2,
              kAnchoEtiqueta, 8, WS_DISABLED),
    kv::EditText(IDC_MAYORACION, kCampo, Fila(12), kAnchoCampo, 12, kNumero | WS_DISABLED),
    kv::CheckBox("Homogenizar tramos de tubería aguas arriba.", IDC_HOMOGENIZAR_AGUAS_ARRIBA, kEtiqueta, Fila(13),
                 270, 10),
    kv::CheckBox("Homogenizar tramos de tubería perteneciente a un anillo", IDC_HOMOGENIZAR_ANILLOS, kEtiqueta,
                 Fila(13) + 12, 270, 10),
    kv::CheckBox("Ver/ocultar el cuadro de incidencias", IDC_CUADRO_INCIDENCIAS, kEtiqueta, Fila(13) + 24, 270, 10),
    kv::PushButton("Unidades ...", IDC_UNIDADES, 7, 268, 70, 16, BS_ICON),
    kv::PushButton("Compresores...", IDC_COMPRESORES, 81, 268, 70, 16),
    kv::PushButton("Secadores ...", IDC_SECADORES, 155, 268, 68, 16),
    kv::PushButton("Depósitos ...", IDC_DEPOSITOS, 227, 268, 68, 16),
    // Hidden when the tab starts: the small configuration dialog and the shipped catalogues' editors.
    kv::PushButton("Configuración", IDC_CONFIGURACION, 7, 288, 70, 16, BS_ICON),
    kv::PushButton("Conductos ...", IDC_CONDUCTOS, 81, 288, 70, 16),
    kv::PushButton("Accesorios ...", IDC_ACCESORIOS, 155, 288, 68, 16),
    kv::PushButton("Válvulas ...", IDC_VALVULAS, 227, 288, 68, 16),
};

// The three group boxes are stacked 5 units apart and end at 85, 156 and 273. IDC_CONFIGURACION is
// the image button beside the drop line list here, but a text button on the options page; ids need
// to be unique only within one dialog. The length's sign gives its direction, as note (1) tells
// the user. LVS_SHOWSELALWAYS keeps the chosen fixing row marked while the focus is on the edit
// button.
constexpr kv::DialogItem kTabConfigItems[] = {
    kv::GroupBox("Series y modelos por defecto: ", IDC_STATIC, 7, 7, 288, 78),
    kv::LText("Tuberías y accesorios:", IDC_STATIC, 14, 22, 120, 8),
    kv::ComboBox(IDC_SERIE_TUBERIAS, 140, 20, 148, 120, kLista),
    kv::LText("Valvulas de corte:", IDC_STATIC, 14, 38, 120, 8),
    kv::ComboBox(IDC_VALVULAS_CORTE, 140, 36, 148, 120, kLista),
    kv::LText("Valvulas reguladora:", IDC_STATIC, 14, 54, 120, 8),
    kv::ComboBox(IDC_VALVULAS_REGULADORAS, 140, 52, 148, 120, kLista),
    kv::LText("Considerar preferentemente tramos de tubería de:", IDC_STATIC, 14, 70, 180, 8),
    kv::ComboBox(IDC_TIPO_LONGITUD_TUBERIA, 208, 68, 80, 60, kLista),
    kv::GroupBox("Bajantes: ", IDC_STATIC, 7, 90, 288, 66),
    kv::LText("Preconfiguración:", IDC_STATIC, 14, 106, 120, 8),
    kv::ComboBox(IDC_CONFIGURACION_BAJANTE, 140, 104, 124, 120, kLista),
    kv::Control("", IDC_CONFIGURACION, WC_BUTTON, kBotonImagen, 268, 101, 20, 18),
    kv::LText("Longitud del tramo vertical de bajantes (~LONG~): (1)", IDC_STATIC, 14, 124, 190, 8),
    kv::EditText(IDC_LONGITUD_BAJANTE, 228, 122, 60, 12, kNumero),
    kv::LText("(1) Valor positivo sentido ascendente, negativo descendente", IDC_STATIC, 14, 140, 274, 8),
    kv::GroupBox("Sistema de fijacción por defecto en tuberías: ", IDC_STATIC, 7, 161, 288, 112),
    kv::Control("", IDC_LISTA, WC_LISTVIEW,
                LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 14, 174, 274, 76),
    kv::PushButton("Editar ...", IDC_EDITAR_FIJACION, 218, 253, 70, 16, BS_ICON),
};

// The combo boxes start at 170, so 170 + 150 + 7 gives the window's width of 327.
constexpr short kAnchoCombo = 150;
// These four combo boxes have the same ids as their counterparts in kTabConfigItems, so an id
// means the same choice in both places. Rows are 18 units apart, with each label 2 units below the
// top of its field.
constexpr kv::DialogItem kConfiguracionItems[] = {
    kv::LText("Serie por defecto para tuberías y accesorios:", IDC_STATIC, 7, 9, 160, 8),
    kv::ComboBox(IDC_SERIE_TUBERIAS, 170, 7, kAnchoCombo, 120, kLista),
    kv::LText("Serie por defecto para valvulas de corte:", IDC_STATIC, 7, 27, 160, 8),
    kv::ComboBox(IDC_VALVULAS_CORTE, 170, 25, kAnchoCombo, 120, kLista),
    kv::LText("Serie por defecto para valvulas reguladora:", IDC_STATIC, 7, 45, 160, 8),
    kv::ComboBox(IDC_VALVULAS_REGULADORAS, 170, 43, kAnchoCombo, 120, kLista),
    kv::LText("Configuración del collarín/bajante:", IDC_STATIC, 7, 63, 160, 8),
    kv::ComboBox(IDC_CONFIGURACION_BAJANTE, 170, 61, kAnchoCombo, 120, kLista),
    kv::DefPushButton("Aceptar", IDOK, 216, 82, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 270, 82, 50, 14),
};

}  // namespace

// The title is empty because a child page shows no caption. The group box ends at 7 + 288 = 295,
// which leaves 7 units to the width of 302.
const kv::DialogTemplate kTabOpciones = {"", 0, 0, 302, 290, kPestana, 0, "MS Shell Dlg", 8, kTabOpcionesItems};
// It has the same width as kTabOpciones. The last group box ends at 161 + 112 = 273, 7 units above
// the bottom.
const kv::DialogTemplate kTabConfig = {"", 0, 0, 302, 280, kPestana, 0, "MS Shell Dlg", 8, kTabConfigItems};
const kv::DialogTemplate kConfiguracion = Ventana("Configuración", 327, 103, kConfiguracionItems);
