/*
 * Lays out the SketchUp import options as constant data: a frame style, a list of controls and the
 * template that joins them. Nothing is computed here; the code that opens the dialog fills the
 * lines and sets the boxes through the control ids.
 */
#include "OstrelaBIM/Exchange/res/SketchUpResources.h"

#include "Platform/Ui/Controls.h"

using namespace sketchup_ids;

namespace {

constexpr DWORD kModal = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;

// Labels that no code needs to find carry -1, while the lines with an id start as "No disponible."
// and keep that text unless it is replaced. WS_GROUP on the first radio button and on the first
// check box bounds the three radio buttons, so that choosing one clears just the other two.
constexpr kv::DialogItem kImportOptions[] = {
    kv::DefPushButton("&Importar", IDOK, 110, 216, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 161, 216, 50, 14),
    kv::GroupBox("Información:", -1, 7, 7, 204, 70),
    kv::LText("Nombre:", -1, 17, 20, 28, 8),
    kv::LText("No disponible.", IDC_MODEL_NAME, 60, 20, 148, 8),
    kv::LText("Versión:", -1, 17, 31, 27, 8),
    kv::LText("No disponible.", IDC_VERSION, 60, 31, 148, 8),
    kv::LText("Localización:", -1, 17, 42, 41, 8),
    kv::LText("No disponible.", IDC_LOCATION, 60, 42, 148, 8),
    kv::LText("Or. Norte:", -1, 17, 53, 34, 8),
    kv::LText("No disponible.", IDC_NORTH, 60, 53, 148, 8),
    kv::LText("Materiales:", -1, 17, 64, 36, 8),
    kv::LText("No disponible.", IDC_MATERIALS, 60, 64, 148, 8),
    kv::GroupBox("Método de importación:", -1, 7, 81, 204, 60),
    kv::AutoRadioButton("Importar como bloque y preparar para Insertar.", IDC_AS_BLOCK, 17, 94, 171, 10,
                        WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Importar directamente al dibujo.", IDC_DIRECT, 17, 108, 121, 10),
    kv::AutoRadioButton("Importar solo las aristas en una capa.", IDC_EDGES_ONLY, 17, 122, 139, 10),
    kv::GroupBox("Opciones:", -1, 7, 144, 204, 65),
    kv::CheckBox("Asignar la localización del modelo al edificio actual.", IDC_ASSIGN_LOCATION, 17, 161, 187, 10,
                 WS_GROUP),
    kv::CheckBox("Asignar la corrección del norte respecto al eje OY.", IDC_ASSIGN_NORTH, 17, 174, 187, 10),
    kv::CheckBox("Recuperar las texturas usadas (importación directa).", IDC_RECOVER_TEXTURES, 17, 187, 185, 10),
};
// Sizes are in dialog units, which follow the font. The 218 by 237 area leaves 7 units beside and
// below the buttons: 161 + 50 = 211 and 216 + 14 = 230.
constexpr kv::DialogTemplate kTplImportOptions{
    "Importar Modelo de SketchUp", 0, 0, 218, 237, kModal, 0, "MS Shell Dlg", 8, kImportOptions};

}  // namespace

const kv::DialogTemplate& SketchUpImportOptionsTemplate() { return kTplImportOptions; }
