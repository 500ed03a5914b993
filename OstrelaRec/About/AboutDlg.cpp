#include "OstrelaRec/About/AboutDlg.h"

#include <sys/stat.h>

#include "OstrelaRec/About/AboutTexts.h"
#include "OstrelaRec/Modules/DlgMdlCharged.h"
#include "OstrelaRec/RecModule.h"
#include "OstrelaRec/res/Resource.h"
#include "Platform/Com/DispatchDriver.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr UINT_PTR kVersionTimer = 110;
constexpr UINT kVersionTimerDelay = 10;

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
    EndDialog(IDCANCEL);
  }
  if (!m_pControl3D) GetDlgItem(rec::IDC_OPENGL)->ShowWindow(SW_HIDE);
  if (!rec::LookUpToolhelp(m_pfnCreateToolhelp32Snapshot, m_pfnModule32First, m_pfnModule32Next))
    GetDlgItem(rec::IDC_INF_AVANZADA)->ShowWindow(SW_HIDE);

  const CString program = rec::ProgramFilePath();
  rec::VersionStrings strings;
  rec::ReadVersionStrings(program, strings);
  m_strInstalledVersion = strings.fileVersion;
  m_strCopyright = strings.copyright;
  if (m_strAppName.IsEmpty()) m_strAppName = strings.productName;
  m_strShortName = rec::ShortName(m_strAppName);
  if (m_strEdition.IsEmpty()) {
    CString format;
    format.LoadString(rec::IDS_EDICION);
    m_strEdition = rec::EditionText(format, strings.editionCode, ModifiedTime(program));
  }

  SetDlgItemText(rec::IDC_VERSION_INSTALADA, rec::SpacedVersion(m_strInstalledVersion));
  SetDlgItemText(rec::IDC_EDICION, m_strEdition);
  if (!m_strCopyright.IsEmpty()) SetDlgItemText(rec::IDC_COPYRIGHT, m_strCopyright);

  CString format, title;
  format.LoadString(rec::IDS_ACERCA_DE);
  title.Format(format.GetString(), m_strShortName.GetString());
  SetWindowText(title);
  SetDlgItemText(rec::IDC_PRODUCTO, strings.productName);

  const CString extra = rec::ExtraInfoText(m_strExtraInfo);
  if (!extra.IsEmpty()) {
    SetDlgItemText(rec::IDC_INFO_EXTRA, extra);
    GetDlgItem(rec::IDC_INFO_EXTRA)->ShowWindow(SW_SHOW);
    GetDlgItem(rec::IDC_SEPARADOR)->ShowWindow(SW_HIDE);
  }
  SetTimer(kVersionTimer, kVersionTimerDelay);
  return TRUE;
}

void CAboutDlg::OnTimer(UINT_PTR id) {
  if (id != kVersionTimer) {
    CDialogEx::OnTimer(id);
    return;
  }
  KillTimer(kVersionTimer);
  // The available version would come from method 15, whose two answers are texts passed by
  // reference; the automation layer passes no text by reference, so the version stays "-".
  if (!m_strFreeName.IsEmpty()) GetDlgItem(rec::IDC_SOLICITAR)->EnableWindow(FALSE);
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
  if (!m_pServicesControl) return;
  CString installed = m_strInstalledVersion, available = m_strAvailableVersion;
  installed.Remove(' ');
  available.Remove(' ');
  try {
    m_pServicesControl->InvokeHelper(DISPID_SERVICIOS_SOLICITAR, {CComVariant(rec::ProgramFilePath()),
                                                                  CComVariant(m_strShortName), CComVariant(m_strAppName),
                                                                  CComVariant(installed), CComVariant(available)});
  } catch (const COleDispatchException&) {
    // The request has no result; a failed call changes nothing in the box.
  }
}

void CAboutDlg::OnDescargar() {
  // Method 28 returns its four texts and the check state by reference, which the automation
  // layer cannot pass yet: the download changes nothing.
}

void CAboutDlg::OnDestroy() {
  m_pfnCreateToolhelp32Snapshot = nullptr;
  m_pfnModule32First = nullptr;
  m_pfnModule32Next = nullptr;
  CDialogEx::OnDestroy();
}
