// The drawing information tree: the drawing's totals, current properties, extents and zoom, its
// layers, symbols by category, dimension styles, linked drawings, selection and hyperlinks.
#include "OstrelaCAD/Engine/ArbolInformacion.h"

#include <vector>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

// kImagenExtension starts a run: 25 is the heading of a rectangle and 26 to 31 are its six values,
// so the run ends just below kImagenTotal.
constexpr int kImagenDibujo = 0, kImagenCarpeta = 2, kImagenSimbolo = 9, kImagenPropiedades = 20,
              kImagenColorLinea = 21, kImagenEstiloLinea = 22, kImagenColorRelleno = 23, kImagenEstiloRelleno = 24,
              kImagenExtension = 25, kImagenTotal = 32, kImagenZoom = 33, kImagenBaseCapas = 34, kImagenNulo = 38,
              kImagenId = 39, kImagenEstilo = 41, kImagenHipervinculo = 43;
constexpr int kValoresExtension = 6;

// The image is passed twice, for the normal and the selected state, so an item keeps its picture
// when selected. The handle returned is what children need as their parent.
HTREEITEM Inserta(CTreeCtrl& arbol, const CString& texto, int imagen, HTREEITEM padre) {
  return arbol.InsertItem(texto, imagen, imagen, padre);
}

CString Cadena(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

// A string taken as a printf format with one value.
template <typename T>
CString Formato(UINT id, T valor) {
  // Format takes variadic arguments, so the type of valor must match the conversion in the string
  // resource. That is why callers cast container sizes to int and pass text as a GetString()
  // pointer.
  CString texto;
  texto.Format(Cadena(id), valor);
  return texto;
}

// A string whose "%1" takes the name.
CString ConNombre(UINT id, const CString& nombre) {
  // The name is put in by replacement and never serves as a printf format, so a percent sign
  // inside it stays plain text.
  CString texto = Cadena(id);
  texto.Replace("%1", nombre);
  return texto;
}

CString TextoId(DWORD id) {
  CString texto;
  texto.Format("%d", int(id));
  return texto;
}

}  // namespace

