#pragma once
// "Matriz de transformación": the sixteen elements of a 4 x 4 transform typed by the user, in row
// order (the fourth row is the translation), in the user's number format.
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Ui/Dialog.h"

class CTransformMatrixDialog : public CDialog {
  DECLARE_DYNAMIC(CTransformMatrixDialog)

 public:
  static constexpr UINT kTemplateId = 169;
  static constexpr int kIdFirstElement = 1201;  // to 1216, row by row

  explicit CTransformMatrixDialog(CWnd* parent = nullptr);

  void SetMatrix(const CMat4x4& matrix);
  CMat4x4 Matrix() const;

  double m_elements[16];

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
