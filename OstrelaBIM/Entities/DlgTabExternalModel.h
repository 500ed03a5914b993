#pragma once
// CDlgTabExternalModel ("Modelo"): the linked model's page of a link's property sheet: a grid the
// model fills with its own rows besides the link's file, relative flag, colour criterion and the
// check that drops the placement added to the model's. A change of the model's own rows goes to
// the model, with the page's copy of the link's filter.
#include "OstrelaBIM/Entities/ExternalModelFilter.h"
#include "Platform/Ui/PropertyGridCtrl.h"
#include "Platform/Ui/PropertySheet.h"

class CExternalModel;
class IModelDocument;

class CDlgTabExternalModel : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 152;
  static constexpr int kGridId = 691;

  CDlgTabExternalModel();

  // Its file path makes the link's path relative or absolute.
  IModelDocument* m_pDocument = nullptr;
  CExternalModel* m_pModel = nullptr;
  // The link's kind, handed to the model (which rows of the file it shows).
  int m_nFirstValue = 0;
  CString m_strPath;
  BOOL m_bRelative = FALSE;
  int m_nColorMode = 0;
  CExternalModelFilter m_filter;
  BOOL m_bRemoveTransformation = FALSE;

  CMFCPropertyGridCtrl m_grid;

  // What a change of the row does to the page's values (the grid's change message).
  void TakePropertyChange(CMFCPropertyGridProperty& changed);

 protected:
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy);
  LRESULT OnPropertyChanged(WPARAM, LPARAM changed);
  DECLARE_MESSAGE_MAP()

 private:
  void TakeRelative(CMFCPropertyGridProperty& check);
};
