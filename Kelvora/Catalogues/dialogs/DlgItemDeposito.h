/*
 * Declares the tank dialog, whose public members carry the model's values in and out of it, and
 * the two functions that open it on a catalogue node, for a new or an existing model.
 */
#pragma once
// One tank model of the catalogue editor.
#include "Kelvora/Catalogues/dialogs/DlgItemEquipo.h"

class CXMLNode;

class CDlgItemDeposito : public CDlgItemEquipo {
 public:
  explicit CDlgItemDeposito(CWnd* parent = nullptr);

  CString m_strReferencia;
  double m_dCapacidad = 0;
  double m_dPresionMaxima = 0;
  int m_nOrientacion = 0;  // 0 vertical, 1 horizontal, -1 none chosen
  double m_dLargo = 0, m_dAncho = 0, m_dAlto = 0, m_dPeso = 0;
  CString m_strCodigoPrecio;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};

int NuevoNodoDeposito(CXMLNode* nodo);
int ModificarNodoDeposito(CXMLNode* nodo);
