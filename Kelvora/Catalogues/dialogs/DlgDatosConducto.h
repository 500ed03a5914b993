#pragma once
// A pipe run: its type in the network, pipe series and size, length measured or forced, size
// homogenisation, manual dimensioning and fixing system.
#include "Kelvora/Catalogues/dialogs/DlgDatosTramo.h"

class CDlgDatosConducto : public CDlgDatosTramo {
 public:
  explicit CDlgDatosConducto(CWnd* parent = nullptr);

  int m_nTipoTramo = 0;
  int m_nHomogeneizacion = 0;  // 0 general, 1 on, 2 off
  int m_bLongitudForzada = 0;
  double m_dLongitud = 0;  // 0 to 200
  int m_bTramoDefecto = 0;  // on OK the run type becomes the project's default
  int m_bNoComprobar = 0;   // dimensioned by hand: the size must be forced

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnLongitud();
  DECLARE_MESSAGE_MAP()
};
