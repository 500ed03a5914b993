// The control module's strings and dialog templates, in dialog units.
#include "OstrelaBIM/Control/res/ControlStrings.h"

#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Messages.h"

namespace bim {
namespace {

// %1 is where the method's name goes, as in "El primer parámetro del método DrawIntoDialogControl
// es incorrecto."
const kv::StringEntry kStrings[] = {
    {IDS_CONTROL_TYPE_NAME, "Ostrela Building Information Model Interface"},
    {IDS_PROPPAGE_TYPE_NAME, "Ostrela Building Information Model Interface Property Page"},
    {IDS_PROPPAGE_CAPTION, "General"},
    {IDS_WRONG_POINTER_PARAMETER, "El primer parámetro del método %1 es incorrecto."},
};

// The control's icon, embedded as res/icons/301.png.
constexpr const char* kControlIcon = "#301";
constexpr DWORD kPopup = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION;

// The button ends at 166 + 50 = 216 of the dialog's 224 units across and at 50 + 14 = 64 of its 71
// down, so a longer text or another row needs a larger template. GuiControlTest compares the texts
// in this order.
constexpr kv::DialogItem kAboutItems[] = {
    kv::Icon(kControlIcon, IDC_STATIC, 10, 10),
    kv::LText("Ostrela Building Information Model Interface", IDC_STATIC, 40, 10, 170, 8),
    kv::LText("Copyright (C) 2026 Ostrela", IDC_STATIC, 40, 22, 170, 8),
    kv::LText("Versión 1.7.5.5", IDC_STATIC, 40, 34, 170, 8),
    kv::DefPushButton("Aceptar", IDOK, 166, 50, 50, 14, WS_GROUP),
};

constexpr kv::DialogTemplate kAbout = {"About DIrod Control", 0, 0, 224, 71, kPopup | WS_SYSMENU | DS_CENTER, 0,
                                       "MS Shell Dlg", 8, kAboutItems};
// A child without caption bar or items of its own, as it is shown inside the property sheet's
// frame.
constexpr kv::DialogTemplate kPropPage = {"General", 0, 0, 250, 62, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, {}};

const kv::DialogEntry kDialogs[] = {
    {IDD_ABOUTBOX, &kAbout},
    {IDD_PROPPAGE, &kPropPage},
};

}  // namespace

kv::Module& ControlModule() {
  // Built on the first call and kept until the program ends; every caller gets this one module.
  static kv::Module module("OstrelaBIM", kv::ResourceSet{kStrings, kDialogs});
  return module;
}

}  // namespace bim
