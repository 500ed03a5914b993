#pragma once
// CDlgTabGraficaDatos ("Datos de gráfica"): the chart's kind, value type and series, edited on
// working copies that the chart takes only when the sheet is confirmed.
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/GraficaSerie.h"
#include "OstrelaCAD/Tools/GraficaSeriesListCtrl.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/ToolBar.h"

class CDatosGraficos;

class CDlgTabGraficaDatos : public CMFCPropertyPage {
 public:
  explicit CDlgTabGraficaDatos(CDatosGraficos& motor);

  // Copies the chart's series and categories into the working ones.
  void Asigna(std::vector<std::unique_ptr<CGraficaSerie>>& series, std::vector<CString>& categorias);

  int m_tipoGrafica = 0;
  int m_dibujarPuntos = 0;
  double m_tamanoPuntos = 1;
  int m_tiposValores = 0;
  int m_ejeCategorias = 0;
  std::vector<std::unique_ptr<CGraficaSerie>> m_series;
  std::vector<CString> m_categorias;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  // The working series and categories go to the chart.
  void OnOK() override;
  void OnAnadirSerie();
  void OnEliminarSerie();
  void OnModificarSerie();
  void OnCategorias();
  void OnValoresXY() { m_tiposValores = 0; }
  void OnValoresCategorias() { m_tiposValores = 1; }
  void OnLineas() { m_tipoGrafica = 0; }
  void OnBarras() { m_tipoGrafica = 1; }
  void OnVerPuntos() { m_dibujarPuntos = !m_dibujarPuntos; }
  void OnUpdateTipoValores(CCmdUI* estado);
  void OnUpdateCategorias(CCmdUI* estado);
  void OnUpdateLineas(CCmdUI* estado);
  void OnUpdateBarras(CCmdUI* estado);
  void OnUpdateAnadirSerie(CCmdUI* estado);
  void OnUpdateSerieElegida(CCmdUI* estado);
  void OnUpdateVerPuntos(CCmdUI* estado);
  void OnCambioFila(NMHDR* header, LRESULT* result);
  void OnDobleClic(NMHDR* header, LRESULT* result);
  LRESULT OnKickIdle(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  int FilaElegida() const;
  int AnadeFila(CGraficaSerie* serie);

  CDatosGraficos& m_motor;
  std::vector<std::unique_ptr<CGraficaSerie>>* m_seriesGrafica = nullptr;
  std::vector<CString>* m_categoriasGrafica = nullptr;
  CToolBar m_barra;
  CImageList m_imagenesBarra;
  CImageList m_marcadores;
  CGraficaSeriesListCtrl m_lista;
};
