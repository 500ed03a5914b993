#include "Kelvora/Catalogues/res/DialogosDatos.h"

#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

constexpr DWORD kListaInforme = LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

constexpr kv::DialogItem kDatosCompresorItems[] = {
    Imagen(7, 7),
    kv::CheckBox("Nombre:", IDC_CHECK_1361, 95, 9, 50, 10),
    kv::EditText(IDC_NOMBRE, 150, 7, 190, 14, ES_AUTOHSCROLL),
    kv::PushButton("Rotulación ...", IDC_BOTON_1401, 270, 25, 70, 14),
    kv::CheckBox("Establecer manualmente los valores del compresor", IDC_CHECK_1360, 95, 45, 245, 10),
    kv::LText("Caudal (~CAUDAL~) :", IDC_STATIC, 95, 62, 165, 8),
    kv::EditText(IDC_EDIT_1108, 270, 60, 70, 14, kNumero),
    kv::LText("Presión máxima (~PRES~):", IDC_STATIC, 95, 80, 165, 8),
    kv::EditText(IDC_EDIT_1109, 270, 78, 70, 14, kNumero),
    kv::LText("Potencia eléctrica (~PELEC~):", IDC_STATIC, 95, 98, 165, 8),
    kv::EditText(IDC_EDIT_1110, 270, 96, 70, 14, kNumero),
    Oculto(kv::CheckBox("Contabilizar caudal de compresores de apoyo", IDC_CHECK_1362, 7, 116, 245, 10)),
    kv::CheckBox("Elevación de referencia (~LONG~):", IDC_CHECK_1363, 7, 118, 245, 10),
    kv::EditText(IDC_EDIT_1111, 270, 116, 70, 14, kNumero),
    kv::GroupBox("Modelo: ", IDC_STATIC, 7, 136, 333, 80),
    kv::Control("", IDC_LISTA_ELEMENTO, WC_LISTVIEW, kListaInforme | LVS_SINGLESEL, 14, 148, 288, 62),
    BotonImagen(IDC_BOTON_1402, 309, 148),
    BotonImagen(IDC_BOTON_1532, 309, 170),
    BotonImagen(IDC_BOTON_1404, 309, 192),
    kv::DefPushButton("Aceptar", IDOK, 236, 222, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 290, 222, 50, 14),
};

constexpr kv::DialogItem kDatosModeloCompresorItems[] = {
    kv::GroupBox("Compresor:", IDC_STATIC, 7, 7, 226, 66),
    kv::LText("Modelo:", IDC_STATIC, 14, 22, 50, 8),
    kv::EditText(IDC_NOMBRE, 70, 20, 128, 14, ES_AUTOHSCROLL | ES_READONLY),
    BotonImagen(IDC_BOTON_1531, 202, 17),
    kv::LText("Cantidad:", IDC_STATIC, 14, 40, 50, 8),
    kv::EditText(IDC_EDIT_1108, 70, 38, 40, 14, kNumero | ES_READONLY),
    kv::LText("Caracter:", IDC_STATIC, 14, 57, 50, 8),
    kv::ComboBox(IDC_COMBO_1029, 70, 55, 80, 60, kListaDesplegable),
    kv::DefPushButton("Aceptar", IDOK, 129, 80, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 183, 80, 50, 14),
};

constexpr kv::DialogItem kDatosConductoItems[] = {
    Imagen(7, 7),
    kv::CheckBox("Nombre:", IDC_CHECK_1525, 90, 9, 62, 10),
    kv::EditText(IDC_NOMBRE, 155, 7, 198, 14, ES_AUTOHSCROLL),
    kv::LText("Tipo de tramo:", IDC_STATIC, 90, 27, 62, 8),
    kv::ComboBox(IDC_COMBO_1031, 155, 25, 198, 80, kListaDesplegable),
    kv::CheckBox("Serie del tubo:", IDC_CHECK_1360, 90, 45, 62, 10),
    kv::ComboBox(IDC_COMBO_1029, 155, 43, 170, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 329, 40),
    kv::CheckBox("Tamaño:", IDC_CHECK_1361, 90, 63, 62, 10),
    kv::ComboBox(IDC_COMBO_1030, 155, 61, 75, 120, kListaDesplegable),
    kv::ComboBox(IDC_COMBO_1032, 235, 61, 118, 60, kListaDesplegable),
    kv::CheckBox("Longitud (~LONG~):", IDC_CHECK_1364, 90, 81, 103, 10),
    kv::EditText(IDC_EDIT_1108, 198, 79, 50, 14, kNumero),
    kv::CheckBox("Tramo por defecto", IDC_CHECK_1363, 258, 77, 95, 10),
    kv::CheckBox("No comprobar", IDC_CHECK_1365, 258, 89, 95, 10),
    kv::CheckBox("Tramo de tubería unido mediante sistema de fijación a pared/techo", IDC_CHECK_1362, 7, 106, 346, 10),
    kv::Control("", IDC_LISTA_ELEMENTO, WC_LISTVIEW, kListaInforme, 7, 119, 316, 76),
    BotonImagen(IDC_BOTON_1401, 329, 119),
    Oculto(kv::PushButton("...", IDC_BOTON_1402, 329, 142, 24, 14)),
    kv::PushButton("Rotulación ...", IDC_BOTON_1403, 7, 203, 70, 14),
    kv::DefPushButton("Aceptar", IDOK, 249, 203, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 303, 203, 50, 14),
};

