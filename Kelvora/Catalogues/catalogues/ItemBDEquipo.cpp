#include "Kelvora/Catalogues/catalogues/ItemBDEquipo.h"

#include <vector>

#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "OstrelaXML/XMLDocument.h"
#include "Platform/Ui/MessageBox.h"

IMPLEMENT_DYNAMIC(CItemBDEquipo, CObject)

namespace {

// The first node in document order, the root first and each node before its children, whose first
// attribute has the value (and, when named, whose element is of that name): a family is met before
// its own models, and a model before a later family of its name. The walk keeps its own stack, so
// a file nested however deep cannot exhaust the program's.
CXMLNode* BuscaEnOrden(CXMLNode& raiz, const CString& valor, const char* elemento = nullptr) {
  std::vector<CXMLNode*> pendientes{&raiz};
  while (!pendientes.empty()) {
    CXMLNode* nodo = pendientes.back();
    pendientes.pop_back();
    if (!nodo->m_attributes.empty() && nodo->m_attributes.front()->m_value == valor &&
        (!elemento || nodo->m_name == elemento))
      return nodo;
    pendientes.insert(pendientes.end(), nodo->m_children.rbegin(), nodo->m_children.rend());
  }
  return nullptr;
}

}  // namespace

BOOL CItemBDEquipo::AnadirACatalogo() const {
  if (m_strModelo.IsEmpty()) return FALSE;
  CXMLDocument documento;
  if (documento.Load(DameRutaDatos(DameArchivoCatalogo())) != CXMLDocument::kSuccess) return FALSE;
  // A family is met before its own models: a model named like a family is not there.
  if (const CXMLNode* encontrado = BuscaEnOrden(documento.m_root, m_strModelo))
    return encontrado->m_name == "Modelo";

  CString formato, pregunta;
  formato.LoadString(IDS_ANADIR_A_BASE);
  pregunta.Format(formato, m_strFamilia.GetString(), m_strModelo.GetString());
  if (AfxMessageBox(pregunta, MB_YESNO | MB_ICONQUESTION) != IDYES) return FALSE;

  // Only a family takes the model: a model named like the family must not get children.
  CXMLNode* familia = BuscaEnOrden(documento.m_root, m_strFamilia, "Familia");
  if (!familia) {
    familia = documento.m_root.AddChild("Familia", "");
    familia->SetAttribute("nombre", m_strFamilia);
  }
  CXMLNode* modelo = familia->AddChild("Modelo", "");
  modelo->SetAttribute("ref", m_strModelo);
  EscribeAtributos(*modelo);

  // The program folder is read-only: the model goes into the user's copy of the file.
  return documento.Save(DameRutaDatosUsuario(DameArchivoCatalogo())) == CXMLDocument::kSuccess;
}

void CItemBDEquipo::EscribeMedidas(CXMLNode& modelo) const {
  EscribeAtributo(modelo, "largo", m_dLargo);
  EscribeAtributo(modelo, "ancho", m_dAncho);
  EscribeAtributo(modelo, "alto", m_dAlto);
  EscribeAtributo(modelo, "peso", m_dPeso);
}
