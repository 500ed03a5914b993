/*
 * Carries one element's data between its forms: the archive record, the XML element, the tree
 * control and a text listing. Links to parent and children are ids, with 0 for none, so copying or
 * storing an item needs no pointer fix-up; the schema resolves them. The item owns the entities
 * generated for it, while m_principal and the lists filled by AnadirGraficos only borrow them and
 * go stale when BorrarGraficos runs. Graphics are not stored, so a loaded item has none until the
 * schema regenerates.
 */
#include "OstrelaCAD/Schemas/EsquemaItem.h"

#include <algorithm>

#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaXML/XMLNode.h"
#include "OstrelaXML/XMLText.h"
#include "OstrelaCAD/Entities/ArchivoObjetos.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Archive.h"
#include "Platform/Ui/MessageBox.h"

IMPLEMENT_SERIAL(CEsquemaItem, CObject, 0)

namespace {

// First record versions that hold the draw properties and m_polosFNP; Serialize compares the
// loaded version with them.
constexpr short kVersionPropiedades = 2;
constexpr short kVersionConductores = 3;
constexpr ULONGLONG kBytesMinimosCadena = 1;
constexpr ULONGLONG kBytesId = 4;

// A draw property of the XML element and its valid range; outside it the item takes "by block".
struct PropiedadXML {
  const char* atributo;
  short tagLOGDRAWPROP::*campo;
  short minimo, maximo;
};
// One table serves both the XML constructor and EscribirXML, so a property's name and range agree
// in both directions. A colour of 0 or 256 is out of range.
constexpr PropiedadXML kPropiedadesXML[] = {
    {"_pencolor", &tagLOGDRAWPROP::colorLinea, 1, 255},
    {"_penstyle", &tagLOGDRAWPROP::estiloLinea, 0, 4},
    {"_fillcolor", &tagLOGDRAWPROP::colorRelleno, 1, 255},
    {"_fillstyle", &tagLOGDRAWPROP::estiloRelleno, 0, 7},
};

bool EnRango(short valor, const PropiedadXML& p) { return valor >= p.minimo && valor <= p.maximo; }

CString Numero(int valor) {
  CString texto;
  texto.Format("%d", valor);
  return texto;
}

}  // namespace

namespace cad {

// For "A\nB\nC" the breaks are at 1 and 3, so the name is "A" and the value is Mid(2, 1) = "B".
// Without a break the whole string is the name and the value is empty.
void PartirAtributo(const CString& atributo, CString& nombre, CString& valor) {
  const int salto = atributo.Find('\n');
  if (salto < 0) {
    nombre = atributo;
    valor.Empty();
    return;
  }
  nombre = atributo.Left(salto);
  const int segundo = atributo.Find('\n', salto + 1);
  valor = segundo < 0 ? atributo.Mid(salto + 1) : atributo.Mid(salto + 1, segundo - salto - 1);
}

}  // namespace cad

// Without the two early exits an all-zero box would drag the union to the origin: 2, 5, 4, 3
// joined with zeros would give 0, 5, 4, 0. Y grows upwards, so arriba takes the maximum and abajo
// the minimum.
void CajaEsquema::Une(const CajaEsquema& otra) {
  if (otra.EsNula()) return;
  if (EsNula()) {
    *this = otra;
    return;
  }
  izquierda = std::min(izquierda, otra.izquierda);
  arriba = std::max(arriba, otra.arriba);
  derecha = std::max(derecha, otra.derecha);
  abajo = std::min(abajo, otra.abajo);
}

// The margin goes on each side, so width and height grow by twice its value.
void CajaEsquema::Amplia(double margen) {
  izquierda -= margen;
  arriba += margen;
  derecha += margen;
  abajo -= margen;
}

CEsquemaItem::CEsquemaItem(const CString& nombre, short tipo) : CEsquemaItem() {
  m_nombre = nombre;
  m_tipo = tipo;
}