constexpr kv::DialogItem kDatosTuboFlexibleItems[] = {
    Imagen(7, 7),
    kv::CheckBox("Nombre:", IDC_CHECK_1360, 95, 9, 52, 10),
    kv::EditText(IDC_NOMBRE, 150, 7, 183, 14, ES_AUTOHSCROLL),
    kv::LText("Tipo de tramo:", IDC_STATIC, 95, 27, 52, 8),
    kv::ComboBox(IDC_COMBO_1031, 150, 25, 183, 80, kListaDesplegable),
    kv::LText("Tipo montaje:", IDC_STATIC, 95, 45, 52, 8),
    kv::ComboBox(IDC_COMBO_1032, 150, 43, 183, 80, kListaDesplegable),
    kv::LText("Serie:", IDC_STATIC, 95, 63, 52, 8),
    kv::ComboBox(IDC_COMBO_1029, 150, 61, 183, 120, kListaDesplegable),
    Oculto(kv::ComboBox(IDC_COMBO_1030, 150, 79, 125, 120, kListaDesplegable)),
    Oculto(BotonImagen(IDC_BOTON_1531, 279, 76)),
    kv::CheckBox("Tamaño:", IDC_CHECK_1361, 95, 81, 52, 10),
    kv::ComboBox(IDC_COMBO_1033, 150, 79, 70, 120, kListaDesplegable),
    kv::ComboBox(IDC_COMBO_1034, 150, 97, 183, 60, kListaDesplegable),
    kv::PushButton("Rotulación ...", IDC_BOTON_1401, 7, 118, 70, 14),
    kv::DefPushButton("Aceptar", IDOK, 229, 118, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 283, 118, 50, 14),
};

constexpr kv::DialogItem kDatosAccesorioItems[] = {
    Imagen(7, 7),
    kv::GroupBox("Datos del accesorio: ", IDC_STATIC, 92, 4, 221, 84),
    kv::CheckBox("Nombre:", IDC_CHECK_1360, 99, 18, 50, 10),
    Oculto(kv::LText("Nombre:", 1571, 99, 19, 50, 8)),
    kv::EditText(IDC_NOMBRE, 152, 16, 153, 14, ES_AUTOHSCROLL),
    kv::LText("Modelo:", IDC_STATIC, 99, 36, 50, 8),
    kv::ComboBox(IDC_COMBO_1029, 152, 34, 125, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 281, 31),
    kv::LText("Tamaño:", IDC_STATIC, 99, 54, 50, 8),
    kv::EditText(IDC_EDIT_1109, 152, 52, 60, 14, ES_AUTOHSCROLL | ES_READONLY),
    Oculto(kv::CheckBox("Accesorio Permanente", IDC_CHECK_1361, 99, 71, 150, 10)),
    kv::PushButton("Rotulación ...", IDC_BOTON_1401, 7, 95, 70, 14),
    kv::DefPushButton("Aceptar", IDOK, 209, 95, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 263, 95, 50, 14),
};

constexpr kv::DialogItem kDatosValvulaItems[] = {
    Imagen(7, 7),
    kv::GroupBox("Propiedades de la válvula:", IDC_STATIC, 92, 4, 241, 102),
    kv::CheckBox("Nombre:", IDC_CHECK_1362, 99, 18, 50, 10),
    kv::EditText(IDC_NOMBRE, 152, 16, 173, 14, ES_AUTOHSCROLL),
    kv::CheckBox("Modelo:", IDC_CHECK_1360, 99, 36, 50, 10),
    kv::ComboBox(IDC_COMBO_1029, 152, 34, 145, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 301, 31),
    kv::LText("Tamaño:", IDC_STATIC, 99, 54, 50, 8),
    kv::EditText(IDC_EDIT_1109, 152, 52, 60, 14, ES_AUTOHSCROLL | ES_READONLY),
    kv::LText("Presión de regulación (~PRES~):", 1561, 99, 72, 140, 8),
    kv::EditText(IDC_EDIT_1108, 245, 70, 80, 14, kNumero),
    kv::CheckBox("Montada sobre un componente tipo: compresor, secador, ...", IDC_CHECK_1361, 99, 89, 226, 10),
    kv::PushButton("Rotulación ...", IDC_BOTON_1401, 7, 113, 70, 14),
    kv::DefPushButton("Aceptar", IDOK, 229, 113, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 283, 113, 50, 14),
};

