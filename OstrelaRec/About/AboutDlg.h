#pragma once
// The family's about box (dialog 500): the program's name, version, edition and copyright from its
// version record, the installed and available versions with the two update buttons, the
// automatic-check flag, the 3D control's OpenGL information and the loaded-modules list.
#include <initializer_list>

#include "OstrelaRec/Modules/Toolhelp.h"
#include "Platform/Com/Variant.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"

class CDispatchDriver;

// Dispatch ids of the host's controls that the box calls.
inline constexpr LONG DISPID_DESCRIBE_PIXEL_FORMAT_DIALOG = 43;  // 3D control
inline constexpr LONG DISPID_SERVICIOS_VERSION = 15;            // online services: available version
inline constexpr LONG DISPID_SERVICIOS_SOLICITAR = 19;          // online services: update request
inline constexpr LONG DISPID_SERVICIOS_DESCARGAR = 28;          // online services: update download

class CAboutDlg : public CDialogEx {
 public:
  CAboutDlg(CDispatchDriver* control3D, CDispatchDriver* servicesControl, CWnd* parent = nullptr);

  int m_nAutoCheck = 0;
  CString m_strResult1;
  CString m_strResult2;
  CString m_strAppName;
  CString m_strExtraInfo;
  CString m_strEdition;
  int m_nReserved = 0;
  CString m_strFreeName;
  CString m_strHelpFile;  // the module's help file, opened at the box's topic on F1

  // Worked out when the box opens.
  CString m_strShortName;
  CString m_strCopyright;
  CString m_strAvailableVersion;
  CString m_strUpdateCode;
  CString m_strInstalledVersion;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnTimer(UINT_PTR id);
  void OnDestroy();
  void OnOpenGl();
  void OnInfAvanzada();
  void OnSolicitar();
  void OnDescargar();
  HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor);
  BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowAvailableVersion(const CString& answer);
  void ShowPictures(const CString& program);
  void MakeTextsBold();
  // Calls a method of the online-services control; its BOOL answer, false when the call fails.
  bool CallServices(DISPID id, std::initializer_list<CComVariant> args);

  CDispatchDriver* m_pControl3D;
  CDispatchDriver* m_pServicesControl;
  rec::PFN_CreateToolhelp32Snapshot m_pfnCreateToolhelp32Snapshot = nullptr;
  rec::PFN_Module32First m_pfnModule32First = nullptr;
  rec::PFN_Module32Next m_pfnModule32Next = nullptr;
  CFont m_fontBold;
  kv::IconPtr m_iconProgram;
  kv::IconPtr m_iconDescargar;
  kv::IconPtr m_iconSolicitar;
};
