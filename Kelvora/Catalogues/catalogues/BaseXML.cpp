/*
 * Holds a catalogue's families in memory, loads them from XML through a reader supplied by the
 * derived class, and fills controls from them. Cargar calls the derived CargarXML, which passes
 * its reader to LeerArchivo; that builds the tree of families, models and sizes and then the index
 * by reference. Index and controls point into the tree without owning it. Each method here that
 * fills a control therefore registers it with Presta, and Vaciar empties those controls before it
 * destroys the families.
 */
#include "Kelvora/Catalogues/catalogues/BaseXML.h"

#include <algorithm>

#include "Kelvora/Catalogues/catalogues/LectorCatalogo.h"
#include "Kelvora/Catalogues/catalogues/RellenoControles.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/TreeCtrl.h"

IMPLEMENT_SERIAL(CBaseXML, CObject, 0)

namespace {

bool EsElemento(DWORD nodo, const char* nombre) {
  CString encontrado;
  return xmlGetNodeName(nodo, encontrado) && encontrado == nombre;
}

// The children of the node with that element name, in order.
template <typename Accion>
void ParaCadaHijo(DWORD padre, const char* nombre, Accion accion) {
  for (DWORD hijo = xmlGetFirstChildNode(padre); hijo; hijo = xmlGetNextSiblingNode(hijo))
    if (EsElemento(hijo, nombre)) accion(hijo);
}

}  // namespace

CBaseXML::~CBaseXML() = default;

// The path is kept only after a successful load; a failed one clears it but does not remove
// families already held.
BOOL CBaseXML::Cargar(const CString& ruta) {
  // No file is locked against reading here, so the load that a locked file would repeat runs once.
  if (CargarXML(ruta)) {
    m_strRuta = ruta;
    return TRUE;
  }
  m_strRuta.Empty();
  return FALSE;
}

BOOL CBaseXML::CargarDatos(const CString& relativo) { return Cargar(DameRutaDatos(relativo)); }

void CBaseXML::Vaciar() {
  // The controls keep their items with the handle, as those of a dialog's template do.
  for (const auto& [control, clase] : m_prestados) {
    // The window may have been closed since it was filled, so a handle that is no longer a window
    // is skipped.
    CWnd* ventana = ::IsWindow(control) ? CWnd::FromHandle(control) : nullptr;
    if (!ventana) continue;
    if (clase == Prestado::kCombo) static_cast<CComboBox*>(ventana)->ResetContent();
    else if (clase == Prestado::kLista) static_cast<CListCtrl*>(ventana)->DeleteAllItems();
    else static_cast<CTreeCtrl*>(ventana)->DeleteAllItems();
  }
  m_prestados.clear();
  // The controls had to be emptied first because their items point to these objects. The index
  // points to them too, so it is rebuilt at once, here to nothing.
  m_familias.clear();
  Indexar();
  ++m_nGeneracion;
}

// Runs after every change to the families, as its entries are raw pointers. try_emplace keeps the
// first entry: a reference found in the first and third families leads to the first. CBaseFiguras
// overrides this for its own index by type.
void CBaseXML::Indexar() {
  m_porReferencia.clear();
  for (const auto& familia : m_familias)
    for (const auto& modelo : familia->Modelos())
      m_porReferencia.try_emplace(modelo->DameReferencia(), familia.get(), modelo.get());
}

// A catalogue that does not override this cannot be loaded.
BOOL CBaseXML::CargarXML(const CString&) { return FALSE; }

BOOL CBaseXML::LeerArchivo(const CString& ruta, CLectorCatalogo& lector) {
  if (!xmlOpenDocument(ruta, 1)) return FALSE;
  // Families gather here and join the catalogue once the whole document is read, so an exception
  // from the reader midway leaves the held ones as they were.
  std::vector<std::unique_ptr<CFamiliaCatalogo>> leidas;
  CString nombre;
  for (DWORD tabla = xmlGetFirstChildNode(0); tabla; tabla = xmlGetNextSiblingNode(tabla)) {
    if (!EsElemento(tabla, "TablaFamilias")) continue;
    ParaCadaHijo(tabla, "Familia", [&](DWORD nodoFamilia) {
      xmlGetTextAttribute(nodoFamilia, "nombre", nombre);
      std::unique_ptr<CFamiliaCatalogo> familia = lector.CreaFamilia();
      familia->m_strNombre = nombre;
      ParaCadaHijo(nodoFamilia, "Modelo", [&](DWORD nodoModelo) {
        std::unique_ptr<CModeloCatalogo> modelo = lector.LeeModelo(nodoModelo);
        // The sizes are read while the model is still in hand; the next line gives it away to the
        // family.
        ParaCadaHijo(nodoModelo, "Diametro", [&](DWORD nodoDiametro) { lector.LeeDiametro(nodoDiametro, *modelo); });
        familia->AnadeModelo(std::move(modelo));
      });
      leidas.push_back(std::move(familia));
    });
  }
  // New families go behind those already held, so a load meant to replace them needs Vaciar first.
  for (auto& familia : leidas) m_familias.push_back(std::move(familia));
  Indexar();
  return TRUE;
}

