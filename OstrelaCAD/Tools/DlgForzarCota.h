#pragma once
// CDlgForzarCota ("Forzar Cota"): the user chooses the entities (all, those of a layer, the
// selected ones), sees their lowest and highest elevation and types the new one. The caller gives
// it to the chosen entities after "Aceptar".
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/Dialog.h"

class CDatosGraficos;

class CDlgForzarCota : public CDialog {
 public:
  enum Eleccion { kTodas, kDeCapa, kSeleccionadas };

  CDlgForzarCota(const CDatosGraficos& motor, CWnd* parent);

  int m_eleccion = kTodas;
  double m_cotaMayor = 0, m_cotaMenor = 0, m_nuevaCota = 0;
  std::vector<CEntidad*> m_entidades;  // the chosen entities, not owned

  CComboBoxEx& Capas() { return m_capas; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // The choice read again, the chosen entities and their range shown.
  void Actualiza();
  void OnEleccion(UINT) { Actualiza(); }
  void OnCapa() { Actualiza(); }
  DECLARE_MESSAGE_MAP()

 private:
  const CDatosGraficos& m_motor;
  CComboBoxEx m_capas;
  CImageList m_imagenes;
};