CEsquemaItem::CEsquemaItem(const CXMLNode& nodo, CEsquema& esquema) : CEsquemaItem() {
  // The element's text comes before its tag as the name, and a non-empty name attribute in the
  // loop replaces either; of several, the last one stays.
  m_nombre = nodo.m_text.IsEmpty() ? nodo.m_name : nodo.m_text;
  for (const auto& atributo : nodo.m_attributes) {
    const CString& nombre = atributo->m_name;
    const CString& valor = atributo->m_value;
    if (valor.IsEmpty()) continue;
    if (!nombre.CompareNoCase("ref") || !nombre.CompareNoCase("referencia") || !nombre.CompareNoCase("nombre")) {
      m_nombre = valor;
    } else if (nombre == "_tipo") {
      // Any other value leaves the node type set by Inicializar.
      if (valor == "union") m_tipo = kItemUnion;
    } else if (nombre == "_simbolo") {
      m_simbolo = valor;
    } else if (nombre == "_grupo") {
      // The document names the group; the item keeps its index in this schema's list.
      m_grupo = short(esquema.IndiceGrupo(valor));
    } else if (nombre == "_polos") {
      m_polos = short(xml::ReadInt(valor));
    } else if (nombre == "_polosFNP") {
      m_polosFNP = valor;
    } else {
      // An attribute not recognised here is kept as name and value, and EscribirXML writes it out
      // again.
      const auto propiedad = std::find_if(std::begin(kPropiedadesXML), std::end(kPropiedadesXML),
                                          [&](const PropiedadXML& p) { return nombre == p.atributo; });
      if (propiedad != std::end(kPropiedadesXML)) m_propiedades.*propiedad->campo = short(xml::ReadInt(valor));
      else m_atributos.push_back(nombre + "\n" + valor);
    }
  }
  // Runs after all attributes are read, so a value out of range ends as by block whatever its
  // position in the element.
  for (const PropiedadXML& p : kPropiedadesXML)
    if (!EnRango(m_propiedades.*p.campo, p)) m_propiedades.*p.campo = kPorBloque;
}

using cad::Transfiere;

// The order of the calls is the record's format, shared by storing and loading. Fields of later
// versions are read only when the record's version has them; otherwise they are reset, so no
// earlier value of the item survives.
void CEsquemaItem::Serialize(CArchive& ar) {
  short version = kVersionEsquemaItem;
  cad::SerializaVersion(ar, kVersionEsquemaItem, version);
  Transfiere(ar, m_id);
  Transfiere(ar, m_nombre);
  Transfiere(ar, m_tipo);
  Transfiere(ar, m_grupo);
  Transfiere(ar, m_polos);
  Transfiere(ar, m_simbolo);
  Transfiere(ar, m_padre);
  Transfiere(ar, m_nivel);
  Transfiere(ar, m_indice);
  if (version >= kVersionPropiedades) {
    Transfiere(ar, m_propiedades.colorLinea);
    Transfiere(ar, m_propiedades.estiloLinea);
    Transfiere(ar, m_propiedades.colorRelleno);
    Transfiere(ar, m_propiedades.estiloRelleno);
  } else {
    m_propiedades = {kPorBloque, kPorBloque, kPorBloque, kPorBloque};
  }
  if (version >= kVersionConductores) Transfiere(ar, m_polosFNP);
  else m_polosFNP.Empty();
  if (ar.IsStoring()) {
    ar.WriteCount(m_atributos.size());
    for (const CString& atributo : m_atributos) ar << atributo;
    ar.WriteCount(m_hijos.size());
    for (DWORD hijo : m_hijos) ar << hijo;
    return;
  }
  const ULONGLONG atributos = ar.ReadCount();
  // The count is checked against the least size of an entry before it sizes the vector; the
  // children's count below likewise.
  ar.CheckCount(atributos, kBytesMinimosCadena);
  m_atributos.assign(std::size_t(atributos), CString());
  for (CString& atributo : m_atributos) ar >> atributo;
  const ULONGLONG hijos = ar.ReadCount();
  ar.CheckCount(hijos, kBytesId);
  m_hijos.assign(std::size_t(hijos), 0);
  for (DWORD& hijo : m_hijos) ar >> hijo;
}