namespace cad {

int InsertaCapaEnArbol(const CCapa* capa, CTreeCtrl& arbol, HTREEITEM padre) {
  if (!capa) {
    Inserta(arbol, Cadena(IDS_INFO_NULO), kImagenNulo, padre);
    return 1;
  }
  CString texto;
  texto.Format(Cadena(IDS_INFO_CAPA), capa->m_nombre.GetString(), int(capa->m_entidades.GetCount()));
  const HTREEITEM item = Inserta(arbol, texto, capa->DameImagen(kImagenBaseCapas), padre);
  Inserta(arbol, TextoId(capa->m_id), kImagenId, item);
  // The summary takes a vector of const pointers, so the layer's list is copied into one; the
  // entities stay with the layer.
  std::vector<const CEntidad*> entidades;
  POSITION pos = capa->m_entidades.GetHeadPosition();
  while (pos) entidades.push_back(capa->m_entidades.GetNext(pos));
  InsertarResumenEntidadesEnArbol(entidades, arbol, item);
  // Starts at zero, so the values below are defined whatever DameExtension fills in.
  double extension[4] = {0, 0, 0, 0};
  capa->DameExtension(extension);
  InsertaExtensionEnArbol(IDS_EXTENSION_MINIMA, extension, arbol, item);
  InsertaPropiedadesDibujoEnArbol(capa->m_props, arbol, item);
  return 1;
}

int InsertaSimboloEnArbol(const CSimbolo& simbolo, CTreeCtrl& arbol, HTREEITEM padre) {
  const HTREEITEM item = Inserta(arbol, simbolo.m_nombre, kImagenSimbolo, padre);
  Inserta(arbol, TextoId(simbolo.m_id), kImagenId, item);
  std::vector<const CEntidad*> entidades;
  // Borrowed pointers, used only for the summary call; the symbol keeps its entities.
  for (const auto& entidad : simbolo.m_entidades) entidades.push_back(entidad.get());
  InsertarResumenEntidadesEnArbol(entidades, arbol, item);
  return 1;
}

int InsertaNumeroEntidadesEnArbol(long cuenta, CTreeCtrl& arbol, HTREEITEM padre) {
  // The count goes to Format as a long, so the string's conversion has to take a long.
  Inserta(arbol, Formato(IDS_ENTIDADES, cuenta), kImagenTotal, padre);
  return 1;
}

int InsertaPropiedadesDibujoEnArbol(const tagLOGDRAWPROP& propiedades, CTreeCtrl& arbol, HTREEITEM padre) {
  // The properties hold codes, which are turned into names first because the strings show a name
  // in place of "%1".
  CString colorLinea, colorRelleno, estiloLinea, estiloRelleno;
  DameNombreColor(propiedades.colorLinea, colorLinea);
  DameNombreColor(propiedades.colorRelleno, colorRelleno);
  DameNombreEstiloPluma(propiedades.estiloLinea, estiloLinea);
  DameNombreEstiloDibujo(propiedades.estiloRelleno, estiloRelleno);
  const HTREEITEM item = Inserta(arbol, Cadena(IDS_PROPIEDADES_DIBUJO), kImagenPropiedades, padre);
  Inserta(arbol, ConNombre(IDS_COLOR_LINEA, colorLinea), kImagenColorLinea, item);
  Inserta(arbol, ConNombre(IDS_COLOR_RELLENO, colorRelleno), kImagenColorRelleno, item);
  Inserta(arbol, ConNombre(IDS_ESTILO_LINEA, estiloLinea), kImagenEstiloLinea, item);
  Inserta(arbol, ConNombre(IDS_ESTILO_RELLENO, estiloRelleno), kImagenEstiloRelleno, item);
  return 1;
}

int InsertaExtensionEnArbol(UINT idTexto, const double extension[4], CTreeCtrl& arbol, HTREEITEM padre) {
  const double* e = extension;
  // The input order is xmin, ymax, xmax, ymin, and another order would give wrong sizes: {10, 50,
  // 30, 20} yields width 30 - 10 = 20 and height 50 - 20 = 30.
  const double valores[kValoresExtension] = {e[0], e[1], e[2], e[3], e[2] - e[0], e[1] - e[3]};
  const HTREEITEM item = Inserta(arbol, Cadena(idTexto), kImagenExtension, padre);
  // The six string ids must follow one another from IDS_PRIMER_VALOR_EXTENSION, in the order of
  // valores, and so must the images: the width, i = 4, takes the fifth string and image 25 + 1 + 4
  // = 30.
  for (int i = 0; i < kValoresExtension; ++i)
    Inserta(arbol, Formato(IDS_PRIMER_VALOR_EXTENSION + UINT(i), TextoNumero(valores[i], 0, 0).GetString()),
            kImagenExtension + 1 + i, item);
  return 1;
}

}  // namespace cad

// The tree is not emptied here: the drawing is added as a root item beside whatever the control
// already holds.
int CDatosGraficos::RellenaArbolInformacion(CTreeCtrl& arbol) const {
  const HTREEITEM dibujo = Inserta(arbol, Cadena(cad::IDS_INFO_DIBUJO), kImagenDibujo, TVI_ROOT);

  const HTREEITEM general = Inserta(arbol, Cadena(cad::IDS_INFO_GENERAL), kImagenCarpeta, dibujo);
  // Counts what the layers hold; the entities inside symbol definitions are not part of this
  // total.
  long total = 0;
  for (const auto& capa : m_capas) total += long(capa->m_entidades.GetCount());
  cad::InsertaNumeroEntidadesEnArbol(total, arbol, general);
  cad::InsertaPropiedadesDibujoEnArbol(m_propiedadesActuales, arbol, general);
  // The paper rectangle is rearranged into the left, top, right, bottom order that
  // InsertaExtensionEnArbol expects.
  const double papel[4] = {m_papel.xmin, m_papel.ymax, m_papel.xmax, m_papel.ymin};
  cad::InsertaExtensionEnArbol(cad::IDS_INFO_EXTENSION_PAPEL, papel, arbol, general);
  double extension[4] = {0, 0, 0, 0};
  CalculaExtensionEntidadesDibujo(extension);
  cad::InsertaExtensionEnArbol(cad::IDS_INFO_EXTENSION_DIBUJO, extension, arbol, general);
  InsertaZoomEnArbol(arbol, general);

  // The folder is inserted while the arguments are evaluated, so its handle exists before the
  // layers are placed under it.
  InsertaCapasEnArbol(arbol, Inserta(arbol, Formato(cad::IDS_INFO_TABLA_CAPAS, int(m_capas.size())), kImagenCarpeta, dibujo));
  InsertaCategoriasSimbolosEnArbol(
      arbol, Inserta(arbol, Formato(cad::IDS_INFO_TABLA_SIMBOLOS, int(m_simbolos.size())), kImagenCarpeta, dibujo));
  const auto& estilos = m_estilosAcotacion.aEstilos;
  const HTREEITEM tablaEstilos = Inserta(arbol, Formato(cad::IDS_INFO_TABLA_ESTILOS, int(estilos.size())), kImagenCarpeta, dibujo);
  // The inner call runs first and gives the style's own item, under which the outer call puts the
  // id.
  for (const auto& estilo : estilos)
    Inserta(arbol, TextoId(estilo->nId), kImagenId, Inserta(arbol, estilo->strNombre, kImagenEstilo, tablaEstilos));
  cad::InsertarVinculosEnArbol(arbol, dibujo, *this);
  InsertaSeleccionEnArbol(arbol, Inserta(arbol, Formato(cad::IDS_INFO_SELECCION, int(m_seleccion.size())), kImagenCarpeta, dibujo));
  std::vector<CString> hipervinculos;
  DameHipervinculos(hipervinculos);
  // Unlike the layer, symbol, style and selection folders, which appear even with a count of 0,
  // this one is left out when there are no hyperlinks.
  if (!hipervinculos.empty()) {
    const HTREEITEM item = Inserta(arbol, Formato(cad::IDS_INFO_HIPERVINCULOS, int(hipervinculos.size())), kImagenCarpeta, dibujo);
    for (const CString& enlace : hipervinculos) Inserta(arbol, enlace, kImagenHipervinculo, item);
  }
  // Toggling opens these two items because new ones start collapsed; toggling again would close
  // them. It comes last, when they have children to show.
  arbol.Expand(dibujo, TVE_TOGGLE);
  arbol.Expand(general, TVE_TOGGLE);
  return 1;
}

