// Kelvora-ENG: the English templates of the option tabs, the configuration, the results and the label position.
#include "Kelvora/Catalogues/res/ENG/Recursos.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Messages.h"
#include "Platform/Ui/RichEditCtrl.h"

namespace eng {
namespace {

constexpr DWORD kLista = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kPestana = DS_SETFONT | DS_CONTROL | WS_CHILD;

// One criterion per row: the label on the left, its field at kCampo.
constexpr short kEtiqueta = 14, kAnchoEtiqueta = 210, kCampo = 228, kAnchoCampo = 60;
constexpr short Fila(int n) { return short(20 + 15 * n); }

constexpr kv::DialogItem kTabOpcionesItems[] = {
    kv::GroupBox("Sizing criteria: ", IDC_STATIC, 7, 7, 288, 254),
    kv::LText("Working pressure of the network (~PRES~):", IDC_ETIQUETA_PRESION, kEtiqueta, Fila(0) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_PRESION_TRABAJO, kCampo, Fila(0), kAnchoCampo, 12, kNumero),
    kv::LText("Maximum air velocity in the main network (~VEL~):", IDC_ETIQUETA_VELOCIDAD_PRINCIPAL, kEtiqueta,
              Fila(1) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_VELOCIDAD_PRINCIPAL, kCampo, Fila(1), kAnchoCampo, 12, kNumero),
    kv::LText("Maximum air velocity in the outlet network (~VEL~):", IDC_ETIQUETA_VELOCIDAD_TOMAS, kEtiqueta,
              Fila(2) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_VELOCIDAD_TOMAS, kCampo, Fila(2), kAnchoCampo, 12, kNumero),
    kv::LText("Min. pipe diameter in the main network (~DIM~):", IDC_ETIQUETA_DIAMETRO_PRINCIPAL, kEtiqueta,
              Fila(3) + 2, kAnchoEtiqueta, 8),
    kv::ComboBox(IDC_DIAMETRO_PRINCIPAL, kCampo, Fila(3), kAnchoCampo, 120, kLista),
    kv::LText("Min. pipe diameter in the outlet network (~DIM~):", IDC_ETIQUETA_DIAMETRO_TOMAS, kEtiqueta,
              Fila(4) + 2, kAnchoEtiqueta, 8),
    kv::ComboBox(IDC_DIAMETRO_TOMAS, kCampo, Fila(4), kAnchoCampo, 120, kLista),
    kv::LText("Maximum unit pressure drop (~PLIN~):", IDC_ETIQUETA_PERDIDA_UNITARIA, kEtiqueta, Fila(5) + 2,
              kAnchoEtiqueta, 8),
    kv::EditText(IDC_PERDIDA_UNITARIA, kCampo, Fila(5), kAnchoCampo, 12, kNumero),
    kv::LText("Air temperature (~TEMP~):", IDC_STATIC, kEtiqueta, Fila(6) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_TEMPERATURA, kCampo, Fila(6), kAnchoCampo, 12, kNumero),
    kv::LText("Simultaneity factor of consumers (%):", IDC_STATIC, kEtiqueta, Fila(7) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_SIMULTANEIDAD, kCampo, Fila(7), kAnchoCampo, 12, kNumero),
    kv::LText("Margin for extending the installation (%): ", IDC_STATIC, kEtiqueta, Fila(8) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_MARGEN_AMPLIACION, kCampo, Fila(8), kAnchoCampo, 12, kNumero),
    kv::LText("Margin for air leaks (%):", IDC_STATIC, kEtiqueta, Fila(9) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_MARGEN_FUGAS, kCampo, Fila(9), kAnchoCampo, 12, kNumero),
    kv::LText("Share of the total flow in ring runs (%):", IDC_STATIC, kEtiqueta, Fila(10) + 2, kAnchoEtiqueta,
              8),
    kv::EditText(IDC_CAUDAL_ANILLOS, kCampo, Fila(10), kAnchoCampo, 12, kNumero),
    kv::LText("Maximum pressure drop in branches (%):", IDC_STATIC, kEtiqueta, Fila(11) + 2, kAnchoEtiqueta, 8),
    kv::EditText(IDC_PERDIDA_RAMALES, kCampo, Fila(11), kAnchoCampo, 12, kNumero),
    kv::LText("Safety factor in runs (%):", IDC_ETIQUETA_MAYORACION, kEtiqueta, Fila(12) + 2,
              kAnchoEtiqueta, 8, WS_DISABLED),
    kv::EditText(IDC_MAYORACION, kCampo, Fila(12), kAnchoCampo, 12, kNumero | WS_DISABLED),
    kv::CheckBox("Homogenise upstream pipe runs.", IDC_HOMOGENIZAR_AGUAS_ARRIBA, kEtiqueta, Fila(13),
                 270, 10),
    kv::CheckBox("Homogenise pipe runs that belong to a ring", IDC_HOMOGENIZAR_ANILLOS, kEtiqueta,
                 Fila(13) + 12, 270, 10),
    kv::CheckBox("Show/hide the incidences window", IDC_CUADRO_INCIDENCIAS, kEtiqueta, Fila(13) + 24, 270, 10),
    kv::PushButton("Units ...", IDC_UNIDADES, 7, 268, 70, 16, BS_ICON),
    kv::PushButton("Compressors...", IDC_COMPRESORES, 81, 268, 70, 16),
    kv::PushButton("Dryers ...", IDC_SECADORES, 155, 268, 68, 16),
    kv::PushButton("Tanks ...", IDC_DEPOSITOS, 227, 268, 68, 16),
    // Hidden when the tab starts: the small configuration dialog and the shipped catalogues' editors.
    kv::PushButton("Configuration", IDC_CONFIGURACION, 7, 288, 70, 16, BS_ICON),
    kv::PushButton("Pipes ...", IDC_CONDUCTOS, 81, 288, 70, 16),
    kv::PushButton("Fittings ...", IDC_ACCESORIOS, 155, 288, 68, 16),
    kv::PushButton("Valves ...", IDC_VALVULAS, 227, 288, 68, 16),
};

constexpr kv::DialogItem kTabConfigItems[] = {
    kv::GroupBox("Default series and models: ", IDC_STATIC, 7, 7, 288, 78),
    kv::LText("Pipes and fittings:", IDC_STATIC, 14, 22, 120, 8),
    kv::ComboBox(IDC_SERIE_TUBERIAS, 140, 20, 148, 120, kLista),
    kv::LText("Shut-off valves:", IDC_STATIC, 14, 38, 120, 8),
    kv::ComboBox(IDC_VALVULAS_CORTE, 140, 36, 148, 120, kLista),
    kv::LText("Regulating valves:", IDC_STATIC, 14, 54, 120, 8),
    kv::ComboBox(IDC_VALVULAS_REGULADORAS, 140, 52, 148, 120, kLista),
    kv::LText("Prefer pipe lengths of:", IDC_STATIC, 14, 70, 180, 8),
    kv::ComboBox(IDC_TIPO_LONGITUD_TUBERIA, 208, 68, 80, 60, kLista),
    kv::GroupBox("Drop lines: ", IDC_STATIC, 7, 90, 288, 66),
    kv::LText("Preset configuration:", IDC_STATIC, 14, 106, 120, 8),
    kv::ComboBox(IDC_CONFIGURACION_BAJANTE, 140, 104, 124, 120, kLista),
    kv::Control("", IDC_CONFIGURACION, WC_BUTTON, kBotonImagen, 268, 101, 20, 18),
    kv::LText("Length of the vertical run of drop lines (~LONG~): (1)", IDC_STATIC, 14, 124, 190, 8),
    kv::EditText(IDC_LONGITUD_BAJANTE, 228, 122, 60, 12, kNumero),
    kv::LText("(1) Positive value upwards, negative downwards", IDC_STATIC, 14, 140, 274, 8),
    kv::GroupBox("Default fixing system of pipes: ", IDC_STATIC, 7, 161, 288, 112),
    kv::Control("", IDC_LISTA, WC_LISTVIEW,
                LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 14, 174, 274, 76),
    kv::PushButton("Edit ...", IDC_EDITAR_FIJACION, 218, 253, 70, 16, BS_ICON),
};

constexpr short kAnchoCombo = 150;
constexpr kv::DialogItem kConfiguracionItems[] = {
    kv::LText("Default series of pipes and fittings:", IDC_STATIC, 7, 9, 160, 8),
    kv::ComboBox(IDC_SERIE_TUBERIAS, 170, 7, kAnchoCombo, 120, kLista),
    kv::LText("Default series of shut-off valves:", IDC_STATIC, 7, 27, 160, 8),
    kv::ComboBox(IDC_VALVULAS_CORTE, 170, 25, kAnchoCombo, 120, kLista),
    kv::LText("Default series of regulating valves:", IDC_STATIC, 7, 45, 160, 8),
    kv::ComboBox(IDC_VALVULAS_REGULADORAS, 170, 43, kAnchoCombo, 120, kLista),
    kv::LText("Collar/drop line configuration:", IDC_STATIC, 7, 63, 160, 8),
    kv::ComboBox(IDC_CONFIGURACION_BAJANTE, 170, 61, kAnchoCombo, 120, kLista),
    kv::DefPushButton("OK", IDOK, 216, 82, 50, 14),
    kv::PushButton("Cancel", IDCANCEL, 270, 82, 50, 14),
};


constexpr kv::DialogTemplate kTabOpciones = {"", 0, 0, 302, 290, kPestana, 0, "MS Shell Dlg", 8, kTabOpcionesItems};
constexpr kv::DialogTemplate kTabConfig = {"", 0, 0, 302, 280, kPestana, 0, "MS Shell Dlg", 8, kTabConfigItems};
constexpr kv::DialogTemplate kConfiguracion = Ventana("Configuration", 327, 103, kConfiguracionItems);

constexpr kv::DialogItem kInfoResultItems[] = {
    kv::Control("", IDC_INFORME, RICHEDIT_CLASS,
                ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 386, 250),
    kv::DefPushButton("&Close", IDCANCEL, 343, 263, 50, 14),
};


constexpr kv::DialogTemplate kInfoResult = Ventana("Calculation results", 400, 284, kInfoResultItems);

// The eight positions, upper left first, clockwise.

constexpr kv::DialogItem kPosicionaRotulacionItems[] = {
    kv::CheckBox("Label the element", IDC_ROTULAR, 7, 7, 170, 10),
    kv::Icon("#332", IDC_IMAGEN_ROTULO, kRotuloImagenX, kRotuloImagenY, kRotuloImagen, kRotuloImagen),
    kv::Icon("#333", IDC_IMAGEN_SIN_ROTULO, kRotuloImagenX, kRotuloImagenY, kRotuloImagen, kRotuloImagen),
    kv::AutoRadioButton("Place the label in its default position", IDC_POSICION_DEFECTO, 7, 22, 170, 10,
                        WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 1, kRotuloIzquierda, kRotuloArriba, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 2, kRotuloCentro, kRotuloArriba, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 3, kRotuloDerecha, kRotuloArriba, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 4, kRotuloDerecha, kRotuloMedio, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 5, kRotuloDerecha, kRotuloAbajo, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 6, kRotuloCentro, kRotuloAbajo, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 7, kRotuloIzquierda, kRotuloAbajo, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 8, kRotuloIzquierda, kRotuloMedio, 10, 10),
    kv::DefPushButton("OK", IDOK, 73, 104, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 127, 104, 50, 14),
};


constexpr kv::DialogTemplate kPosicionaRotulacion = Ventana("Label position", 184, 125, kPosicionaRotulacionItems);

constexpr kv::DialogEntry kDialogos[] = {
    {IDD_TAB_OPCIONES, &kTabOpciones},
    {IDD_TAB_CONFIG, &kTabConfig},
    {IDD_CONFIGURACION, &kConfiguracion},
    {IDD_INFO_RESULT, &kInfoResult},
    {IDD_POSICIONA_ROTULACION, &kPosicionaRotulacion},
};

}  // namespace

std::span<const kv::DialogEntry> DialogosOpciones() { return kDialogos; }

}  // namespace eng
