#pragma once
// "Operación con sólidos": the two entities named, and what to make of their solids: the first
// less the second, the second less the first, or their common part.
#include "Platform/Ui/Dialog.h"

class CSolidOperationDialog : public CDialog {
 public:
  static constexpr int kIdFirst = 1001, kIdSecond = 1002;
  // The radio buttons in the order of the operations.
  static constexpr int kIdOperations[3] = {1003, 1004, 1005};
  explicit CSolidOperationDialog(CWnd* parent = nullptr);

  CString m_strFirst, m_strSecond;
  int m_nOperation = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
