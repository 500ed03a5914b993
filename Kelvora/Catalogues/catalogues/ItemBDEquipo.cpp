#include "Kelvora/Catalogues/catalogues/ItemBDEquipo.h"

#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "OstrelaXML/XMLDocument.h"
#include "Platform/Ui/MessageBox.h"

IMPLEMENT_DYNAMIC(CItemBDEquipo, CObject)

namespace {

CXMLNode* BuscaFamilia(CXMLNode& raiz, const CString& nombre) {
  CXMLNode* nodo = raiz.FindByFirstAttributeValue(nombre);
  return nodo && nodo->m_name == "Familia" ? nodo : nullptr;
}

}  // namespace

BOOL CItemBDEquipo::AnadirACatalogo() const {
  if (m_strModelo.IsEmpty()) return FALSE;
  CXMLDocument documento;
  if (documento.Load(DameRutaDatos(DameArchivoCatalogo())) != CXMLDocument::kSuccess) return FALSE;
  // A family is met before its own models: a model named like a family is not there.
  if (const CXMLNode* encontrado = documento.m_root.FindByFirstAttributeValue(m_strModelo))
    return encontrado->m_name == "Modelo";

  CString formato, pregunta;
  formato.LoadString(IDS_ANADIR_A_BASE);
  pregunta.Format(formato, m_strFamilia.GetString(), m_strModelo.GetString());
  if (AfxMessageBox(pregunta, MB_YESNO | MB_ICONQUESTION) != IDYES) return FALSE;

  // Only a family takes the model: a model named like the family must not get children.
  CXMLNode* familia = BuscaFamilia(documento.m_root, m_strFamilia);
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
