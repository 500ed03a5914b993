// Kelvora-ENG: the English templates of the drawing option dialogs.
#include "Kelvora/Catalogues/res/ENG/Recursos.h"
#include "Kelvora/Catalogues/res/DialogosDibujo.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/Messages.h"

namespace eng {
namespace {

constexpr DWORD kListaFuentes = kListaDesplegable | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT;

constexpr kv::DialogItem kConfiguraDetalleItems[] = {
    kv::GroupBox("Orientation:", IDC_STATIC, 7, 4, 70, 40),
    kv::AutoRadioButton("Landscape", IDC_HORIZONTAL, 14, 16, 58, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Portrait", IDC_HORIZONTAL + 1, 14, 29, 58, 10),
    kv::GroupBox("Paper: ", IDC_STATIC, 82, 4, 132, 52, WS_GROUP),
    kv::LText("Paper size:", IDC_STATIC, 89, 18, 60, 8),
    kv::ComboBox(IDC_PAPEL, 150, 16, 58, 80, kListaDesplegable),
    kv::LText("Resolution:", IDC_STATIC, 89, 37, 60, 8),
    kv::ComboBox(IDC_RESOLUCION, 150, 35, 58, 80, kListaDesplegable),
    kv::CheckBox("Show title block", IDC_CAJETIN, 7, 49, 72, 10),
    kv::DefPushButton("OK", IDOK, 110, 61, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 164, 61, 50, 14),
};

constexpr kv::DialogItem kConfiguraRotulacionItems[] = {
    kv::LText("Font:", IDC_STATIC, 7, 9, 40, 8),
    kv::ComboBox(IDC_FUENTE_DIBUJO, 50, 7, 192, 120, kListaFuentes),
    kv::LText("Size: ", IDC_STATIC, 7, 28, 40, 8),
    kv::EditText(IDC_TAMANO_DIBUJO, 50, 26, 50, 14, kNumero),
    kv::GroupBox("Labelling type: ", IDC_STATIC, 7, 46, 115, 44),
    kv::AutoRadioButton("Short labels", IDC_ROTULACION_REDUCIDA, 14, 58, 104, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Full labels", IDC_ROTULACION_REDUCIDA + 1, 14, 72, 104, 10),
    kv::GroupBox("", IDC_STATIC, 127, 46, 115, 44, WS_GROUP),
    kv::AutoRadioButton("Solid background", IDC_FONDO_SOLIDO, 134, 58, 104, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Transparent background", IDC_FONDO_SOLIDO + 1, 134, 72, 104, 10),
    kv::DefPushButton("OK", IDOK, 138, 103, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 192, 103, 50, 14),
};

constexpr kv::DialogItem kConfigTablaResultItems[] = {
    kv::LText("Font:", IDC_STATIC, 7, 9, 80, 8),
    kv::ComboBox(IDC_FUENTE_DIBUJO, 90, 7, 146, 120, kListaFuentes),
    kv::LText("Text size [dT]:", IDC_STATIC, 7, 29, 80, 8),
    kv::EditText(IDC_TAMANO_DIBUJO, 90, 27, 50, 14, kNumero),
    kv::LText("Row spacing [dL]:", IDC_STATIC, 7, 48, 80, 8),
    kv::EditText(IDC_DISTANCIA_FILAS, 90, 46, 50, 14, kNumero),
    kv::DefPushButton("OK", IDOK, 132, 80, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 186, 80, 50, 14),
};

constexpr kv::DialogItem kConfiguraCuadriculaItems[] = {
    kv::GroupBox("Grid size:", IDC_STATIC, 7, 4, 263, 42),
    kv::LText("Size along X (m): ", IDC_STATIC, 14, 17, 80, 8),
    kv::EditText(IDC_TAMANO_X, 96, 15, 50, 12, kNumero),
    kv::EditText(IDC_CUADRICULAS_X, 152, 15, 110, 12, ES_AUTOHSCROLL | ES_READONLY),
    kv::LText("Size along Y (m): ", IDC_STATIC, 14, 31, 80, 8),
    kv::EditText(IDC_TAMANO_Y, 96, 29, 50, 12, kNumero),
    kv::EditText(IDC_CUADRICULAS_Y, 152, 29, 110, 12, ES_AUTOHSCROLL | ES_READONLY),
    kv::DefPushButton("OK", IDOK, 166, 50, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 220, 50, 50, 14),
};

constexpr kv::DialogItem kGiroPlantillaItems[] = {
    kv::GroupBox("Rotation:", IDC_STATIC, 7, 4, 179, 64),
    kv::LText("Rotation angle (°):", IDC_STATIC, 14, 18, 130, 8),
    kv::EditText(IDC_ANGULO, 146, 16, 33, 12, kNumero),
    kv::LText("X of the rotation centre (~LONG~):", IDC_STATIC, 14, 35, 130, 8),
    kv::EditText(IDC_CENTRO_X, 146, 33, 33, 12, kNumero),
    kv::LText("Y of the rotation centre (~LONG~):", IDC_STATIC, 14, 52, 130, 8),
    kv::EditText(IDC_CENTRO_Y, 146, 50, 33, 12, kNumero),
    kv::DefPushButton("OK", IDOK, 82, 76, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 136, 76, 50, 14),
};

constexpr kv::DialogItem kCalibrarPlanoItems[] = {
    kv::Control("Img", IDC_IMAGEN_PLANTILLA, WC_BUTTON, BS_OWNERDRAW | WS_BORDER, 7, 7, 100, 100),
    kv::LText("Length measured on the plan:", IDC_STATIC, 115, 18, 157, 8),
    kv::EditText(IDC_MEDIDO, 115, 29, 80, 14, kNumero | ES_READONLY),
    kv::LText("&Real length (~LONG~):", IDC_STATIC, 115, 50, 157, 8),
    kv::EditText(IDC_REAL, 115, 61, 80, 14, kNumero),
    kv::DefPushButton("OK", IDOK, 168, 97, 50, 14, WS_GROUP),
    kv::PushButton("Cancel", IDCANCEL, 222, 97, 50, 14),
};


constexpr kv::DialogTemplate kConfiguraDetalle = Ventana("Detail set-up", 221, 81, kConfiguraDetalleItems);
constexpr kv::DialogTemplate kConfiguraRotulacion =
    Ventana("Labelling set-up", 249, 124, kConfiguraRotulacionItems);
constexpr kv::DialogTemplate kConfigTablaResult =
    Ventana("Results table set-up", 243, 101, kConfigTablaResultItems);
constexpr kv::DialogTemplate kConfiguraCuadricula =
    Ventana("Grid set-up", 277, 69, kConfiguraCuadriculaItems);
constexpr kv::DialogTemplate kGiroPlantilla = Ventana("Template rotation", 193, 97, kGiroPlantillaItems);
constexpr kv::DialogTemplate kCalibrarPlano = Ventana("Calibrate background template", 279, 118, kCalibrarPlanoItems);

constexpr kv::DialogEntry kDialogos[] = {
    {IDD_CONFIGURA_DETALLE, &kConfiguraDetalle},
    {IDD_CONFIGURA_ROTULACION, &kConfiguraRotulacion},
    {IDD_CONFIG_TABLA_RESULT, &kConfigTablaResult},
    {IDD_CONFIGURA_CUADRICULA, &kConfiguraCuadricula},
    {IDD_GIRO_PLANTILLA, &kGiroPlantilla},
    {IDD_CALIBRAR_PLANO, &kCalibrarPlano},
};

}  // namespace

std::span<const kv::DialogEntry> DialogosDibujo() { return kDialogos; }

}  // namespace eng
