#pragma once
// Lines of the record dialog made from the "Propiedad" elements of a record definition.
#include "OstrelaXML/EditorHooks.h"
#include "Platform/Ui/PropertyGridCtrl.h"

class CXMLNode;

namespace xml {

struct LineContext {
  bool edit = true;       // lines may be changed
  bool newRecord = false; // lines show the definition's "Valor"
  CWnd* dialog = nullptr;
  XMLPropertyButtonHook buttonHook = nullptr;
};

// The name a line shows: "Etiqueta" with the unit tags replaced, else the attribute's name.
CString DisplayName(const CXMLNode& propiedad, const CString& attributeName);

// Adds to group the line of attribute `name` holding `value`, typed by its "Propiedad" of the
// record definition; none (nothing added) without one, or for a list type without "Tipo" or "Lista".
CMFCPropertyGridProperty* MakePropertyLine(CXMLNode& recordDefinition, const CString& name, CString value,
                                           const LineContext& context, CMFCPropertyGridProperty& group);

}  // namespace xml