constexpr kv::DialogItem kDatosAparatoItems[] = {
    Imagen(7, 7),
    kv::GroupBox("Datos del aparato: ", IDC_STATIC, 92, 4, 241, 68),
    kv::CheckBox("Nombre:", IDC_CHECK_1361, 99, 18, 50, 10),
    kv::EditText(IDC_NOMBRE, 152, 16, 173, 14, ES_AUTOHSCROLL),
    kv::LText("Modelo:", IDC_STATIC, 99, 36, 50, 8),
    kv::ComboBox(IDC_COMBO_1029, 152, 34, 145, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 301, 31),
    kv::LText("Tamaño:", IDC_STATIC, 99, 54, 50, 8),
    kv::EditText(IDC_EDIT_1111, 152, 52, 60, 14, ES_AUTOHSCROLL | ES_READONLY),
    kv::GroupBox("Datos de consumo:", IDC_STATIC, 92, 76, 241, 48),
    Oculto(kv::CheckBox("Datos de consumo:", IDC_CHECK_1360, 99, 76, 90, 10)),
    kv::LText("Consumo (~CAUDAL~):", 1539, 99, 90, 140, 8),
    kv::EditText(IDC_EDIT_1108, 245, 88, 80, 14, kNumero),
    kv::LText("Presión mínima de servicio (~PRES~):", 1540, 99, 107, 140, 8),
    kv::EditText(IDC_EDIT_1109, 245, 105, 80, 14, kNumero),
    kv::PushButton("Rotulación ...", IDC_BOTON_1401, 7, 131, 70, 14),
    kv::DefPushButton("Aceptar", IDOK, 229, 131, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 283, 131, 50, 14),
};

constexpr kv::DialogItem kDatosComponenteItems[] = {
    Imagen(7, 7),
    kv::GroupBox("Propiedades del componentes:", IDC_STATIC, 92, 4, 241, 52),
    kv::CheckBox("Nombre:", IDC_CHECK_1360, 99, 18, 50, 10),
    kv::EditText(IDC_NOMBRE, 152, 16, 173, 14, ES_AUTOHSCROLL),
    kv::LText("Pérdida de carga en el componente (~PERD~):", IDC_STATIC, 99, 36, 160, 8),
    kv::EditText(IDC_EDIT_1108, 265, 34, 60, 14, kNumero),
    kv::PushButton("Rotulación ...", IDC_BOTON_1401, 7, 95, 70, 14),
    kv::DefPushButton("Aceptar", IDOK, 229, 95, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 283, 95, 50, 14),
};

// The tank and the dryer: one layout, their own texts.
#define KV_DATOS_EQUIPO_COMPONENTE(grupo, perdida)                                          \
  {                                                                                          \
    Imagen(7, 7), kv::GroupBox(grupo, IDC_STATIC, 92, 4, 241, 70),                           \
        kv::CheckBox("Nombre:", IDC_CHECK_1360, 99, 18, 50, 10),                             \
        kv::EditText(IDC_NOMBRE, 152, 16, 173, 14, ES_AUTOHSCROLL),                          \
        kv::LText("Modelo:", IDC_STATIC, 99, 36, 50, 8),                                     \
        kv::EditText(IDC_EDIT_1109, 152, 34, 121, 14, ES_AUTOHSCROLL | ES_READONLY),         \
        BotonImagen(IDC_BOTON_1531, 277, 31), BotonImagen(IDC_BOTON_1532, 303, 31),          \
        kv::LText(perdida, IDC_STATIC, 99, 55, 160, 8),                                      \
        kv::EditText(IDC_EDIT_1108, 265, 53, 60, 14, kNumero),                               \
        kv::PushButton("Rotulación ...", IDC_BOTON_1401, 7, 95, 70, 14),                     \
        kv::DefPushButton("Aceptar", IDOK, 229, 95, 50, 14, WS_GROUP),                       \
        kv::PushButton("Cancelar", IDCANCEL, 283, 95, 50, 14),                               \
  }
