#pragma once
// The small modal dialogs of the tools and commands: the caller sets the members, runs the dialog
// and reads them after OK. Numbers show and read in the user's format.
#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"

// "Introducir escala": a factor from 0.000001 to 1000000.
class CScaleDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 144;
  static constexpr int kIdScale = 650;
  explicit CScaleDialog(CWnd* parent = nullptr);
  double m_dScale = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

// "Altura": a height with the label the caller gives ("&Altura del prisma:").
class CHeightDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 129;
  static constexpr int kIdLabel = 755, kIdHeight = 756;
  explicit CHeightDialog(CWnd* parent = nullptr);
  double m_dHeight = 0;
  CString m_strLabel;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};

// "Distancia": the two points of a measure and its results, read-only.
class CDistanceDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 115;
  static constexpr int kIdFirstX = 1075, kIdSecondX = 1078, kIdDistance = 1201, kIdRotation = 1202,
                       kIdInclination = 1203, kIdDx = 1204, kIdPicture = 424;
  explicit CDistanceDialog(CWnd* parent = nullptr);
  // The results of the two points, as the measure shows them (angles in degrees).
  void SetPoints(const CVector& first, const CVector& second);
  CVector m_p1, m_p2;
  double m_dDistance = 0, m_dRotation = 0, m_dInclination = 0, m_dDx = 0, m_dDy = 0, m_dDz = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  kv::IconPtr m_picture;
};

// "Referencia automática": the nine kinds of the automatic search (tangent hidden), the three
// search options and the snap distance in pixels.
class CConfigAutRefPointsDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 105;
  static constexpr int kCheckCount = 12;
  static constexpr int kCheckIds[kCheckCount] = {1095, 1096, 1019, 1061, 1028, 1062, 1020, 1082, 1136, 1069, 1070, 1071};
  static constexpr int kIdSnapDistance = 1034, kIdSpin = 1111;
  explicit CConfigAutRefPointsDialog(CWnd* parent = nullptr);
  // End point to tangent, then calculation layers only, inside blocks, wire model only.
  int m_checks[kCheckCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
  int m_nSnapDistance = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
