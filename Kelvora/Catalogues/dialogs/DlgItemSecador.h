#pragma once
// One dryer model of the catalogue editor.
#include "Kelvora/Catalogues/dialogs/DlgItemEquipo.h"

class CXMLNode;

class CDlgItemSecador : public CDlgItemEquipo {
 public:
  explicit CDlgItemSecador(CWnd* parent = nullptr);

  CString m_strReferencia;
  CString m_strRefrigerante;
  double m_dCaudal = 0;
  double m_dCaidaPresion = 0;  // in the units of "Presión", as its label shows
  int m_nFases = 0;
  double m_dTension = 0;
  CString m_strFrecuencia;
  double m_dLargo = 0, m_dAncho = 0, m_dAlto = 0, m_dPeso = 0;
  CString m_strCodigoPrecio;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};

int NuevoNodoSecador(CXMLNode* nodo);
int ModificarNodoSecador(CXMLNode* nodo);