int CDatosGraficos::InsertaCapasEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const {
  for (const auto& capa : m_capas) cad::InsertaCapaEnArbol(capa.get(), arbol, padre);
  return 1;
}

int CDatosGraficos::InsertaCategoriasSimbolosEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const {
  for (std::size_t i = 0; i < m_categorias.size(); ++i) {
    // Inserted under the plain name because the symbols need a parent before their number is
    // known; the text is replaced after the loop by the name and count, such as "name (3)".
    const HTREEITEM categoria = Inserta(arbol, m_categorias[i], kImagenCarpeta, padre);
    int cuenta = 0;
    for (const auto& simbolo : m_simbolos) {
      // A symbol's category is an index into m_categorias, so reordering that list without
      // renumbering the symbols would move them to other folders.
      if (simbolo->m_categoria != WORD(i)) continue;
      cad::InsertaSimboloEnArbol(*simbolo, arbol, categoria);
      ++cuenta;
    }
    CString texto;
    texto.Format("%s (%d)", m_categorias[i].GetString(), cuenta);
    arbol.SetItemText(categoria, texto);
  }
  return 1;
}

// The flat form: symbols go straight under the parent in table order, with no category level
// between.
int CDatosGraficos::InsertaSimbolosEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const {
  for (const auto& simbolo : m_simbolos) cad::InsertaSimboloEnArbol(*simbolo, arbol, padre);
  return 1;
}

int CDatosGraficos::InsertaZoomEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const {
  const HTREEITEM zoom = Inserta(arbol, Cadena(cad::IDS_INFO_ZOOM), kImagenZoom, padre);
  // The last record is the zoom in force; the ones before it are the saved states.
  const int guardados = m_historialZoom.empty() ? 0 : int(m_historialZoom.size()) - 1;
  Inserta(arbol, Formato(cad::IDS_INFO_PROFUNDIDAD, guardados), kImagenTotal, zoom);
  if (guardados > 0) {
    // The newest saved state, just before the zoom in force: with three records guardados is 2 and
    // the rectangle shown is that of index 1.
    const RectanguloMundo& r = m_historialZoom[std::size_t(guardados - 1)]->m_visible;
    const double extension[4] = {r.xmin, r.ymax, r.xmax, r.ymin};
    cad::InsertaExtensionEnArbol(cad::IDS_INFO_EXTENSION, extension, arbol, zoom);
  }
  return 1;
}

int CDatosGraficos::InsertaSeleccionEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const {
  // Each entity writes its own items, so the details shown here are decided in InformacionEnArbol;
  // the order is that of the selection.
  for (const CEntidad* entidad : m_seleccion) entidad->InformacionEnArbol(arbol, padre, 1);
  return 1;
}
