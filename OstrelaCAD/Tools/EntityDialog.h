#pragma once
// CEntityDialog ("Propiedades de las entidades"): the entity property sheet. Its own general and
// hyperlink pages come first, then the kind pages the engine built for the entities; the icon of
// each page follows its kind.
#include <vector>

#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"
#include "OstrelaCAD/Tools/DlgTabEntidadHipervinculo.h"
#include "OstrelaCAD/Tools/EntityDialogValores.h"

class CEntityDialog : public CMFCPropertySheet {
 public:
  enum Pagina { kGeneral, kHipervinculo, kPrimeraDeTipo };

  CEntityDialog(CWnd* parent, CDatosGraficos& motor, const std::vector<CPropertyPage*>& paginas);

  // The page the sheet was on when it last closed, for the process; the next sheet opens on it
  // when it has that many pages. It starts on the first kind page.
  static int s_ultimaPagina;

  // The values the general and hyperlink pages edit.
  void AsignaValores(const std::vector<CEntidad*>& entidades, const cad::ValoresHojaEntidad& valores);
  void DameValores(cad::ValoresHojaEntidad& valores) const;

  CDlgTabEntidadGeneral m_general;
  CDlgTabEntidadHipervinculo m_hipervinculo;

 protected:
  LRESULT OnKickIdle(WPARAM, LPARAM);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  CImageList m_iconos;  // one per page, chosen by the page's kind
};
