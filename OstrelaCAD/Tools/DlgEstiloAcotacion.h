#pragma once
// CDlgEstiloAcotacion ("Propiedades del estilo de acotación"): the sheet of one dimension style,
// its five pages in order, without "Aplicar". It opens on the page it was last closed on in this
// run.
#include "OstrelaCAD/Tools/TabsEstiloCota.h"

class CDlgEstiloAcotacion : public CMFCPropertySheet {
 public:
  explicit CDlgEstiloAcotacion(CWnd* parent);

  static int s_ultimaPagina;

  CTabEstiloCota m_general;
  CTabExtremosCota m_extremos;
  CTabTextoCota m_texto;
  CTabLineaCota m_lineaCota;
  CTabLineaReferencia m_lineaReferencia;

 protected:
  void OnDestroy();
  DECLARE_MESSAGE_MAP()
};
