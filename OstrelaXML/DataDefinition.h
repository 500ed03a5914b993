#pragma once
// Data definitions (.xdd) of XML databases, and the captions of records.
#include "OstrelaXML/XMLDocument.h"

namespace xml {

// Where the definition of the database at path lives: the same path with the extension "xdd",
// or that file name in the data-definition folder when one is set.
CString DefinitionPath(const CString& databasePath);

// The definition of records named like node, and of one of their attributes; none when missing.
CXMLNode* FindRecordDefinition(CXMLDocument& definition, const CString& recordName);
CXMLNode* FindPropertyDefinition(CXMLNode* recordDefinition, const CString& attributeName);

}  // namespace xml

// The caption of a record: its definition's "Formato" filled with its values, or its first
// attribute's value, or "name = text".
CString FormatXMLValue(const CXMLNode* record, CXMLDocument* definition);
