/*
 * Runs the about box: it fills the dialog from the program's own version record, then asks the
 * online services which version is available and offers the update actions. OnInitDialog does the
 * local work and starts a short timer; the timer's single tick makes the first call to the
 * services and passes the answer to ShowAvailableVersion. The versions, names and update code
 * gathered on the way are what the request and download buttons send back. The host's two controls
 * are reached through pointers that may be null, and a dispatch exception from them does not leave
 * the box.
 */
#include "OstrelaRec/About/AboutDlg.h"

#include <sys/stat.h>

#include "OstrelaRec/About/AboutTexts.h"
#include "OstrelaRec/Modules/DlgMdlCharged.h"
#include "OstrelaRec/RecModule.h"
#include "OstrelaRec/res/Resource.h"
#include "Platform/Com/DispatchDriver.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/ControlColors.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/HtmlHelp.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr UINT_PTR kVersionTimer = 110;
constexpr UINT kVersionTimerDelay = 10;
// The update buttons' icons fit beside their two lines of text.
constexpr int kButtonIconSize = 24;
constexpr UINT kPlayEndlessly = UINT(-1);
constexpr UINT kFirstFrame = 0;
constexpr UINT kLastFrame = 0xFFFF;

// The texts drawn in bold, and the colours of some of them.
constexpr UINT kBoldTexts[] = {rec::IDC_VERSION_INSTALADA, rec::IDC_VERSION_DISPONIBLE, rec::IDC_EDICION,
                               rec::IDC_PRODUCTO, rec::IDC_INFO_EXTRA};
struct TextColour {
  UINT id;
  COLORREF colour;
};
// A bold text that is missing here, such as IDC_PRODUCTO, keeps the dialog's default colour.
constexpr TextColour kTextColours[] = {
    {rec::IDC_VERSION_INSTALADA, RGB(0, 0, 125)},
    {rec::IDC_VERSION_DISPONIBLE, RGB(125, 0, 0)},
    {rec::IDC_EDICION, RGB(0, 125, 0)},
    {rec::IDC_INFO_EXTRA, RGB(0, 125, 0)},
};

// Gives 0 when the file can't be examined, which EditionText takes as having no date.
std::time_t ModifiedTime(const CString& path) {
  struct stat status {};
  return ::stat(kv::NativePath(path).c_str(), &status) == 0 ? status.st_mtim.tv_sec : 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialogEx)
  ON_WM_TIMER()
  ON_WM_DESTROY()
  ON_BN_CLICKED(rec::IDC_OPENGL, &CAboutDlg::OnOpenGl)
  ON_BN_CLICKED(rec::IDC_INF_AVANZADA, &CAboutDlg::OnInfAvanzada)
  ON_BN_CLICKED(rec::IDC_SOLICITAR, &CAboutDlg::OnSolicitar)
  ON_BN_CLICKED(rec::IDC_DESCARGAR, &CAboutDlg::OnDescargar)
  ON_WM_CTLCOLOR()
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CDispatchDriver* control3D, CDispatchDriver* servicesControl, CWnd* parent)
    : CDialogEx(rec::IDD_ABOUTBOX, parent), m_pControl3D(control3D), m_pServicesControl(servicesControl) {
  m_nIDHelp = rec::IDD_ABOUTBOX;
}

void CAboutDlg::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Check(dx, rec::IDC_AUTO_COMPROBAR, m_nAutoCheck);
}

