// The document control's dialog templates, in dialog units.
#include "OstrelaDoc/res/Dialogs.h"

#include "Platform/Core/Module.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Messages.h"

namespace doc {
namespace {

// The control's icon, embedded as res/icons/1.png.
constexpr const char* kControlIcon = "#1";

// The property page leaves this style out: it is a WS_CHILD window, and Windows does not allow
// WS_CHILD together with WS_POPUP.
constexpr DWORD kPopup = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION;

// The icon has to stay the first item and the text the second, because the tests reach them as the
// dialog's first child and the window after it.
constexpr kv::DialogItem kAboutItems[] = {
    kv::Icon(kControlIcon, IDC_STATIC, 10, 10),
    kv::LText("OstrelaDoc Control, versión 1.0", IDC_STATIC, 40, 10, 150, 8),
    kv::DefPushButton("Aceptar", IDOK, 141, 30, 50, 14, WS_GROUP),
};

constexpr kv::DialogItem kProgressItems[] = {
    kv::LText("", IDC_PROGRESS_LABEL, 7, 7, 206, 8),
    kv::Control("", IDC_PROGRESS_BAR, PROGRESS_CLASS, WS_BORDER, 7, 19, 206, 10),
    kv::LText("", IDC_PROGRESS_PERCENT, 7, 34, 40, 8),
    kv::PushButton("Cancelar", IDCANCEL, 163, 48, 50, 14),
};

// There is no Cancel button here, unlike kProgressItems. Both items share one width: 7 + 166
// leaves a margin of 7 in the 180 units of kHtmlToPdf.
constexpr kv::DialogItem kHtmlToPdfItems[] = {
    kv::LText("Fase 1/6", IDC_PROGRESS_PERCENT, 7, 7, 166, 8),
    kv::Control("", IDC_PROGRESS_BAR, PROGRESS_CLASS, WS_BORDER, 7, 19, 166, 10),
};

constexpr kv::DialogTemplate kAbout = {"Acerca de OstrelaDoc Control", 0, 0, 198, 51, kPopup | WS_SYSMENU | DS_CENTER,
                                       0, "MS Shell Dlg", 8, kAboutItems};
constexpr kv::DialogTemplate kProgress = {"Generando la documentación", 0, 0, 220, 69, kPopup | WS_VISIBLE | DS_CENTER, 0,
                                          "MS Shell Dlg", 8, kProgressItems};
constexpr kv::DialogTemplate kPropPage = {"General", 0, 0, 250, 62, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, {}};
constexpr kv::DialogTemplate kHtmlToPdf = {"Generando archivo PDF", 0, 0, 180, 36, kPopup | DS_CENTER, 0,
                                           "MS Shell Dlg", 8, kHtmlToPdfItems};

}  // namespace

// A const at namespace scope is private to its file by default; extern lets Strings.cpp link to
// this table.
extern const kv::DialogEntry kDialogs[] = {
    {IDD_ABOUTBOX, &kAbout},
    {IDD_PROGRESS, &kProgress},
    {IDD_PROPPAGE, &kPropPage},
    {IDD_HTMLTOPDF, &kHtmlToPdf},
};
// Counted here because a declaration with empty brackets elsewhere cannot give the array's size.
extern const std::size_t kDialogCount = sizeof(kDialogs) / sizeof(kDialogs[0]);

}  // namespace doc