void CBaseXML::LlenarArbol(CTreeCtrl& arbol, int tipo) {
  arbol.DeleteAllItems();
  Presta(arbol.m_hWnd, Prestado::kArbol);
  for (const auto& familia : m_familias) familia->InsertarEnArbol(arbol, TVI_ROOT, MuestraDiametros(), tipo);
}

CModeloCatalogo* CBaseXML::BuscarModeloCatalogo(const CString& referencia) const {
  const auto encontrado = m_porReferencia.find(referencia);
  return encontrado == m_porReferencia.end() ? nullptr : encontrado->second.second;
}

CModeloCatalogo* CBaseXML::DameModeloCatalogo(const CString& nombreFamilia, const CString& referencia) const {
  // The index knows one model per reference, so a search within a family walks the tree. It goes
  // on past a family of that name without the model, in case a later one shares the name.
  for (const auto& familia : m_familias)
    if (familia->DameNombre() == nombreFamilia)
      if (CModeloCatalogo* modelo = familia->BuscarModelo(referencia)) return modelo;
  return nullptr;
}

CFamiliaCatalogo* CBaseXML::BuscarFamiliaDeModelo(const CString& referencia) const {
  const auto encontrado = m_porReferencia.find(referencia);
  return encontrado == m_porReferencia.end() ? nullptr : encontrado->second.first;
}

BOOL CBaseXML::DameUnidadesPorCaja(const CString& codigo, double* unidades) const {
  // Every code holds the empty text: a line without a code would take the first size's count.
  if (codigo.IsEmpty()) return FALSE;
  // The first size in file order with this code gives the count; without a match the caller's
  // value is not written.
  for (const auto& familia : m_familias)
    for (const auto& modelo : familia->Modelos())
      if (const CDiametroCatalogo* diametro = modelo->BuscarDiametroConCodigo(codigo)) {
        *unidades = diametro->DameUnidadesCaja();
        return TRUE;
      }
  return FALSE;
}

BOOL CBaseXML::LlenarListaModelos(CListCtrl& lista, const CString& texto, int columna, BOOL borrarAntes) {
  if (borrarAntes) lista.DeleteAllItems();
  Presta(lista.m_hWnd, Prestado::kLista);
  for (const auto& familia : m_familias)
    for (const auto& modelo : familia->Modelos()) {
      if (!EntraEnListaModelos(*modelo)) continue;
      // InsertItem answers the row where the item really landed, which in a sorting list need not
      // be the last, so the calls below use that number.
      const int fila = lista.InsertItem(lista.GetItemCount(), "");
      lista.SetItemText(fila, 0, texto);
      // With columna 0 the name replaces the text just set.
      lista.SetItemText(fila, columna, modelo->DameNombre());
      lista.SetItemData(fila, DWORD_PTR(modelo.get()));
    }
  return TRUE;
}

int CBaseXML::LlenarListaDiametros(CListCtrl& lista, const CString& referencia) {
  lista.DeleteAllItems();
  Presta(lista.m_hWnd, Prestado::kLista);
  // An unknown reference leaves the list empty, and the answer is 0 either way.
  if (const CModeloCatalogo* modelo = BuscarModeloCatalogo(referencia)) modelo->LlenarListaDiametros(lista);
  return 0;
}

// A control may be filled many times but is noted once per kind, and a null handle not at all.
void CBaseXML::Presta(HWND control, Prestado clase) {
  const auto prestado = std::make_pair(control, clase);
  if (control && std::find(m_prestados.begin(), m_prestados.end(), prestado) == m_prestados.end())
    m_prestados.push_back(prestado);
}
