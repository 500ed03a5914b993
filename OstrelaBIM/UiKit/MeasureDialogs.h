#pragma once
// The angle, area and multiple-lines dialogs: numbers only, exchanged with their caller.
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"

// "Ángulo": a rotation in degrees, -180 to 180.
class CAngleDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 103;
  static constexpr int kIdAngle = 723;
  explicit CAngleDialog(CWnd* parent = nullptr);
  double m_dAngle = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

// "Área": what the caller measured of a planar face, read-only.
class CAreaDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 104;
  static constexpr int kIdArea = 632, kIdPerimeter = 633, kIdInclination = 551, kIdA = 634, kIdPicture = 401;
  explicit CAreaDialog(CWnd* parent = nullptr);
  double m_dArea = 0, m_dInclination = 0, m_dPerimeter = 0, m_dA = 0, m_dB = 0, m_dC = 0, m_dD = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  kv::IconPtr m_picture;
};

// "Líneas múltiples": how many lines repeat across (x') and up (y') and how far apart.
class CDlgMultiline : public CDialogEx {
 public:
  static constexpr UINT kTemplateId = 176;
  static constexpr int kIdCountX = 1201, kIdCountY = 1202, kIdSpacingX = 1203, kIdSpacingY = 1204, kIdSpinX = 704,
                       kIdSpinY = 705, kIdDefaults = 664;
  explicit CDlgMultiline(CWnd* parent = nullptr);
  int m_nCountX = 0, m_nCountY = 0;
  double m_dSpacingX = 0, m_dSpacingY = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnDefaults();
  DECLARE_MESSAGE_MAP()
};
