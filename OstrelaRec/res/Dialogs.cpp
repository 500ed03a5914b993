// OstrelaRec's built-in (Spanish) dialog templates.
#include "OstrelaRec/res/Dialogs.h"
#include "OstrelaRec/res/Resource.h"
#include "OstrelaRec/res/Resources.h"

namespace rec {
namespace {

using namespace kv;

constexpr DialogItem kAboutItems[] = {
    Control("", IDC_ICONO, WC_STATIC, SS_ICON, 10, 10, 21, 20),
    LText("", IDC_PRODUCTO, 40, 10, 200, 10),
    LText("Versión instalada: ", IDC_STATIC, 40, 24, 68, 8),
    LText("", IDC_VERSION_INSTALADA, 110, 24, 130, 8),
    LText("", IDC_EDICION, 40, 36, 200, 8),
    LText("Copyright ©", IDC_STATIC, 40, 48, 44, 8),
    LText("", IDC_COPYRIGHT, 86, 48, 154, 8),
    Control("", IDC_ANIMACION, ANIMATE_CLASS, kAnimationStyle, 250, 8, 70, 50),
    Hidden(LText("", IDC_INFO_EXTRA, 10, 62, 310, 8)),
    Control("", IDC_SEPARADOR, WC_STATIC, SS_ETCHEDHORZ, 10, 66, 310, 1),
    GroupBox("Actualizaciones:  ", IDC_STATIC, 10, 76, 310, 108),
    LText("Versión disponible:", IDC_STATIC, 18, 90, 68, 8),
    LText("-", IDC_VERSION_DISPONIBLE, 88, 90, 120, 8),
    LText("Si dispone de número de cliente y clave para operar en línea descargue directamente la actualización:",
          IDC_STATIC, 18, 104, 210, 24),
    PushButton("Descargar\nactualización", IDC_DESCARGAR, 236, 104, 76, 24, BS_MULTILINE),
    LText("Solicitar actualización contactando directamente con el departamento de soporte: ", IDC_STATIC, 18,
          134, 210, 24),
    PushButton("Solicitar\nactualización", IDC_SOLICITAR, 236, 134, 76, 24, BS_MULTILINE),
    CheckBox("Comprobar automáticamente si existen actualizaciones al iniciar el programa.", IDC_AUTO_COMPROBAR,
             18, 166, 296, 10),
    PushButton("&Inf. avanzada...", IDC_INF_AVANZADA, 10, 190, 70, 14),
    PushButton("&OpenGL...", IDC_OPENGL, 84, 190, 60, 14),
    DefPushButton("&Aceptar", IDOK, 260, 190, 60, 14),
    LText("Este programa está protegido por las leyes de propiedad intelectual. Su reproducción o distribución sin "
          "autorización puede dar lugar a responsabilidades civiles y penales.",
          IDC_STATIC, 10, 210, 310, 16),
};

constexpr DialogItem kModulesItems[] = {
    LText("Lista de componentes del sistema cargados por la aplicación :", IDC_STATIC, 7, 7, 493, 8),
    Control("", IDC_LISTA_MODULOS, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 18, 493,
            252),
    PushButton("&Guardar...", IDC_GUARDAR, 389, 277, 55, 14),
    DefPushButton("&Cerrar", IDOK, 449, 277, 51, 14),
};

constexpr DialogTemplate kAboutDialog = {"Acerca de", 0, 0, 330, 232, kModalDialogStyle, 0, "MS Shell Dlg", 8,
                                         kAboutItems};

constexpr DialogTemplate kModulesDialog = {"Componentes cargados", 0, 0, 507, 298, kModalDialogStyle, 0,
                                           "MS Shell Dlg", 8, kModulesItems};

constexpr DialogEntry kDialogs[] = {
    {IDD_ABOUTBOX, &kAboutDialog},
    {IDD_MDL_CHARGED, &kModulesDialog},
};

}  // namespace

std::span<const kv::DialogEntry> BuiltinDialogs() { return kDialogs; }

}  // namespace rec
