#pragma once
// One compressor model of the catalogue editor (also read-only, when a model is only chosen).
#include "Kelvora/Catalogues/dialogs/DlgItemEquipo.h"

class CXMLNode;

// Set by the compressor catalogue's editor to its mode: non-zero shows the models read-only.
extern BOOL g_bSoloConsultaCompresor;

class CDlgItemCompresor : public CDlgItemEquipo {
 public:
  explicit CDlgItemCompresor(CWnd* parent = nullptr);

  CString m_strModelo;
  int m_nTipo = 0;  // -1 when none is chosen
  double m_dPresion = 0, m_dCaudal = 0, m_dPotencia = 0, m_dDeposito = 0;
  double m_dLargo = 0, m_dAncho = 0, m_dAlto = 0, m_dPeso = 0;
  CString m_strConexion;
  CString m_strCodigoPrecio;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL SoloConsulta() const override { return g_bSoloConsultaCompresor; }
};

// The catalogue editor's callbacks for a "Modelo" node: 1 edited, 2 nothing or cancelled, 3 the
// editor's own dialog.
int NuevoNodoCompresor(CXMLNode* nodo);
int ModificarNodoCompresor(CXMLNode* nodo);