constexpr kv::DialogItem kDatosDepositoItems[] =
    KV_DATOS_EQUIPO_COMPONENTE("Propiedades del depósito", "Pérdida de carga en el depósito (~PERD~):");
constexpr kv::DialogItem kDatosSecadorItems[] =
    KV_DATOS_EQUIPO_COMPONENTE("Propiedades del secador:", "Pérdida de carga en el secador (~PERD~):");
#undef KV_DATOS_EQUIPO_COMPONENTE

constexpr kv::DialogItem kDatosCambioNivelItems[] = {
    Imagen(7, 7),
    kv::GroupBox("Tramo de tubería vertical: ", IDC_STATIC, 92, 4, 261, 110),
    kv::CheckBox("Nombre:", IDC_CHECK_1362, 99, 18, 55, 10),
    kv::EditText(IDC_NOMBRE, 157, 16, 188, 14, ES_AUTOHSCROLL),
    kv::CheckBox("Serie del tubo:", IDC_CHECK_1360, 99, 36, 57, 10),
    kv::ComboBox(IDC_COMBO_1029, 157, 34, 160, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 321, 31),
    kv::CheckBox("Tamaño:", IDC_CHECK_1361, 99, 54, 55, 10),
    kv::ComboBox(IDC_COMBO_1030, 157, 52, 75, 120, kListaDesplegable),
    kv::ComboBox(IDC_COMBO_1031, 237, 52, 108, 60, kListaDesplegable),
    kv::LText("Diferencia de nivel (~LONG~):", IDC_STATIC, 99, 72, 120, 8),
    kv::EditText(IDC_EDIT_1108, 225, 70, 60, 14, kNumero),
    kv::LText("Valor positivo: ascendente, negativo: descendente", IDC_STATIC, 99, 87, 246, 8),
    kv::CheckBox("No comprobar", IDC_CHECK_1363, 99, 99, 100, 10),
    Oculto(kv::EditText(IDC_EDIT_1114, 225, 97, 60, 14, ES_READONLY)),
    Oculto(kv::EditText(1561, 290, 97, 30, 14, ES_READONLY)),
    Oculto(BotonImagen(IDC_BOTON_1532, 321, 94)),
    kv::CheckBox("Tramo de tubería unido mediante sistema de fijación", IDC_CHECK_1364, 7, 120, 300, 10),
    kv::Control("", IDC_LISTA_ELEMENTO, WC_LISTVIEW, kListaInforme, 7, 133, 316, 60),
    BotonImagen(IDC_BOTON_1401, 329, 133),
    kv::PushButton("Rotulación ...", IDC_BOTON_1402, 7, 201, 70, 14),
    kv::DefPushButton("Aceptar", IDOK, 249, 201, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 303, 201, 50, 14),
};

