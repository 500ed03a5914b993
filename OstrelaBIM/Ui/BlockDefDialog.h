#pragma once
// "Propiedades de la definición de bloque": a block's reference (its name), description, category
// and version, with a preview and a tree of its contents. A name another block of the table has,
// an empty one or one with a character of an expression is refused, the dialog staying open.
// CCategoryStylesDialog ("Estilos de la categoría"): the five protection flags of a category.
#include <memory>

#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/TreeCtrl.h"
#include "OstrelaBIM/Ui/BlockPreviewSource.h"
#include "OstrelaBIM/Ui/ButtonImgEl.h"

class CBlock;
class CBlockTable;
class CIGView;

class CBlockDefDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 107;
  static constexpr int kPreviewId = 701, kSpinId = 704, kTreeId = 635, kCategoriesId = 901, kReferenceId = 1201,
                       kDescriptionId = 1202, kVersionId = 1203;
  static constexpr UINT kInvalidName = 13220, kNameTaken = 13221;
  // The characters of an expression, which no block name may hold.
  static constexpr char kForbidden[] = "+*/^()=<>!|&[]";

  explicit CBlockDefDialog(CWnd* parent = nullptr);

  CIGView* m_pView = nullptr;
  bim::CButtonImgEl m_Preview;
  CTreeCtrl m_Tree;
  CComboBoxEx m_Categories;
  CImageList m_Images;
  CString m_strReference;
  CString m_strDescription;
  CBlockTable* m_pTable = nullptr;
  const CBlock* m_pEditedBlock = nullptr;
  CBlock* m_pBlock = nullptr;
  int m_nCategory = 0;
  int m_nVersion = 1;

  // The message id that refuses the reference, 0 when it may be taken.
  UINT CheckReference(const CString& reference) const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  std::unique_ptr<CBlockPreviewSource> m_previewSource;
};

class CCategoryStylesDialog : public CDialog {
 public:
  static constexpr UINT kTemplateId = 109;
  static constexpr int kFirstCheckId = 727;
  // The flag of each check box, in the order of the controls 727 to 731.
  static constexpr int kFlags[5] = {0x10000, 0x20000, 0x80000, 0x40000, 0x100000};

  explicit CCategoryStylesDialog(CWnd* parent = nullptr);
  int m_bChecks[5] = {0, 0, 0, 0, 0};

  void FromFlags(int flags);
  int ToFlags(int flags) const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