BOOL CAboutDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();
  if (!m_pServicesControl) {
    AfxMessageBox("AppName o Controles OCX no inicializados", MB_ICONSTOP);
    // EndDialog does not leave this method: the rest of the set-up still runs, and so must not
    // count on the control. CallServices checks the pointer for the same reason.
    EndDialog(IDCANCEL);
  }
  if (auto* animation = static_cast<CAnimateCtrl*>(GetDlgItem(rec::IDC_ANIMACION));
      animation && animation->Open(rec::IDR_ANIMACION))
    animation->Play(kFirstFrame, kLastFrame, kPlayEndlessly);
  if (!m_pControl3D) GetDlgItem(rec::IDC_OPENGL)->ShowWindow(SW_HIDE);
  // The button is hidden when the lookup fails, and OnInfAvanzada tests the three pointers again
  // before using them.
  if (!rec::LookUpToolhelp(m_pfnCreateToolhelp32Snapshot, m_pfnModule32First, m_pfnModule32Next))
    GetDlgItem(rec::IDC_INF_AVANZADA)->ShowWindow(SW_HIDE);

  const CString program = rec::ProgramFilePath();
  rec::VersionStrings strings;
  rec::ReadVersionStrings(program, strings);
  m_strInstalledVersion = strings.fileVersion;
  m_strCopyright = strings.copyright;
  // A name or edition set by the caller wins over the version record. The short name is cut from
  // the application name, so it has to come after this line.
  if (m_strAppName.IsEmpty()) m_strAppName = strings.productName;
  m_strShortName = rec::ShortName(m_strAppName);
  // The edition is taken from the caller, else from the code in the internal name, else from the
  // month the program file was modified.
  if (m_strEdition.IsEmpty()) {
    CString format;
    format.LoadString(rec::IDS_EDICION);
    m_strEdition = rec::EditionText(format, strings.editionCode, ModifiedTime(program));
  }

  ShowPictures(program);
  SetDlgItemText(rec::IDC_VERSION_INSTALADA, rec::SpacedVersion(m_strInstalledVersion));
  SetDlgItemText(rec::IDC_EDICION, m_strEdition);
  if (!m_strCopyright.IsEmpty()) SetDlgItemText(rec::IDC_COPYRIGHT, m_strCopyright);

  MakeTextsBold();

  CString format, title;
  format.LoadString(rec::IDS_ACERCA_DE);
  title.Format(format.GetString(), m_strShortName.GetString());
  SetWindowText(title);
  SetDlgItemText(rec::IDC_PRODUCTO, strings.productName);

  const CString extra = rec::ExtraInfoText(m_strExtraInfo);
  // The extra text is shown in place of the separator, so one appears as the other is hidden.
  if (!extra.IsEmpty()) {
    SetDlgItemText(rec::IDC_INFO_EXTRA, extra);
    GetDlgItem(rec::IDC_INFO_EXTRA)->ShowWindow(SW_SHOW);
    GetDlgItem(rec::IDC_SEPARADOR)->ShowWindow(SW_HIDE);
  }
  // The call to the services waits for the message loop, so it does not hold up this method or the
  // opening of the box.
  SetTimer(kVersionTimer, kVersionTimerDelay);
  return TRUE;
}

// The icon members own the handles, while the static control merely borrows its picture, so the
// members must hold them for as long as the control shows it. If the program has no icon, the
// static keeps what the template gave it.
void CAboutDlg::ShowPictures(const CString& program) {
  HICON icon = nullptr;
  if (ExtractIconEx(program, 0, &icon, nullptr, 1)) m_iconProgram.reset(icon);
  if (m_iconProgram) static_cast<CStatic*>(GetDlgItem(rec::IDC_ICONO))->SetIcon(m_iconProgram.get());
  m_iconDescargar.reset(kv::LoadModuleIcon(rec::IDI_DESCARGAR, kButtonIconSize));
  m_iconSolicitar.reset(kv::LoadModuleIcon(rec::IDI_SOLICITAR, kButtonIconSize));
  static_cast<CButton*>(GetDlgItem(rec::IDC_DESCARGAR))->SetIcon(m_iconDescargar.get());
  static_cast<CButton*>(GetDlgItem(rec::IDC_SOLICITAR))->SetIcon(m_iconSolicitar.get());
}

// The bold font copies the face and size of a control's current font, so it follows the dialog's.
// It is a member because SetFont does not take ownership: the font must last as long as the
// controls that use it. Deleting it first lets the method run more than once.
void CAboutDlg::MakeTextsBold() {
  LOGFONT logFont{};
  GetDlgItem(rec::IDC_VERSION_INSTALADA)->GetFont()->GetLogFont(&logFont);
  logFont.lfWeight = FW_BOLD;
  m_fontBold.DeleteObject();
  m_fontBold.CreateFontIndirect(&logFont);
  for (UINT id : kBoldTexts) GetDlgItem(int(id))->SetFont(&m_fontBold);
}

HBRUSH CAboutDlg::OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) {
  // The base class goes first, so that the text colour set below is the one that stays.
  const HBRUSH brush = CDialogEx::OnCtlColor(dc, window, ctlColor);
  const UINT id = UINT(window->GetDlgCtrlID());
  for (const TextColour& text : kTextColours)
    if (text.id == id) dc->SetTextColor(text.colour);
  return brush;
}

BOOL CAboutDlg::OnHelpInfo(HELPINFO*) {
  HtmlHelp(m_hWnd, m_strHelpFile, HH_HELP_CONTEXT, HID_BASE_RESOURCE + m_nIDHelp);
  return TRUE;
}

void CAboutDlg::OnTimer(UINT_PTR id) {
  if (id != kVersionTimer) {
    CDialogEx::OnTimer(id);
    return;
  }
  // Stopped before the call, so the query is made once and no further tick can arrive if the call
  // handles messages while it waits.
  KillTimer(kVersionTimer);
  // With a short name of "Red" and no free name the query is "Red*ext"; a free name takes the
  // place of the short one.
  const CString query = (m_strFreeName.IsEmpty() ? m_strShortName : m_strFreeName) + "*ext";
  CString answer, second;
  // The services write through the two addresses, so both strings must outlive the call. The
  // second is passed but not read.
  if (CallServices(DISPID_SERVICIOS_VERSION,
                   {CComVariant(query), CComVariant(&answer), CComVariant(&second)}))
    ShowAvailableVersion(answer);
  if (!m_strFreeName.IsEmpty()) GetDlgItem(rec::IDC_SOLICITAR)->EnableWindow(FALSE);
}

