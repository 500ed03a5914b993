#pragma once
// CDlgAdaptElementsToPrisms ("Adaptar cerramientos a espacios"): how close an enclosure's vertex
// must be to a space's corner to move onto it, whether only the selected elements are adapted and
// whether the modified enclosures are selected afterwards. The distance and the last choice to
// select are kept for the next run in the process, once the dialog closes with OK.
#include "Platform/Ui/Dialog.h"

class CDlgAdaptElementsToPrisms : public CDialog {
 public:
  static constexpr UINT kTemplateId = 102;
  static constexpr int kIdDistance = 1201, kIdSelectModified = 729, kIdOnlySelected = 730;
  explicit CDlgAdaptElementsToPrisms(CWnd* parent = nullptr);

  // Set by the caller: the selection holds something to adapt.
  int m_bHasSelection = 0;
  int m_bOnlySelected = 0;
  // What the dialog shows and edits, from the kept values.
  double m_dDistance;
  int m_bSelectModified;
  // Metres, 0 to 2; initially 0.15.
  static double& CouplingDistance();
  // Initially 1.
  static int& SelectModified();

  void OnOK() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
