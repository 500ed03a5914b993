#pragma once
// The size query: the sizes of one pipe, fitting or valve model in a list with the pictures of the
// element kind, only to look at them or to choose one.
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/ListCtrl.h"

class CModeloFiguras;

class CDlgConsulta : public CDialogEx {
 public:
  // Which catalogue lists the sizes.
  enum Catalogo { kTuberias = 0, kAccesorios = 1, kValvulas = 2 };

  explicit CDlgConsulta(CWnd* parent = nullptr);

  int m_nTipo = kTuberias;
  CString m_strModelo;    // reference of the model, also added to the caption
  int m_nIcono1 = 0;      // image-list index of each picture; 0 hides it
  int m_nIcono2 = 0;
  CString m_strReferencia;  // out: the chosen size
  CString m_strCodigo;      // in: the row to preselect; out: the chosen size's code
  int m_bSoloConsulta = 1;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void InicializarLista();
  void RellenarLista();

 private:
  void MostrarImagen(UINT boton, int indice, kv::IconPtr& icono);

  CListCtrl m_lista;
  kv::IconPtr m_iconos[2];
};

// The fittings size query on a fitting model, with the pictures of its type; the size and code
// given preselect its row and take the chosen ones on OK. FALSE when cancelled.
BOOL ConsultarTamanoAccesorio(CWnd* padre, const CModeloFiguras& modelo, CString& referencia, CString& codigo,
                              BOOL soloConsulta);
