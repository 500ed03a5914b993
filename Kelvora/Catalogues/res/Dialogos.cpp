#include "Kelvora/Catalogues/res/Dialogos.h"

#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

constexpr DWORD kVentana = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kBotonImagen = BS_PUSHBUTTON | BS_ICON | BS_FLAT | WS_TABSTOP;

constexpr kv::DialogItem kConsultaItems[] = {
    kv::Control("", IDC_IMAGEN1, WC_BUTTON, kBotonImagen, 7, 7, 46, 42),
    kv::Control("", IDC_IMAGEN2, WC_BUTTON, kBotonImagen, 7, 53, 46, 42),
    kv::Control("", IDC_LISTA, WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 60,
                7, 273, 160),
    kv::DefPushButton("Aceptar", IDOK, 229, 174, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 283, 174, 50, 14),
};

constexpr kv::DialogItem kAccesorioFijacionItems[] = {
    kv::LText("Accesorio:", IDC_STATIC, 7, 10, 60, 8),
    kv::EditText(IDC_ACCESORIO, 70, 7, 160, 14, ES_AUTOHSCROLL | ES_READONLY),
    kv::LText("Metros/unidad:", IDC_STATIC, 7, 29, 60, 8),
    kv::EditText(IDC_METROS_UNIDAD, 70, 26, 60, 14, ES_RIGHT | ES_AUTOHSCROLL),
    kv::PushButton("Seleccionar dimensión ...", IDC_SELECCIONAR_DIMENSION, 136, 26, 94, 14),
    kv::DefPushButton("Aceptar", IDOK, 126, 50, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 180, 50, 50, 14),
};

constexpr kv::DialogTemplate kConsulta = {"Consulta: ", 0, 0, 340, 195, kVentana, 0, "MS Shell Dlg", 8, kConsultaItems};
constexpr kv::DialogTemplate kAccesorioFijacion = {
    "Accesorio de fijación", 0, 0, 237, 71, kVentana, 0, "MS Shell Dlg", 8, kAccesorioFijacionItems};

constexpr kv::DialogEntry kDialogos[] = {
    {IDD_CONSULTA, &kConsulta},
    {IDD_ACCESORIO_FIJACION, &kAccesorioFijacion},
};

}  // namespace

std::span<const kv::DialogEntry> DialogosCatalogos() { return kDialogos; }
