#pragma once
// CDlgTabEntidadGeneral ("General"): the first page of the entity property sheet. It shows the
// entities being edited as a tree (one in detail, several grouped by layer and described when a
// layer is opened) and edits their layer and draw values; a value they do not share is -1.
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/TreeCtrl.h"

class CCapa;
class CDatosGraficos;

namespace cad {

// The entity-type pictures of the information trees (layer pictures from index 34); empty when
// the library carries no pictures.
int CreaListaImagenesEntidades(CImageList& lista);
// One entity in detail and expanded; several as one item per layer, "name (count)", each with an
// empty child (image 2) that carries the layer id until the layer is opened. 0 without a list.
int RellenaArbolEntidadesPorCapa(const std::vector<CEntidad*>* entidades, CTreeCtrl& arbol, HTREEITEM padre);
// The tree as text: one line per item, depth first, indented by a tab per level, CR LF ended.
CString TextoDeArbol(const CTreeCtrl& arbol);

inline constexpr int kImagenCarpetaAbierta = 1, kImagenCarpetaCerrada = 2;
inline constexpr int kImagenBaseCapas = 34;

}  // namespace cad

class CDlgTabEntidadGeneral : public CMFCPropertyPage {
 public:
  explicit CDlgTabEntidadGeneral(CDatosGraficos& motor);

  const std::vector<CEntidad*>* m_entidades = nullptr;  // none: the page edits nothing
  CCapa* m_capa = nullptr;                                // in: the shared layer; out: the chosen one
  tagLOGDRAWPROP m_props{-1, -1, -1, -1};                 // -1: not shared, or left as it is

  CTreeCtrl& Arbol() { return m_arbol; }
  CComboBoxEx& Capas() { return m_capas; }
  cad::BotonesPropiedadesDibujo& Botones() { return m_botones; }
  // Writes the tree to a new text file in the temporary folder and opens it; its name, or empty
  // when it could not be written.
  CString ExportaArbol();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnExportar() { ExportaArbol(); }
  void OnArbolExpandido(NMHDR* cabecera, LRESULT* resultado);
  DECLARE_MESSAGE_MAP()

 private:
  CDatosGraficos& m_motor;
  CComboBoxEx m_capas;
  cad::BotonesPropiedadesDibujo m_botones;
  CTreeCtrl m_arbol;
  CImageList m_imagenes;
  kv::IconPtr m_iconoExportar;
};
