/*
 * Reads a column's type, separator, unit, limits and choices from its definition and converts
 * cells between stored and shown text. DisplayForm and StoredForm treat list and boolean columns
 * as whole values; other cells are split at the separator, converted element by element and joined
 * again. Stored reals are in base units, shown ones in the display unit. Neither conversion checks
 * the limits; that is left to Check.
 */
#include "OstrelaXML/VarDataType.h"

#include "OstrelaXML/CurrentDocument.h"
#include "OstrelaXML/Library.h"
#include "OstrelaXML/UnitsLink.h"
#include "OstrelaXML/XMLNode.h"
#include "OstrelaXML/res/Resource.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kAllDecimals = 15;

// Booleans are stored as the record dialog stores them; any non-zero number reads true.
constexpr const char* kStoredTrue = "-1";
constexpr const char* kStoredFalse = "0";

}  // namespace

// The list types are not in the type table, so their m_type is Text and m_tipo tells them apart.
// Initializing m_list from m_tipo relies on m_tipo being declared before it.
CVarDataType::CVarDataType(const CXMLNode& propiedad)
    : m_type(xml::TypeOfTipo(propiedad.GetAttribute("Tipo"))),
      m_tipo(propiedad.GetAttribute("Tipo")),
      m_separator(propiedad.GetAttribute("Separador")),
      m_unit(propiedad.GetAttribute("Unidad")),
      m_minimum(xml::NoBounds().minimum),
      m_maximum(xml::NoBounds().maximum),
      m_list(m_tipo == "Lista" || m_tipo == "ListaIndice") {
  // Absent attributes keep the defaults: -1 decimals, meaning 15 places, and the whole double
  // range.
  if (CXMLAttribute* decimals = propiedad.FindAttribute("Decimales")) m_decimals = xml::ReadInt(decimals->m_value);
  if (CXMLAttribute* min = propiedad.FindAttribute("Min")) m_minimum = xml::ReadDouble(min->m_value);
  if (CXMLAttribute* max = propiedad.FindAttribute("Max")) m_maximum = xml::ReadDouble(max->m_value);
  // SplitAt drops empty options, and indexes count what is left: in "a;;b" the option "b" has
  // index 1.
  if (m_list)
    for (const CString& option : xml::SplitAt(propiedad.GetAttribute("Lista"), ";")) m_options.AddTail(option);
  if (m_type == xml::ValueType::Bool) {
    m_options.AddTail(xml::LoadText(xml::IDS_SI));
    m_options.AddTail(xml::LoadText(xml::IDS_NO));
  }
}

// Stops at the first element that fails, so the user gets one message per check.
BOOL CVarDataType::Check(const CString& text) const {
  CString error;
  for (const CString& element : xml::SplitAt(text, m_separator)) {
    if (xml::CheckElement(element, m_type, xml::Bounds{m_minimum, m_maximum}, m_unit, error)) continue;
    AfxMessageBox(error, MB_ICONWARNING);
    return FALSE;
  }
  return TRUE;
}

CString CVarDataType::ElementDisplay(const CString& element) const {
  // Stored reals are not in the user's number format, which ShowElement expects, so they are read
  // with ReadDouble.
  if (xml::IsReal(m_type)) return xml::ShowReal(xml::ReadDouble(element), m_unit, m_decimals);
  return xml::ShowElement(element, m_type, m_unit, m_decimals);
}

CString CVarDataType::ElementStored(const CString& element) const {
  if (!xml::IsReal(m_type)) return xml::ShowElement(element, m_type, m_unit, m_decimals);
  double value = 0;
  // An element that is no number becomes empty, and JoinNonEmpty then leaves it out of the cell.
  if (!xml::UnitBaseValue(element, m_unit, value)) return CString();
  CString stored;
  stored.Format("%.*f", m_decimals < 0 ? kAllDecimals : m_decimals, value);
  return stored;
}

CString CVarDataType::DisplayForm(const CString& stored) const {
  if (m_tipo == "ListaIndice") {
    const int index = xml::ReadInt(stored);
    // The index must format back to the very text stored, so a cell such as "01" shows nothing
    // instead of option 1.
    POSITION at = xml::FormatInt(index) == stored ? m_options.FindIndex(index) : nullptr;
    return at ? m_options.GetAt(at) : CString();
  }
  if (m_tipo == "Lista") return m_options.Find(stored) ? stored : CString();
  if (m_type == xml::ValueType::Bool) return xml::LoadText(xml::ReadInt(stored) != 0 ? xml::IDS_SI : xml::IDS_NO);
  std::vector<CString> shown;
  for (const CString& element : xml::SplitAt(stored, m_separator)) shown.push_back(ElementDisplay(element));
  return xml::JoinNonEmpty(shown, m_separator);
}

CString CVarDataType::StoredForm(const CString& shown) const {
  if (m_tipo == "ListaIndice") {
    int index = 0;
    // The first equal option wins: with "a;b;a" either "a" is stored as 0.
    for (POSITION at = m_options.GetHeadPosition(); at; ++index)
      if (m_options.GetNext(at) == shown) return xml::FormatInt(index);
    return CString();
  }
  if (m_tipo == "Lista") return shown;
  // Any text other than the localized yes is stored as false.
  if (m_type == xml::ValueType::Bool) return shown == xml::LoadText(xml::IDS_SI) ? kStoredTrue : kStoredFalse;
  std::vector<CString> stored;
  for (const CString& element : xml::SplitAt(shown, m_separator)) stored.push_back(ElementStored(element));
  return xml::JoinNonEmpty(stored, m_separator);
}
