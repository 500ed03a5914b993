#pragma once
// CDlgTabCota: the page of the entity property sheet for linear dimensions ("Cota lineal") and,
// on the same template, for leaders ("Puntero"): their text and their dimension style.
#include "OstrelaCAD/Entities/CotaPagina.h"
#include "OstrelaCAD/Tools/EntityDialogPaginas.h"

class CTablaEstilosAcotacion;

class CDlgTabCota : public CMFCPropertyPage {
 public:
  CDlgTabCota(UINT titulo, const CTablaEstilosAcotacion& estilos);

  // The page operations of the two kinds (keys: their captions' strings).
  static int PaginaPropiedadesCotas(const std::vector<CEntidad*>& lista, cad::PaginasHoja& paginas, int aplicar,
                                    CDatosGraficos& motor);
  static int PaginaPropiedadesPunteros(const std::vector<CEntidad*>& lista, cad::PaginasHoja& paginas, int aplicar,
                                       CDatosGraficos& motor);

  cad::ValoresPaginaCota m_valores;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnTextoDado();
  DECLARE_MESSAGE_MAP()

 private:
  const CTablaEstilosAcotacion& m_estilos;
};
