#pragma once
// CDlgTabSphere ("Geometría"): the sphere's page of its property sheet: the centre and the radius
// (numbers for a sphere, expression texts with the repetitions for a parametric one) and, for a
// sphere that stands for a connection point inside a block, the host's chapter and category and
// the connection kind, whose colour the sheet's General page takes.
#include <functional>

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/PropertySheet.h"

class IModelDocument;

class CDlgTabSphere : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 155;
  static constexpr int kOriginXId = 1073, kOriginYId = 1074, kOriginZId = 717, kRadiusId = 726;
  static constexpr int kConnectionId = 727, kChapterId = 901, kCategoryId = 902, kTypeId = 903;
  static constexpr int kChapterLabelId = 754, kCategoryLabelId = 652, kTypeLabelId = 653;

  explicit CDlgTabSphere(bool parametric);

  bool IsParametric() const { return m_bParametric; }

  // Plain mode
  CVector m_origin;
  double m_radius = 0;
  // Parametric mode
  CString m_strOriginX, m_strOriginY, m_strOriginZ, m_strRadius, m_strRepetitions;
  BOOL m_bRemoveTransformation = FALSE;
  // Both modes: the connection point, and the item data of the three lists (0: none chosen).
  BOOL m_bConnection = FALSE;
  int m_nChapter = 0, m_nCategory = 0, m_nType = 0;

  // Asked for the host's chapters and categories; none leaves those lists empty.
  IModelDocument* m_pDocument = nullptr;
  // Gives the General page of the same sheet a colour index (the chosen kind's).
  std::function<void(short)> m_setGeneralColour;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnConnection();
  void OnChapterChanged();
  void OnTypeChanged() { TakeTypeColour(); }
  DECLARE_MESSAGE_MAP()

 private:
  void ShowConnectionControls();
  void TakeTypeColour();
  static int SelectedData(const CComboBoxEx& combo);

  bool m_bParametric;
  CComboBoxEx m_chapters, m_categories, m_types;
  CImageList m_chapterImages, m_categoryImages, m_typeImages;
};
