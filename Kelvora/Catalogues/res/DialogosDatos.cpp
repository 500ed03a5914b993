#include "Kelvora/Catalogues/res/DialogosDatos.h"

#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

constexpr DWORD kBotonImagen = BS_PUSHBUTTON | BS_ICON | BS_FLAT | WS_TABSTOP;
constexpr DWORD kNumero = ES_RIGHT | ES_AUTOHSCROLL;
constexpr DWORD kListaDesplegable = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kListaInforme = LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

// A control the template holds hidden and disabled, until the dialog shows it.
constexpr kv::DialogItem Oculto(kv::DialogItem control) {
  control.style = (control.style & ~WS_VISIBLE) | WS_DISABLED;
  return control;
}
constexpr kv::DialogItem Imagen(int x, int y, int lado = 80) {
  return kv::Control("", IDC_IMAGEN_ELEMENTO, WC_BUTTON, BS_OWNERDRAW | WS_BORDER, x, y, lado, lado);
}
constexpr kv::DialogItem BotonImagen(int id, int x, int y, DWORD estilo = 0) {
  return kv::Control("", id, WC_BUTTON, kBotonImagen | estilo, x, y, 24, 20);
}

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

}  // namespace

const kv::DialogTemplate kDatosCompresor = Ventana("Propiedades del compresor", 347, 243, kDatosCompresorItems);
const kv::DialogTemplate kDatosModeloCompresor =
    Ventana("Datos del modelo compresor", 240, 101, kDatosModeloCompresorItems);
