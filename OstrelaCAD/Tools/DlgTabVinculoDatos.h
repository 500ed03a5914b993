#pragma once
// CDlgTabVinculoDatos ("Vínculo externo"): the link page of the entity sheet: the linked file,
// browsed for and shown in the form the relative box gives, and the path and complex-hatch
// options; the boxes hold 2 when the selected links differ, which leaves each link's own value.
#include "OstrelaCAD/Tools/EntityDialogPaginas.h"
#include "Platform/Ui/Controls.h"

class CDlgTabVinculoDatos : public CMFCPropertyPage {
 public:
  CDlgTabVinculoDatos();

  int m_aplicarFichero = 1;
  CString m_camino;
  int m_relativo = 0;
  int m_sombreadosComplejos = 0;
  // The drawing has no file name yet: paths stay absolute.
  bool m_sinRelativos = false;
  // The drawing whose own file the paths are relative to.
  const CDatosGraficos* m_motor = nullptr;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnRelativo();
  void OnExaminar();
  void OnSombreados();
  DECLARE_MESSAGE_MAP()

 private:
  // The path in the form the relative box gives, shown.
  void MuestraCamino();
  CButton m_botonRelativo;
};