void CEsquemaItem::EscribirXML(CXMLNode& nodo, const CEsquema& esquema) const {
  nodo.m_name = "item";
  // The name travels as an attribute, so the text is emptied.
  nodo.m_text.Empty();
  nodo.SetAttribute("nombre", m_nombre);
  if (m_tipo == kItemUnion) nodo.SetAttribute("_tipo", "union");
  if (!m_simbolo.IsEmpty()) nodo.SetAttribute("_simbolo", m_simbolo);
  CString grupo;
  // Written by name because the index has meaning only within this schema's list; an item without
  // a valid group gets no attribute.
  if (esquema.NombreGrupo(m_grupo, grupo)) nodo.SetAttribute("_grupo", grupo);
  if (m_polos > 0) nodo.SetAttribute("_polos", Numero(m_polos));
  if (!m_polosFNP.IsEmpty()) nodo.SetAttribute("_polosFNP", m_polosFNP);
  for (const CString& atributo : m_atributos) {
    CString nombre, valor;
    cad::PartirAtributo(atributo, nombre, valor);
    nodo.SetAttribute(nombre, valor);
  }
  for (const PropiedadXML& p : kPropiedadesXML)
    if (EnRango(m_propiedades.*p.campo, p)) nodo.SetAttribute(p.atributo, Numero(m_propiedades.*p.campo));
}

void CEsquemaItem::Inicializar() {
  m_tipo = kItemNudo;
  m_id = 0;
  m_grupo = -1;
  m_polos = 0;
  m_polosFNP.Empty();
  m_padre = 0;
  m_nivel = 0;
  m_indice = 0;
  m_principal = nullptr;
  m_colocado = false;
  m_propiedades = {kPorBloque, kPorBloque, kPorBloque, kPorBloque};
}

// m_principal points into m_graficos, so it must be cleared together with the list.
void CEsquemaItem::BorrarGraficos() {
  m_graficos.clear();
  m_principal = nullptr;
  m_caja = {};
}

// Ids, parent and children are copied as they are, so the copy names the same relatives. otro must
// be a different item: BorrarGraficos empties this one's graphics before otro's are read.
void CEsquemaItem::Copiar(const CEsquemaItem& otro) {
  m_id = otro.m_id;
  m_nombre = otro.m_nombre;
  m_tipo = otro.m_tipo;
  m_grupo = otro.m_grupo;
  m_polos = otro.m_polos;
  m_polosFNP = otro.m_polosFNP;
  m_simbolo = otro.m_simbolo;
  m_atributos = otro.m_atributos;
  m_padre = otro.m_padre;
  m_hijos = otro.m_hijos;
  m_nivel = otro.m_nivel;
  m_indice = otro.m_indice;
  m_propiedades = otro.m_propiedades;
  BorrarGraficos();
  // The main graphic is the duplicate of the other's, so the copy answers its anchors as it does.
  for (const auto& entidad : otro.m_graficos) {
    m_graficos.emplace_back(entidad->Duplicar());
    if (entidad.get() == otro.m_principal) m_principal = m_graficos.back().get();
  }
  m_caja = otro.m_caja;
}

DWORD CEsquemaItem::DameHijo(int i) const {
  // 0 can serve as "no child" because ArbolValido accepts no item with that id.
  return i >= 0 && std::size_t(i) < m_hijos.size() ? m_hijos[std::size_t(i)] : 0;
}

// A repeated id is ignored; a child listed twice would make ArbolValido refuse the stored schema.
void CEsquemaItem::AnadirHijo(DWORD id) {
  if (!TieneHijo(id)) m_hijos.push_back(id);
}

bool CEsquemaItem::QuitarHijo(DWORD id) {
  const auto it = std::find(m_hijos.begin(), m_hijos.end(), id);
  if (it == m_hijos.end()) return false;
  m_hijos.erase(it);
  return true;
}

bool CEsquemaItem::TieneHijo(DWORD id) const { return std::find(m_hijos.begin(), m_hijos.end(), id) != m_hijos.end(); }

