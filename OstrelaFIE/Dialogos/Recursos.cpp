// The dialog templates, in dialog units.
#include "OstrelaFIE/Dialogos/Recursos.h"

#include "OstrelaFIE/res/Cadenas.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Messages.h"

namespace fie {
namespace {

constexpr DWORD kVentana = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

constexpr kv::DialogItem kProgresoItems[] = {
    kv::Control("", IDC_BARRA, PROGRESS_CLASS, WS_BORDER, 7, 30, 347, 14),
    kv::LText(" 0 %", IDC_PORCENTAJE, 7, 50, 60, 8),
    kv::LText("", IDC_FICHERO, 7, 10, 347, 16),
    kv::DefPushButton("Cancelar", IDCANCEL, 155, 58, 50, 14),
};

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

constexpr kv::DialogTemplate kProgreso = {"Importando datos...", 0, 0, 361, 79, kVentana | DS_CENTER, 0,
                                          "MS Shell Dlg", 8, kProgresoItems};
constexpr kv::DialogTemplate kTipoPrograma = {"Exportar mediciones", 0, 0, 233, 126, kVentana | DS_CENTER, 0,
                                              "MS Shell Dlg", 8, kTipoProgramaItems};

}  // namespace

const kv::DialogTemplate* PlantillaDialogo(UINT id) {
  if (const kv::DialogTemplate* language = Modulo().FindDialog(id)) return language;
  if (id == IDD_PROGRESO) return &kProgreso;
  if (id == IDD_TIPO_PROGRAMA) return &kTipoPrograma;
  return nullptr;
}

}  // namespace fie