// A null control, a FALSE answer and a dispatch exception all look the same to the callers.
// Exceptions of other types pass through.
bool CAboutDlg::CallServices(DISPID id, std::initializer_list<CComVariant> args) {
  if (!m_pServicesControl) return false;
  try {
    return m_pServicesControl->InvokeHelper(id, args).Boolean();
  } catch (const COleDispatchException&) {
    // The services control is the host's: a failed call counts as a FALSE answer.
    return false;
  }
}

void CAboutDlg::ShowAvailableVersion(const CString& answer) {
  const rec::AvailableVersion available = rec::ParseAvailableVersion(answer);
  m_strAvailableVersion = available.version;
  m_strUpdateCode = available.updateCode;
  SetDlgItemText(rec::IDC_VERSION_DISPONIBLE, rec::SpacedVersion(m_strAvailableVersion));
  if (rec::CompareVersions(m_strInstalledVersion, m_strAvailableVersion) >= 0)
    GetDlgItem(rec::IDC_DESCARGAR)->EnableWindow(FALSE);
}

void CAboutDlg::OnOpenGl() {
  if (!m_pControl3D) return;
  try {
    m_pControl3D->InvokeHelper(DISPID_DESCRIBE_PIXEL_FORMAT_DIALOG,
                               {CComVariant(LONG(reinterpret_cast<LONG_PTR>(m_hWnd)))});
  } catch (const COleDispatchException&) {
    // The control's answer is not used, nor is its failure: the box stays as it was.
  }
}

void CAboutDlg::OnInfAvanzada() {
  if (!m_pfnCreateToolhelp32Snapshot || !m_pfnModule32First || !m_pfnModule32Next) return;
  CDlgMdlCharged dialog(this);
  dialog.m_pfnCreateToolhelp32Snapshot = m_pfnCreateToolhelp32Snapshot;
  dialog.m_pfnModule32First = m_pfnModule32First;
  dialog.m_pfnModule32Next = m_pfnModule32Next;
  dialog.m_strInfoExtra = m_strExtraInfo;
  dialog.DoModal();
}

void CAboutDlg::OnSolicitar() {
  // Copies are stripped, so the members keep their blanks: "5, 1, 0, 2" is sent as "5,1,0,2".
  CString installed = m_strInstalledVersion, available = m_strAvailableVersion;
  installed.Remove(' ');
  available.Remove(' ');
  CallServices(DISPID_SERVICIOS_SOLICITAR, {CComVariant(rec::ProgramFilePath()), CComVariant(m_strShortName),
                                            CComVariant(m_strAppName), CComVariant(installed), CComVariant(available)});
}

void CAboutDlg::OnDescargar() {
  // The flag goes by reference: the services get the state of the check box and may change it, and
  // the new value is put back in the box below.
  VARIANT_BOOL autoCheck = IsDlgButtonChecked(rec::IDC_AUTO_COMPROBAR) ? VARIANT_TRUE : VARIANT_FALSE;
  CString program = rec::ProgramFilePath();
  if (!m_strFreeName.IsEmpty()) program += "*Free";
  CString first, second, third, fourth;
  if (!CallServices(DISPID_SERVICIOS_DESCARGAR,
                    {CComVariant(program), CComVariant(m_strUpdateCode), CComVariant::BoolRef(&autoCheck),
                     CComVariant(&first), CComVariant(&second), CComVariant(&third), CComVariant(&fourth)}))
    return;
  m_strResult1 = first;
  m_strResult2 = second;
  // This must come before OnOK, whose data exchange copies the check box into m_nAutoCheck.
  CheckDlgButton(rec::IDC_AUTO_COMPROBAR, autoCheck ? BST_CHECKED : BST_UNCHECKED);
  // A first result that is not empty closes the box with IDOK, and the caller finds both results
  // in the members. Otherwise the box stays open.
  if (!m_strResult1.IsEmpty()) OnOK();
}

void CAboutDlg::OnDestroy() {
  // The icon static gives its picture back before the box frees it (buttons keep a copy).
  static_cast<CStatic*>(GetDlgItem(rec::IDC_ICONO))->SetIcon(nullptr);
  // With the pointers cleared, OnInfAvanzada returns at once.
  m_pfnCreateToolhelp32Snapshot = nullptr;
  m_pfnModule32First = nullptr;
  m_pfnModule32Next = nullptr;
  CDialogEx::OnDestroy();
}
