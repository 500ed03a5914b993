#pragma once
// CDlgTabImagen ("Imagen"): the image page of the entity property sheet: corner, width and height in
// drawing units or by resolution, drawing through alpha and smoothing. Leaving a size or a
// resolution shows the partner value it implies.
#include "OstrelaCAD/Entities/ImagenPagina.h"
#include "OstrelaCAD/Tools/EntityDialogPaginas.h"

class CDlgTabImagen : public CMFCPropertyPage {
 public:
  CDlgTabImagen();

  // The image kind's page operation of the entity sheet (key: the page's template).
  static int PaginaPropiedades(const std::vector<CEntidad*>& lista, cad::PaginasHoja& paginas, int aplicar,
                               CDatosGraficos& motor);

  cad::ValoresPaginaImagen m_valores;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnDado(UINT id);
  void OnCambio(UINT id);
  void OnSalida(UINT id);
  void OnCasilla(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void HabilitaSegunMarcas();
  cad::ValoresPaginaImagen m_mostrados;  // as filled: numbers shown rounded come back whole unless retyped
  bool m_escribiendo = false;  // the page writes its own edits: their changes are not typing
};
