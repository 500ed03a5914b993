#pragma once
// CDlgEstiloAcotacion ("Propiedades del estilo de acotación"): the sheet of one dimension style,
// its five pages in order, without "Aplicar". It opens on the page it was last closed on in this
// run. The name is checked on "Aceptar" whichever pages were shown.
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
  BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
  void OnDestroy();
  DECLARE_MESSAGE_MAP()
};
