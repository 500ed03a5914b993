#pragma once
// CDlgTabTexto ("Texto"): the text page of the entity property sheet. It edits the values of
// the selected texts (labels included); a value the texts do not share comes unmarked, or
// indeterminate, and is left alone on apply.
#include "OstrelaCAD/Entities/TextoPagina.h"
#include "OstrelaCAD/Tools/EntityDialogPaginas.h"
#include "OstrelaCAD/Tools/FontPreviewCombo.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/Icon.h"

class CDlgTabTexto : public CMFCPropertyPage {
 public:
  CDlgTabTexto() : CDlgTabTexto(cad::IDD_TAB_TEXTO) {}

  // The text kind's page operation of the entity sheet (key: the page's template).
  static int PaginaPropiedades(const std::vector<CEntidad*>& lista, cad::PaginasHoja& paginas, int aplicar,
                               CDatosGraficos& motor);

  cad::ValoresPaginaTexto m_valores;

 protected:
  explicit CDlgTabTexto(UINT plantilla);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnDado(UINT id);
  void OnEfecto(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void HabilitaSegunMarcas();
  kv::IconPtr m_dibujos[2];  // the two readings of the height
  CFontPreviewCombo m_fuentes;
};

// CDlgTabMTexto ("Texto multilínea"): the same page for multiline texts, with their vertical
// justification; its values go to the multiline text tool's model text.
class CDlgTabMTexto : public CDlgTabTexto {
 public:
  CDlgTabMTexto();

  // The multiline text kind's page operation of the entity sheet (key: the page's template).
  static int PaginaPropiedades(const std::vector<CEntidad*>& lista, cad::PaginasHoja& paginas, int aplicar,
                               CDatosGraficos& motor);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
