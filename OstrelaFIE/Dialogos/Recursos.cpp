// The dialog templates, in dialog units.
#include "OstrelaFIE/Dialogos/Recursos.h"

#include "OstrelaFIE/res/Cadenas.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Messages.h"

namespace fie {
namespace {

// Shared by the three templates below, which each add DS_CENTER. DS_SETFONT is what puts a
// template's own font, size 8 here, into effect.
constexpr DWORD kVentana = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// All positions suit a dialog 361 units wide: the bar spans 7 to 354, leaving 7 on either side,
// and the 50-wide button at 155 is centred. The file label is 16 high, room for a long path to
// wrap onto a second line.
constexpr kv::DialogItem kProgresoItems[] = {
    kv::Control("", IDC_BARRA, PROGRESS_CLASS, WS_BORDER, 7, 30, 347, 14),
    kv::LText(" 0 %", IDC_PORCENTAJE, 7, 50, 60, 8),
    kv::LText("", IDC_FICHERO, 7, 10, 347, 16),
    kv::DefPushButton("Cancelar", IDCANCEL, 155, 58, 50, 14),
};

// The last entry lacks WS_VISIBLE too, and starts at the same point as the hidden "Aceptar" (7,
// 105), so showing both would make them overlap. The combo box height of 100 includes its dropped
// list.
constexpr kv::DialogItem kTipoProgramaItems[] = {
    kv::LText("Versión del formato:", IDC_STATIC, 7, 9, 80, 8),
    kv::ComboBox(IDC_FORMATO, 90, 7, 136, 100, CBS_DROPDOWNLIST | WS_VSCROLL),
    kv::GroupBox("Seleccione el destino de las mediciones:", IDC_STATIC, 7, 26, 219, 72),
    kv::PushButton("Abrir las mediciones con Tarvix de Ostrela", IDC_TARVIX, 17, 42, 199, 18),
    kv::PushButton("Crear fichero BC3 en formato estándar FIE-BDC", IDC_FICHERO_BC3, 17, 68, 199, 18),
    // Hidden: the two destination buttons close the dialog.
    kv::DialogItem{WC_BUTTON, "Aceptar", IDOK, 7, 105, 50, 14, WS_CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP},
    kv::PushButton("Cancelar", IDCANCEL, 176, 105, 50, 14),
    kv::DialogItem{WC_BUTTON, "Asignar códigos de precios a partidas...", IDC_CODIGOS_PRECIOS, 7, 105, 150, 14,
                   WS_CHILD | BS_PUSHBUTTON | WS_TABSTOP},
};

// The folder field is read-only: its text can be selected and copied but not typed over.
// LVS_SHOWSELALWAYS keeps the chosen row marked while the focus is on a button. IDC_IMPORTAR has
// the same number, 1007, as IDC_FICHERO_BC3, so the two must stay in separate dialogs.
constexpr kv::DialogItem kBaseDatosItems[] = {
    kv::LText("Localización de la base de códigos de precios:", IDC_STATIC, 7, 7, 300, 8),
    kv::EditText(IDC_CARPETA_CODIGOS, 7, 18, 500, 14, ES_READONLY | ES_AUTOHSCROLL),
    kv::PushButton("Localización", IDC_LOCALIZACION, 515, 7, 61, 14),
    kv::PushButton("Importar...", IDC_IMPORTAR, 515, 24, 61, 14),
    kv::Control("", IDC_LISTA_PARTIDAS, WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                7, 43, 569, 218),
    kv::PushButton("Exportar base en BC3", IDC_EXPORTAR_BC3, 7, 268, 90, 14),
    kv::DefPushButton("Aceptar", IDOK, 465, 268, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 526, 268, 50, 14),
};

constexpr kv::MenuItemTemplate kLocalizacionItems[] = {
    {"Por defecto", ID_LOCALIZACION_DEFECTO, 0, {}},
    {"Única...", ID_LOCALIZACION_UNICA, 0, {}},
};
// The commands sit one level down, under a single popup entry, so a caller reaches them through
// submenu 0.
constexpr kv::MenuItemTemplate kLocalizacion[] = {{"Localización", 0, MF_POPUP, kLocalizacionItems}};
constexpr kv::MenuEntry kMenus[] = {{IDM_LOCALIZACION, kLocalizacion}};

constexpr kv::DialogTemplate kProgreso = {"Importando datos...", 0, 0, 361, 79, kVentana | DS_CENTER, 0,
                                          "MS Shell Dlg", 8, kProgresoItems};
constexpr kv::DialogTemplate kTipoPrograma = {"Exportar mediciones", 0, 0, 233, 126, kVentana | DS_CENTER, 0,
                                              "MS Shell Dlg", 8, kTipoProgramaItems};

constexpr kv::DialogTemplate kBaseDatos = {"Relación de partidas generadas:", 0, 0, 583, 289, kVentana | DS_CENTER, 0,
                                           "MS Shell Dlg", 8, kBaseDatosItems};

}  // namespace

// May be called repeatedly: the local static runs its initialiser on the first call, and later
// calls find it done.
void RegistraMenus() {
  static const bool registered = [] {
    kv::RegisterMenus(Modulo().Name(), kMenus);
    return true;
  }();
  (void)registered;
}

// Gives null for an unknown id. The built-in templates are constants that last as long as the
// library, so the caller must not free them.
const kv::DialogTemplate* PlantillaDialogo(UINT id) {
  // Asked first, so that a template found in the module wins over the built-in one with the same
  // id.
  if (const kv::DialogTemplate* language = Modulo().FindDialog(id)) return language;
  if (id == IDD_PROGRESO) return &kProgreso;
  if (id == IDD_TIPO_PROGRAMA) return &kTipoPrograma;
  if (id == IDD_BASE_DATOS) return &kBaseDatos;
  return nullptr;
}

}  // namespace fie
