/*
 * Builds the caption of a record from its data definition. FormatXMLValue finds the record's
 * definition, collects up to ten placeholder values, has ValueText shape them by their property's
 * type, list, unit and decimals, and puts them into the format text. Where a piece of the
 * definition is missing, the stored text or a plain caption takes its place. Unit tags are
 * replaced last.
 */
#include "OstrelaXML/DataDefinition.h"

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaXML/CurrentDocument.h"
#include "OstrelaXML/Library.h"
#include "OstrelaXML/Tokenizador.h"
#include "OstrelaXML/UnitsLink.h"
#include "Platform/Core/Path.h"

namespace xml {
namespace {

// The arrays hold one element more, so placeholder n sits at index n and index 0 stays unused.
constexpr int kPlaceholders = 10;
constexpr LONG kNumberFormat = 3;
constexpr int kDefaultDecimals = 6;

// The key of placeholder n in the record definition ("V1", "U1", "VM1", "UM1"), first found wins.
const CXMLAttribute* PlaceholderKey(const CXMLNode& definition, int n, CString& keyName) {
  // The order decides when several keys exist: V1 wins over UM1. The key found also tells
  // ValueText, by its prefix, how to show the value.
  for (const char* prefix : {"V", "U", "VM", "UM"}) {
    keyName.Format("%s%d", prefix, n);
    if (const CXMLAttribute* key = definition.FindAttribute(keyName)) return key;
  }
  return nullptr;
}

double Mean(const CString& text, const CString& separators, bool& any) {
  CTokenizador parts(text);
  parts.AsignarDelimitadores(separators);
  CString part;
  double sum = 0;
  int count = 0;
  while (parts.SiguienteToken(part)) {
    sum += ReadDouble(part);
    ++count;
  }
  // False when there is no part at all, which also keeps the division from a zero count. "2;4;9"
  // split at ";" gives 15 / 3 = 5.
  any = count > 0;
  return any ? sum / count : 0;
}

CString ValueText(const CXMLNode& record, CXMLNode* property, const CString& attributeName, const CString& keyName) {
  const CXMLAttribute* stored = record.FindAttribute(attributeName);
  // The empty text still counts as a value, so the placeholder vanishes from the caption.
  if (!stored) return CString();
  CString value = stored->m_value;
  if (!property || !property->FindAttribute("Tipo")) return value;
  CString type = property->GetAttribute("Tipo");
  if (type == "ListaIndice") {
    int index = ReadInt(value);
    // Only text that is exactly an integer is taken as an index: "02" differs from the "2" written
    // back and is shown as stored.
    if (FormatInt(index) != value || !property->FindAttribute("Lista")) return value;
    CTokenizador choices(property->GetAttribute("Lista"));
    choices.AsignarDelimitadores(";");
    CString choice;
    // Indices count from 0: "1" in "Rojo;Verde" gives Verde. One past the end or negative falls
    // through to the stored text.
    for (int i = 0; choices.SiguienteToken(choice); ++i)
      if (i == index) return choice;
    return value;
  }
  if (type != "float" && type != "double") return value;

  double number = ReadDouble(value);
  // Only the M prefixes average; for "V1" the first two characters are "V1", which matches
  // neither.
  bool multiple = keyName.Left(2) == "VM" || keyName.Left(2) == "UM";
  if (multiple && property->FindAttribute("Separador")) {
    bool any = false;
    number = Mean(value, property->GetAttribute("Separador"), any);
    if (!any) return value;  // nothing to average: the stored text as it is
  }
  CXMLAttribute* decimalsAttribute = property->FindAttribute("Decimales");
  if (CXMLAttribute* unit = property->FindAttribute("Unidad")) {
    // -1 stands for no count given in the definition.
    int decimals = decimalsAttribute ? ReadInt(decimalsAttribute->m_value) : -1;
    CString text;
    // When no unit text can be made, the number is written plainly below.
    if (UnitText(number, unit->m_value, keyName[0] == 'U', decimals, kNumberFormat, text)) return text;
  }
  int decimals = decimalsAttribute ? ReadInt(decimalsAttribute->m_value) : kDefaultDecimals;
  return nuConvertFltToIntlStr(number, decimals, kNumberFormat);
}

// Replaces each placeholder %n that has a value; "%10" is placeholder 10, never %1 and "0".
CString FillPlaceholders(const CString& format, const CString (&values)[kPlaceholders + 1], const bool (&has)[kPlaceholders + 1]) {
  // Values are appended to the result and not scanned again, so a "%2" inside a value stays as it
  // is.
  CString result;
  int length = format.GetLength();
  for (int i = 0; i < length; ++i) {
    if (format[i] == '%' && i + 1 < length && format[i + 1] >= '1' && format[i + 1] <= '9') {
      int n = format[i + 1] - '0';
      int used = 2;
      // "%10" is read as 10 even if that has no value; then the "%" is copied and "10" follows as
      // plain text.
      if (n == 1 && i + 2 < length && format[i + 2] == '0') {
        n = 10;
        used = 3;
      }
      if (has[n]) {
        result += values[n];
        // The loop's own increment takes the last character: "%1" adds 1 here and "%10" adds 2.
        i += used - 1;
        continue;
      }
    }
    result += format[i];
  }
  return result;
}

}  // namespace

CString DefinitionPath(const CString& databasePath) {
  // "/bd/Tubos.xml" becomes "/bd/Tubos.xdd": Left(dot + 1) keeps the dot.
  int dot = databasePath.ReverseFind('.');
  CString path = databasePath.Left(dot + 1) + "xdd";
  const CString& folder = State().dataDefinitionFolder;
  // Joined without a separator, so the folder must end in one.
  return folder.IsEmpty() ? path : folder + kv::PathFileName(path);
}

CXMLNode* FindRecordDefinition(CXMLDocument& definition, const CString& recordName) {
  return definition.FindLanguageNode()->FindNode("Registro", "*", "Nombre", recordName);
}

CXMLNode* FindPropertyDefinition(CXMLNode* recordDefinition, const CString& attributeName) {
  // Accepts a null record definition, so a failed FindRecordDefinition can be passed straight on.
  return recordDefinition ? recordDefinition->FindNode("Propiedad", "*", "Nombre", attributeName) : nullptr;
}

}  // namespace xml

CString FormatXMLValue(const CXMLNode* record, CXMLDocument* definition) {
  CString caption = record->m_attributes.empty() ? record->m_name + " = " + record->m_text : record->m_attributes.front()->m_value;
  if (definition) {
    CXMLNode* recordDefinition = xml::FindRecordDefinition(*definition, record->m_name);
    if (recordDefinition && recordDefinition->FindAttribute("Formato")) {
      CString values[xml::kPlaceholders + 1];
      bool has[xml::kPlaceholders + 1] = {};
      for (int n = 1; n <= xml::kPlaceholders; ++n) {
        CString keyName;
        const CXMLAttribute* key = xml::PlaceholderKey(*recordDefinition, n, keyName);
        // A placeholder without a key keeps has[n] false and stays in the caption as written.
        if (!key) continue;
        CXMLNode* property = xml::FindPropertyDefinition(recordDefinition, key->m_value);
        values[n] = xml::ValueText(*record, property, key->m_value, keyName);
        has[n] = true;
      }
      caption = xml::FillPlaceholders(recordDefinition->GetAttribute("Formato"), values, has);
    }
  }
  // Done after filling, so tags in the format and in the record's values are both replaced.
  return xml::ReplaceUnitTags(caption);
}