bool CEsquemaItem::ConfirmarEliminar() const {
  CString formato, pregunta;
  formato.LoadString(m_hijos.empty() ? cad::IDS_ELIMINAR_ELEMENTO : cad::IDS_ELIMINAR_ELEMENTO_CON_HIJOS);
  // The loaded text is itself the format and takes the name as its one string argument.
  pregunta.Format(formato, m_nombre.GetString());
  return AfxMessageBox(pregunta, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// An empty list returns false and leaves caja as the caller set it; otherwise caja starts again
// from zero.
bool CEsquemaItem::DameExtension(const std::vector<CEntidad*>& lista, CajaEsquema& caja) {
  if (lista.empty()) return false;
  caja = {};
  for (const CEntidad* entidad : lista) {
    const double* e = entidad->DameExtension();
    caja.Une({e[0], e[1], e[2], e[3]});
  }
  return true;
}

bool CEsquemaItem::CalcularCaja(CajaEsquema& caja) const {
  std::vector<CEntidad*> lista;
  AnadirGraficos(lista);
  return DameExtension(lista, caja);
}

bool CEsquemaItem::UsaSimbolo(const CSimbolo& simbolo) const {
  // An item without a symbol matches none, not even one with an empty name.
  return !m_simbolo.IsEmpty() && m_simbolo == simbolo.m_nombre;
}

bool CEsquemaItem::RenombrarSimbolo(const CString& anterior, const CString& nuevo) {
  if (m_simbolo != anterior) return false;
  m_simbolo = nuevo;
  return true;
}

// The result tells the schema whether this item changed, and so whether it must regenerate.
bool CEsquemaItem::QuitarSimbolo(const CSimbolo& simbolo) {
  if (m_simbolo != simbolo.m_nombre) return false;
  m_simbolo.Empty();
  return true;
}

int CEsquemaItem::DameImagen() const {
  // The parent is tested before the type, so a root that is a junction still shows the root image.
  if (m_padre == 0) return 0;
  return m_tipo == kItemUnion ? 1 : 2;
}

HTREEITEM CEsquemaItem::InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const {
  const HTREEITEM elemento = arbol.InsertItem(m_nombre, DameImagen(), DameImagen(), padre, TVI_LAST);
  // Seleccionado reads this id back, so the item must have its final id by now.
  arbol.SetItemData(elemento, m_id);
  return elemento;
}

void CEsquemaItem::ActualizarEnArbol(CTreeCtrl& arbol, HTREEITEM elemento) const {
  arbol.SetItemText(elemento, m_nombre);
  arbol.SetItemImage(elemento, DameImagen(), DameImagen());
  arbol.SetItemData(elemento, m_id);
}

CString CEsquemaItem::DameListado() const {
  CString listado;
  // Level 2, index 3 and name Q1 give "2.3.- Q1".
  listado.Format("%d.%d.- %s\r\n", m_nivel, m_indice, m_nombre.GetString());
  if (!m_simbolo.IsEmpty()) listado.AppendFormat("Símbolo:\t%s\r\n", m_simbolo.GetString());
  if (m_atributos.empty()) return listado;
  listado += "\r\nAtributos:\r\n";
  for (const CString& atributo : m_atributos) {
    CString nombre, valor;
    cad::PartirAtributo(atributo, nombre, valor);
    listado.AppendFormat("%s:\t%s\r\n", nombre.GetString(), valor.GetString());
  }
  return listado;
}

// Appends to the list without clearing it, so the schema can gather all its items in one list.
void CEsquemaItem::AnadirGraficos(std::vector<CEntidad*>& lista) const {
  for (const auto& entidad : m_graficos) lista.push_back(entidad.get());
}

void CEsquemaItem::Anade(std::unique_ptr<CEntidad> entidad, bool alPrincipio) {
  // Entities are drawn in list order, so one put at the front lies beneath the item's others.
  if (alPrincipio) m_graficos.insert(m_graficos.begin(), std::move(entidad));
  else m_graficos.push_back(std::move(entidad));
}