constexpr kv::DialogItem kDatosBajanteItems[] = {
    Imagen(7, 7),
    kv::CheckBox("Nombre:", IDC_CHECK_1363, 95, 9, 57, 10),
    kv::EditText(IDC_NOMBRE, 155, 7, 258, 14, ES_AUTOHSCROLL),
    kv::CheckBox("Serie del tubo:", IDC_CHECK_1360, 95, 27, 57, 10),
    kv::ComboBox(IDC_COMBO_1029, 155, 25, 229, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1532, 389, 22),
    kv::CheckBox("Tamaño:", IDC_CHECK_1361, 95, 45, 57, 10),
    kv::ComboBox(IDC_COMBO_1030, 155, 43, 75, 120, kListaDesplegable),
    kv::LText("Longitud del tramo vertical (~LONG~):", IDC_STATIC, 95, 63, 165, 8),
    kv::EditText(IDC_EDIT_1108, 263, 61, 60, 14, kNumero),
    kv::CheckBox("Longitud del tramo horizontal (~LONG~):", IDC_CHECK_1365, 95, 79, 165, 10),
    kv::EditText(IDC_EDIT_1110, 263, 77, 60, 14, kNumero),
    kv::CheckBox("Tramo horizontal situado al inicio de la bajante", IDC_CHECK_1366, 95, 93, 318, 10),
    kv::GroupBox("Accesorio asociado: ", IDC_STATIC, 7, 106, 406, 36),
    kv::LText("Modelo:", IDC_STATIC, 14, 121, 34, 8),
    kv::EditText(IDC_EDIT_1114, 50, 119, 200, 14, ES_AUTOHSCROLL | ES_READONLY),
    BotonImagen(IDC_BOTON_1404, 254, 116),
    kv::LText("Tamaño:", IDC_STATIC, 284, 121, 32, 8),
    kv::EditText(1561, 318, 119, 88, 14, ES_AUTOHSCROLL | ES_READONLY),
    Oculto(kv::CheckBox("", IDC_CHECK_1362, 7, 148, 8, 10)),
    kv::LText("Consumo (~CAUDAL~):", 1542, 14, 149, 110, 8),
    kv::EditText(IDC_EDIT_1111, 126, 147, 60, 14, kNumero),
    kv::LText("Presión mínima (~PRES~):", 1543, 200, 149, 110, 8),
    kv::EditText(IDC_EDIT_1112, 315, 147, 60, 14, kNumero),
    kv::CheckBox("Configuración de la bajante:", IDC_CHECK_1525, 7, 169, 120, 10),
    kv::ComboBox(IDC_COMBO_1031, 130, 167, 200, 120, kListaDesplegable),
    BotonImagen(IDC_BOTON_1531, 335, 164),
    BotonImagen(IDC_BOTON_1401, 361, 164),
    BotonImagen(IDC_BOTON_1402, 387, 164),
    kv::EditText(IDC_EDIT_1109, 7, 188, 406, 28, ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL),
    kv::CheckBox("Tramo unido con sistema de fijación", IDC_CHECK_1364, 7, 222, 200, 10),
    kv::Control("", IDC_LISTA_ELEMENTO, WC_LISTVIEW, kListaInforme, 7, 235, 376, 56),
    BotonImagen(IDC_BOTON_1406, 389, 235),
    kv::PushButton("Rotulación ...", IDC_BOTON_1403, 7, 299, 70, 14),
    kv::DefPushButton("Aceptar", IDOK, 309, 299, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 363, 299, 50, 14),
};

// The selection summary's twelve choices, hidden until the dialog shows one per kind present.
#define KV_OPCION(i) Oculto(kv::AutoRadioButton("", IDC_OPCION_PRIMERA + i, 14, 20 + 13 * i, 220, 10, (i) ? 0 : WS_GROUP | WS_TABSTOP))
constexpr kv::DialogItem kCuadroSeleccionItems[] = {
    kv::GroupBox("Entidades seleccionadas: ", IDC_STATIC, 7, 7, 234, 172),
    KV_OPCION(0), KV_OPCION(1), KV_OPCION(2), KV_OPCION(3), KV_OPCION(4),  KV_OPCION(5),
    KV_OPCION(6), KV_OPCION(7), KV_OPCION(8), KV_OPCION(9), KV_OPCION(10), KV_OPCION(11),
    kv::DefPushButton("Aceptar", IDOK, 137, 185, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 191, 185, 50, 14),
};
#undef KV_OPCION

}  // namespace

const kv::DialogTemplate kDatosCompresor = Ventana("Propiedades del compresor", 347, 243, kDatosCompresorItems);
const kv::DialogTemplate kDatosModeloCompresor =
    Ventana("Datos del modelo compresor", 240, 101, kDatosModeloCompresorItems);
const kv::DialogTemplate kDatosConducto = Ventana("Propiedades del conducto", 360, 224, kDatosConductoItems);
const kv::DialogTemplate kDatosTuboFlexible =
    Ventana("Propiedades del tubo flexible", 340, 139, kDatosTuboFlexibleItems);
const kv::DialogTemplate kDatosAccesorio = Ventana("Propiedades del accesorio", 320, 116, kDatosAccesorioItems);
const kv::DialogTemplate kDatosValvula = Ventana("Propiedades de la válvula", 340, 134, kDatosValvulaItems);
const kv::DialogTemplate kDatosAparato = Ventana("Propiedades del aparato", 340, 152, kDatosAparatoItems);
const kv::DialogTemplate kDatosComponente = Ventana("Propiedades del %", 340, 116, kDatosComponenteItems);
const kv::DialogTemplate kDatosDeposito = Ventana("Propiedades del depósito", 340, 116, kDatosDepositoItems);
const kv::DialogTemplate kDatosSecador = Ventana("Propiedades del secador", 340, 116, kDatosSecadorItems);
const kv::DialogTemplate kDatosCambioNivel =
    Ventana("Propiedades del cambio de nivel", 360, 222, kDatosCambioNivelItems);
const kv::DialogTemplate kDatosBajante = Ventana("Propiedades del bajante", 420, 320, kDatosBajanteItems);
const kv::DialogTemplate kCuadroSeleccion = Ventana("Propiedades", 248, 206, kCuadroSeleccionItems);
