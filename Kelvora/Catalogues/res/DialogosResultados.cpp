/*
 * Shows the calculation's report in a read-only rich edit box with a single button to close it.
 */
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/RichEditCtrl.h"

namespace {

// The rich edit library must be loaded before this dialog is created, since loading it registers
// RICHEDIT_CLASS. The button uses IDCANCEL, the command that Escape also sends.
constexpr kv::DialogItem kInfoResultItems[] = {
    kv::Control("", IDC_INFORME, RICHEDIT_CLASS,
                ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 386, 250),
    kv::DefPushButton("&Cerrar", IDCANCEL, 343, 263, 50, 14),
};

}  // namespace

const kv::DialogTemplate kInfoResult = Ventana("Resultados del cálculo", 400, 284, kInfoResultItems);
