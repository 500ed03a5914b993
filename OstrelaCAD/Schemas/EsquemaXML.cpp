// Schema XML files: the document element is the root item, each element holds its children's
// elements in order; on reading every element becomes an item whatever its tag.
#include <utility>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Intercambio.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Schemas/XMLDocument.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace {
// Reads a schema's items from an XML file and writes them back, asking for the path when none is
// given. Import loads the whole document before it replaces the items, then numbers them; Preparar
// adds the layer, format and options and has the drawing generated. Both directions walk the tree
// with an explicit stack, so deep nesting does not use up the call stack.
constexpr char kFiltroXML[] = "Extensible Markup Language (*.xml)|*.xml;||";

}  // namespace

bool CEsquema::PedirArchivoXML(CString& ruta, bool abrir) {
  const cad::DirectorioActualGuardado directorio;
  const HWND propietario = cad::g_motor ? cad::g_motor->m_hWndFrame : nullptr;
  CFileDialog dialogo(abrir, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFiltroXML,
                      CWnd::FromHandle(propietario));
  CString titulo;
  titulo.LoadString(abrir ? cad::IDS_IMPORTAR : cad::IDS_EXPORTAR);
  dialogo.m_ofn.lpstrTitle = titulo;
  if (dialogo.DoModal() != IDOK) return false;
  CString elegida = dialogo.GetPathName();
  CString minusculas = elegida;
  minusculas.MakeLower();
  if (minusculas.Find("xml") < 0) {
    AfxMessageBox(cad::IDS_FORMATO_NO_VALIDO, MB_OK | MB_ICONERROR);
    return false;
  }
  ruta = elegida;
  return true;
}

// The old items are erased only after the file has loaded, so a cancelled dialog or a failed load
// leaves the schema as it was.
bool CEsquema::ImportarXML(CString ruta) {
  if (ruta.IsEmpty() && !PedirArchivoXML(ruta, true)) return false;
  cad::CXMLDocument documento;
  if (documento.Load(ruta) != cad::kXMLCorrecto) return false;
  BorrarItems();
  CrearDesdeNodo(documento.m_root, nullptr);
  Numerar();
  return true;
}

// Format and options are assigned before Regenerar so that the drawing is generated with them in
// force.
bool CEsquema::Preparar(CDatosGraficos& motor, const CString& ruta, DWORD opciones, const tagLOGFORMDIBU* formato) {
  m_motor = &motor;
  if (!ImportarXML(ruta)) return false;
  m_capa = motor.m_capaActual;
  AsignarFormato(formato);
  AsignarOpciones(opciones);
  Regenerar();
  return true;
}

bool CEsquema::CrearDesdeNodo(const CXMLNode& nodo, CEsquemaItem* padre) {
  // Elements and the items made from them, walked with a stack (children in document order).
  std::vector<std::pair<const CXMLNode*, CEsquemaItem*>> pendientes{{&nodo, padre}};
  while (!pendientes.empty()) {
    auto [elemento, suyo] = pendientes.back();
    pendientes.pop_back();
    CEsquemaItem* item = AnadirItem(std::make_unique<CEsquemaItem>(*elemento, *this), suyo);
    // Children are pushed last to first because the stack hands back the newest entry: for A and
    // B, A and its whole subtree become items before B does.
    for (auto it = elemento->m_children.rbegin(); it != elemento->m_children.rend(); ++it)
      pendientes.emplace_back(*it, item);
  }
  return true;
}

void CEsquema::ExportarHijos(const CEsquemaItem& item, CXMLNode& nodo) const {
  std::vector<std::pair<const CEsquemaItem*, CXMLNode*>> pendientes{{&item, &nodo}};
  while (!pendientes.empty()) {
    auto [actual, elemento] = pendientes.back();
    pendientes.pop_back();
    std::vector<std::pair<const CEsquemaItem*, CXMLNode*>> hijos;
    // The new elements are attached in the order of m_hijos, which fixes their order in the file;
    // the reversed push only sets the order of the walk. An id without an item is skipped.
    for (DWORD id : actual->m_hijos) {
      const CEsquemaItem* hijo = BuscarItem(id);
      if (!hijo) continue;
      CXMLNode* nuevo = elemento->AddChild("item", "");
      hijo->EscribirXML(*nuevo, *this);
      hijos.emplace_back(hijo, nuevo);
    }
    pendientes.insert(pendientes.end(), hijos.rbegin(), hijos.rend());
  }
}

bool CEsquema::ExportarXML(CString ruta) const {
  if (ruta.IsEmpty() && !PedirArchivoXML(ruta, false)) return false;
  const CEsquemaItem* raiz = Raiz();
  // A schema without a root counts as exported, and no file is written.
  if (!raiz) return true;
  cad::CXMLDocument documento;
  raiz->EscribirXML(documento.m_root, *this);
  ExportarHijos(*raiz, documento.m_root);
  return documento.Save(ruta) == cad::kXMLCorrecto;
}
