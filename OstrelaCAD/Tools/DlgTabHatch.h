#pragma once
// CDlgTabHatch ("Sombreado"): the hatch page of the entity property sheet. The patterns are listed
// with their samples in the list control CQ4HatchListCtrl; angle and scale carry a mark that says
// whether they are given.
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Tools/EntityDialogPaginas.h"
#include "Platform/Ui/ListCtrl.h"

// The pattern list: sorted by column (texts of columns 0 and 1, the number of column 2), odd rows
// shaded.
class CQ4HatchListCtrl : public CListCtrl {
 public:
  enum Columna { kDescripcion, kPatron, kId };
  void Ordena(int columna);
  void SombreaFilas();
};

// The pattern samples of indexes primero to ultimo, lado x lado pixels each, on the window colour.
void PrepararImagenesPatrones(int primero, int ultimo, int lado, CImageList& lista);

class CDlgTabHatch : public CMFCPropertyPage {
 public:
  CDlgTabHatch();

  // The hatch kind's page operation of the entity sheet (key: the page's template).
  static int PaginaPropiedades(const std::vector<CEntidad*>& lista, cad::PaginasHoja& paginas, int aplicar,
                               CDatosGraficos& motor);


  CQ4Hatch::ValoresPagina m_valores;
  int m_varios = 0;                               // filled from several hatches
  int m_primerPatron = 1, m_ultimoPatron = 51;  // the patterns listed ("Nulo" is not offered)

  CQ4HatchListCtrl& Lista() { return m_lista; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnDestroy();
  void OnContextMenu(CWnd* ventana, CPoint punto);
  void OnVista(UINT comando);
  void OnDobleClic(NMHDR* cabecera, LRESULT* resultado);
  DECLARE_MESSAGE_MAP()

 private:
  void CreaLista(DWORD vista);
  void TomaPatronElegido();
  DWORD m_vista = 0;
  CQ4HatchListCtrl m_lista;
};
