#pragma once
// The two small dialogs of the parameter model: "Propiedades del parámetro" edits one parameter,
// "Tabla de parámetros" names a table. Both refuse names the table or set already holds and stay
// open with the name selected until the user gives a good one or cancels.
#include "OstrelaBIM/Model/ParamTable.h"
#include "Platform/Ui/Dialog.h"

// A message about a name (13209, 13210, 13217, 13218, 13222), the name in place of its "%1".
void ShowParamNameMessage(UINT id, const CString& name);

class CDlgItemParam : public CDialog {
 public:
  static constexpr UINT kTemplateId = 131;
  static constexpr int kIdDescription = 707, kIdName = 711, kIdExpression = 713, kIdPublic = 724, kIdPrivate = 725;

  // The edited parameter need not belong to the table (a new or duplicated one does not yet).
  CDlgItemParam(CParamTable* table, CItemParam* edited, CWnd* parent = nullptr);

  CParamTable* m_table;
  CItemParam* m_edited;
  CString m_description;
  CString m_name;
  CString m_expression;
  int m_type = 0;  // 0 public, 1 private

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Every message the name earns, in order (13218, 13217, 13222); closes only without any.
  void OnOK() override;
};

class CDlgParamTableName : public CDialog {
 public:
  static constexpr UINT kTemplateId = 141;
  static constexpr int kIdName = 711;

  // Without a set any name closes the dialog.
  CDlgParamTableName(CParamTableSet* set, CParamTable* edited, CWnd* parent = nullptr);

  CParamTableSet* m_set;
  CParamTable* m_edited;
  CString m_name;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // 13209 for a name another table of the set has, 13210 for an empty one.
  void OnOK() override;
};
