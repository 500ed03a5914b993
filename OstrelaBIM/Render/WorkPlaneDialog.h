#pragma once
// "Plano de trabajo y entramado": the work plane by a fixed plane, the view, the selection or its
// equation, the grid's origin, rotation, steps and size, and how new points keep to it. Ends with
// IDOK, IDCANCEL or kResultDesignate when the user goes to pick points in the view.
#include "Platform/Ui/Dialog.h"

class CWorkPlaneDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 170;
  static constexpr int kResultDesignate = 3;
  static constexpr int kIdXY = 1087, kIdXZ = 1088, kIdYZ = 1089, kIdView = 1029, kIdSelection = 1104,
                       kIdOrthogonal = 1105, kIdCustom = 1030;
  static constexpr int kIdA = 757, kIdB = 758, kIdC = 759, kIdD = 760, kIdDistance = 1035;
  static constexpr int kIdOriginX = 1073, kIdOriginY = 1074, kIdRotation = 1075;
  static constexpr int kIdStepX = 1129, kIdStepY = 1130, kIdStepZ = 1131, kIdSizeX = 1107, kIdSizeY = 1108;
  static constexpr int kIdDesignate = 638, kIdShowGrid = 1106, kIdSnap = 1110, kIdOrtho = 1023, kIdIncrements = 1024,
                       kIdLeaveLabel = 641, kIdLeaveNormal = 639, kIdLeaveVertical = 640, kIdProject = 727,
                       kIdDefaults = 664;
  static constexpr const char* kDenseGrid = "Malla muy densa. Reduzca el tamaño o aumente el paso del entramado.";

  explicit CWorkPlaneDialog(CWnd* parent = nullptr);

  // Decimals of the origin, rotation, distance and equation, shared by every dialog: 10 while the
  // user designates, 4 otherwise.
  static int s_precision;

  int m_mode = 0;  // 0 XY, 1 XZ, 2 YZ, 3 view, 4 selection, 5 orthogonal to the selected entity, 6 custom
  double m_a = 0, m_b = 0, m_c = 1, m_d = 0, m_distance = 0;
  double m_originX = 0, m_originY = 0, m_rotationDegrees = 0;
  double m_stepX = 0.2, m_stepY = 0.2, m_stepZ = 0.2, m_sizeX = 25, m_sizeY = 25;
  int m_showGrid = 0, m_snap = 0, m_ortho = 0, m_increments = 1, m_leaveVertically = 0, m_project = 0;
  double m_viewBack[4] = {0, 0, 1, 0};
  double m_selectionPlane[4] = {0, 0, 1, 0};
  double m_orthogonalPlane[4] = {0, 0, 1, 0};
  bool m_hasSelection = false;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnModeClicked();
  void OnOrthoClicked();
  void OnEquationChanged();
  void OnDistanceChanged();
  void OnDesignate();
  void OnDefaults();
  DECLARE_MESSAGE_MAP()

 private:
  void ApplyMode();
  void TakePlane(const double plane[4]);
  void UpdateDistance();
  void ShowNumber(int id, double value);
  double ReadNumber(int id) const;
  bool m_showing = false;  // fields being written: their change notices are ours
};
