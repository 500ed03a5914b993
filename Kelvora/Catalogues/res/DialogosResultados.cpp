#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/RichEditCtrl.h"

namespace {

constexpr kv::DialogItem kInfoResultItems[] = {
    kv::Control("", IDC_INFORME, RICHEDIT_CLASS,
                ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 386, 250),
    kv::DefPushButton("&Cerrar", IDCANCEL, 343, 263, 50, 14),
};

}  // namespace

const kv::DialogTemplate kInfoResult = {
    "Resultados del cálculo",
    0,
    0,
    400,
    284,
    DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    "MS Shell Dlg",
    8,
    kInfoResultItems};
