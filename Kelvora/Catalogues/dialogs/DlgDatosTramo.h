#pragma once
// What the pipe run, level change and riser dialogs share: the pipe series and size, each forced
// by its check box, and the fixing system list.
#include "Kelvora/Catalogues/dialogs/DlgDatosElemento.h"
#include "Platform/Core/Array.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/ListCtrl.h"

class CDlgDatosTramo : public CDlgDatosElemento {
 public:
  int m_bSerieForzada = 0;
  CString m_strSerie;
  CString m_strModelo;
  int m_bTamanoForzado = 0;
  CString m_strTamano;
  int m_bFijacion = 0;
  CStringArray m_astrFijacion;

 protected:
  // The controls that differ between the three dialogs.
  struct Controles {
    UINT nombre, rotulo;   // the frame's
    UINT fijacion;         // the fixing system's check box
    UINT editarFijacion;   // its edit button
    UINT consulta;         // the pipe size query
    UINT consultaFijacion = 0;  // the fixing rows' size query, where the dialog has one
  };
  CDlgDatosTramo(UINT plantilla, const Controles& controles, bool soloActivar, CWnd* parent);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* resultado) override;
  // The series and size combos, the fixing list with the entries ticked, and the series, size
  // and fixing rules.
  void IniciarTramo();
  // OK's first steps: the forced series (with its first model) and the forced size from the combos.
  void TomarSerieYTamano();
  // OK's fixing checks; FALSE keeps the dialog open.
  BOOL TomarFijacionesElegidas();
  // The pipe run's OK, also the level change's: series and size, a size forced when dimensioned
  // by hand, the fixing checks; closes when all passed.
  void AceptarTramo(int noComprobar);

  // The pipe size query's first picture; 0 takes the element's pictures.
  int m_nImagenConsulta = 0;
  // The series, size and fixing check boxes enable their controls.
  void OnChecks();
  void OnSerie();
  void OnTamano();
  void OnConsultar();

  CComboBox m_comboSerie;
  CComboBox m_comboTamano;
  CListCtrl m_listaFijaciones;
  kv::IconPtr m_iconos[2];

 private:
  void RellenarTamanos();
  // The chosen series and its first model; false with nothing chosen.
  bool TomarSerieElegida();

  Controles m_controles;
};
