#include "Kelvora/Catalogues/res/DialogosDibujo.h"

#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/Messages.h"

namespace {

constexpr DWORD kListaFuentes = kListaDesplegable | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT;

constexpr kv::DialogItem kConfiguraDetalleItems[] = {
    kv::GroupBox("Orientación:", IDC_STATIC, 7, 4, 70, 40),
    kv::AutoRadioButton("Horizontal", IDC_HORIZONTAL, 14, 16, 58, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Vertical", IDC_HORIZONTAL + 1, 14, 29, 58, 10),
    kv::GroupBox("Papel: ", IDC_STATIC, 82, 4, 132, 52, WS_GROUP),
    kv::LText("Tamaño del papel:", IDC_STATIC, 89, 18, 60, 8),
    kv::ComboBox(IDC_PAPEL, 150, 16, 58, 80, kListaDesplegable),
    kv::LText("Resolución:", IDC_STATIC, 89, 37, 60, 8),
    kv::ComboBox(IDC_RESOLUCION, 150, 35, 58, 80, kListaDesplegable),
    kv::CheckBox("Mostrar cajetín", IDC_CAJETIN, 7, 49, 72, 10),
    kv::DefPushButton("Aceptar", IDOK, 110, 61, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 164, 61, 50, 14),
};

constexpr kv::DialogItem kConfiguraRotulacionItems[] = {
    kv::LText("Fuente:", IDC_STATIC, 7, 9, 40, 8),
    kv::ComboBox(IDC_FUENTE_DIBUJO, 50, 7, 192, 120, kListaFuentes),
    kv::LText("Tamaño: ", IDC_STATIC, 7, 28, 40, 8),
    kv::EditText(IDC_TAMANO_DIBUJO, 50, 26, 50, 14, kNumero),
    kv::GroupBox("Tipo de rotulación: ", IDC_STATIC, 7, 46, 115, 44),
    kv::AutoRadioButton("Rotulación reducida", IDC_ROTULACION_REDUCIDA, 14, 58, 104, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Rotulación completa", IDC_ROTULACION_REDUCIDA + 1, 14, 72, 104, 10),
    kv::GroupBox("", IDC_STATIC, 127, 46, 115, 44, WS_GROUP),
    kv::AutoRadioButton("Fondo sólido", IDC_FONDO_SOLIDO, 134, 58, 104, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Fondo transparente", IDC_FONDO_SOLIDO + 1, 134, 72, 104, 10),
    kv::DefPushButton("Aceptar", IDOK, 138, 103, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 192, 103, 50, 14),
};

constexpr kv::DialogItem kConfigTablaResultItems[] = {
    kv::LText("Fuente:", IDC_STATIC, 7, 9, 80, 8),
    kv::ComboBox(IDC_FUENTE_DIBUJO, 90, 7, 146, 120, kListaFuentes),
    kv::LText("Tamaño del texto [dT]:", IDC_STATIC, 7, 29, 80, 8),
    kv::EditText(IDC_TAMANO_DIBUJO, 90, 27, 50, 14, kNumero),
    kv::LText("Distancia en filas [dL]:", IDC_STATIC, 7, 48, 80, 8),
    kv::EditText(IDC_DISTANCIA_FILAS, 90, 46, 50, 14, kNumero),
    kv::DefPushButton("Aceptar", IDOK, 132, 80, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 186, 80, 50, 14),
};

constexpr kv::DialogItem kConfiguraCuadriculaItems[] = {
    kv::GroupBox("Dimensión del entramado:", IDC_STATIC, 7, 4, 263, 42),
    kv::LText("Tamaño en eje X (m): ", IDC_STATIC, 14, 17, 80, 8),
    kv::EditText(IDC_TAMANO_X, 96, 15, 50, 12, kNumero),
    kv::EditText(IDC_CUADRICULAS_X, 152, 15, 110, 12, ES_AUTOHSCROLL | ES_READONLY),
    kv::LText("Tamaño en eje Y (m): ", IDC_STATIC, 14, 31, 80, 8),
    kv::EditText(IDC_TAMANO_Y, 96, 29, 50, 12, kNumero),
    kv::EditText(IDC_CUADRICULAS_Y, 152, 29, 110, 12, ES_AUTOHSCROLL | ES_READONLY),
    kv::DefPushButton("Aceptar", IDOK, 166, 50, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 220, 50, 50, 14),
};

constexpr kv::DialogItem kGiroPlantillaItems[] = {
    kv::GroupBox("Giro:", IDC_STATIC, 7, 4, 179, 64),
    kv::LText("Ángulo de giro (º):", IDC_STATIC, 14, 18, 130, 8),
    kv::EditText(IDC_ANGULO, 146, 16, 33, 12, kNumero),
    kv::LText("Coordenada X del centro de giro (~LONG~):", IDC_STATIC, 14, 35, 130, 8),
    kv::EditText(IDC_CENTRO_X, 146, 33, 33, 12, kNumero),
    kv::LText("Coordenada Y del centro de giro (~LONG~):", IDC_STATIC, 14, 52, 130, 8),
    kv::EditText(IDC_CENTRO_Y, 146, 50, 33, 12, kNumero),
    kv::DefPushButton("Aceptar", IDOK, 82, 76, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 136, 76, 50, 14),
};

constexpr kv::DialogItem kCalibrarPlanoItems[] = {
    kv::Control("Img", IDC_IMAGEN_PLANTILLA, WC_BUTTON, BS_OWNERDRAW | WS_BORDER, 7, 7, 100, 100),
    kv::LText("Unidades medidas en el plano:", IDC_STATIC, 115, 18, 157, 8),
    kv::EditText(IDC_MEDIDO, 115, 29, 80, 14, kNumero | ES_READONLY),
    kv::LText("&Medida real (~LONG~):", IDC_STATIC, 115, 50, 157, 8),
    kv::EditText(IDC_REAL, 115, 61, 80, 14, kNumero),
    kv::DefPushButton("Aceptar", IDOK, 168, 97, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 222, 97, 50, 14),
};

}  // namespace

const kv::DialogTemplate kConfiguraDetalle = Ventana("Configuración del detalle", 221, 81, kConfiguraDetalleItems);
const kv::DialogTemplate kConfiguraRotulacion =
    Ventana("Configuración de la rotulación", 249, 124, kConfiguraRotulacionItems);
const kv::DialogTemplate kConfigTablaResult =
    Ventana("Configuración de tabla de resultados", 243, 101, kConfigTablaResultItems);
const kv::DialogTemplate kConfiguraCuadricula =
    Ventana("Configuración del entramado", 277, 69, kConfiguraCuadriculaItems);
const kv::DialogTemplate kGiroPlantilla = Ventana("Giro de plantilla", 193, 97, kGiroPlantillaItems);
const kv::DialogTemplate kCalibrarPlano = Ventana("Calibrar plantilla de fondo", 279, 118, kCalibrarPlanoItems);
