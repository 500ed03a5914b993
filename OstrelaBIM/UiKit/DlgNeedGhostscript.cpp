/*
 * Shows a notice with a warning icon and a button that opens the download page. The template is
 * compiled in, so the base class gets resource id 0 and SetTemplate supplies the layout. The same
 * address constant labels the button and is opened on a click, which keeps the two alike.
 */
#include "OstrelaBIM/UiKit/DlgNeedGhostscript.h"

#include "Platform/Core/Shell.h"
#include "Platform/Ui/DataExchange.h"

namespace {

// The address button starts without text, which OnInitDialog fills in. The closing button gives
// IDCANCEL, so the template offers no accepting answer.
constexpr kv::DialogItem kItems[] = {
    kv::Control("", CDlgNeedGhostscript::kIdIcon, WC_STATIC, SS_ICON, 7, 7, 21, 20),
    kv::LText("No se ha encontrado Ghostscript instalado en el equipo. Para importar archivos PDF necesita instalar una "
              "versión de 32 bits de Ghostscript para Windows. Puede descargar una versión gratuita para uso personal en",
              CDlgNeedGhostscript::kIdText, 36, 7, 217, 42),
    kv::PushButton("", CDlgNeedGhostscript::kIdAddress, 36, 52, 217, 14),
    kv::DefPushButton("Salir", IDCANCEL, 203, 74, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Complemento necesario", 0, 0, 260, 95,
                                       DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

const char* const CDlgNeedGhostscript::kDireccionDescarga = "https://www.ghostscript.com/releases/gsdnld.html";

BEGIN_MESSAGE_MAP(CDlgNeedGhostscript, CDialogEx)
  ON_BN_CLICKED(CDlgNeedGhostscript::kIdAddress, &CDlgNeedGhostscript::OnDireccion)
END_MESSAGE_MAP()

CDlgNeedGhostscript::CDlgNeedGhostscript(CWnd* parent) : CDialogEx(0, parent) { SetTemplate(&kTemplate); }

void CDlgNeedGhostscript::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, kIdIcon, m_icono);
}

BOOL CDlgNeedGhostscript::OnInitDialog() {
  CDialogEx::OnInitDialog();
  // m_iconoAviso owns the icon for the life of the dialog, as the control is given just the raw
  // pointer.
  m_iconoAviso.reset(kv::LoadSystemIcon(kv::SystemIcon::Warning));
  m_icono.SetIcon(m_iconoAviso.get());
  SetDlgItemText(kIdAddress, kDireccionDescarga);
  return TRUE;
}

// The user's browser shows the page.
void CDlgNeedGhostscript::OnDireccion() { kv::OpenWithDesktop(kDireccionDescarga); }
