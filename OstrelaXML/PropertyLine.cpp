#include "OstrelaXML/PropertyLine.h"

#include <algorithm>
#include <climits>

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaXML/CurrentDocument.h"
#include "OstrelaXML/GridDefaultProperty.h"
#include "OstrelaXML/PropertyColor.h"
#include "OstrelaXML/UnitsLink.h"
#include "OstrelaXML/XMLNode.h"
#include "Platform/Ui/FileDialog.h"

namespace xml {
namespace {

constexpr LONG kNumberFormat = 3;
constexpr int kDefaultDecimals = 6;

enum class Button { None, Elipsis, Open, Color, Spin };
struct ButtonRow {
  const char* text;
  Button button;
};
constexpr ButtonRow kButtons[] = {{"ButtonNone", Button::None}, {"ButtonElipsis", Button::Elipsis},
                                  {"ButtonOpen", Button::Open}, {"ButtonColor", Button::Color},
                                  {"ButtonSpin", Button::Spin}};

Button ButtonOf(const CString& text) {
  for (const ButtonRow& row : kButtons)
    if (text == row.text) return row.button;
  return Button::None;
}

bool Disabled(const CXMLNode& propiedad) {
  const CString value = propiedad.GetAttribute("Deshabilitar");
  return value == "TRUE" || value == "true";
}

Bounds BoundsOf(const CXMLNode& propiedad) {
  Bounds bounds = NoBounds();
  if (CXMLAttribute* min = propiedad.FindAttribute("Min")) bounds.minimum = ReadDouble(min->m_value);
  if (CXMLAttribute* max = propiedad.FindAttribute("Max")) bounds.maximum = ReadDouble(max->m_value);
  return bounds;
}

// The value text read in the stored format as a value of the type; a text that is no such value
// stays text.
CComVariant StoredValue(const CString& text, ValueType type) {
  if (text.IsEmpty()) return CComVariant();
  switch (type) {
    case ValueType::Short: return CComVariant(SHORT(xml::ReadInt(text)));
    case ValueType::Long: return CComVariant(LONG(xml::ReadInt(text)));
    case ValueType::Float: return CComVariant(ToSingle(ReadDouble(text)));
    case ValueType::Double: return CComVariant(ReadDouble(text));
    case ValueType::Bool: return CComVariant::Bool(xml::ReadInt(text) != 0 || text == "true" || text == "TRUE");
    case ValueType::Text: break;
  }
  return CComVariant(text);
}

CMFCPropertyGridProperty* MakeListLine(const CXMLNode& propiedad, const CString& label, CString value,
                                       const CString& description) {
  if (!propiedad.FindAttribute("Tipo") || !propiedad.FindAttribute("Lista")) return nullptr;
  const CString tipo = propiedad.GetAttribute("Tipo");
  std::vector<CString> options = SplitAt(propiedad.GetAttribute("Lista"), ";");
  if (tipo == "ListaIndice" && !options.empty()) {
    for (std::size_t i = 0; i < options.size(); ++i)
      if (value == options[i]) value = FormatInt(int(i));
    const int index = xml::ReadInt(value);
    value = options[std::size_t(std::clamp(index, 0, int(options.size()) - 1))];
  }
  auto* line = new CGridDefaultProperty(label, CComVariant(value), description);
  line->m_type = tipo;
  for (const CString& option : options) line->AddOption(option);
  line->AllowEdit(FALSE);
  return line;
}

}  // namespace

CString DisplayName(const CXMLNode& propiedad, const CString& attributeName) {
  CXMLAttribute* label = propiedad.FindAttribute("Etiqueta");
  return label ? ReplaceUnitTags(label->m_value) : attributeName;
}

CMFCPropertyGridProperty* MakePropertyLine(CXMLNode& recordDefinition, const CString& name, CString value,
                                           const LineContext& context, CMFCPropertyGridProperty& group) {
  CXMLNode* propiedad = recordDefinition.FindNode("Propiedad", "*", "Nombre", name);
  if (!propiedad) return nullptr;
  const CString label = DisplayName(*propiedad, name);
  const Button button = ButtonOf(propiedad->GetAttribute("Botón"));
  if (context.newRecord && propiedad->FindAttribute("Valor")) value = propiedad->GetAttribute("Valor");
  const CString tipo = propiedad->GetAttribute("Tipo");
  const CString separator = propiedad->GetAttribute("Separador");
  ValueType type = TypeOfTipo(tipo);
  if (IsReal(type) && !separator.IsEmpty()) {
    std::vector<CString> shown;
    for (const CString& element : SplitAt(value, separator)) shown.push_back(nuConvertStrToIntlStr(element, kNumberFormat));
    value = JoinNonEmpty(shown, separator);
  }
  const CString description = propiedad->GetAttribute("Descripción");
  CMFCPropertyGridProperty* line = nullptr;
  if (tipo == "Lista" || tipo == "ListaIndice") {
    line = MakeListLine(*propiedad, label, value, description);
    if (!line) return nullptr;
  } else {
    if (!separator.IsEmpty() || button == Button::Open) type = ValueType::Text;
    if (button == Button::Color || button == Button::Spin) type = ValueType::Short;
    const CComVariant typed = propiedad->FindAttribute("Tipo") || button == Button::Color || button == Button::Spin
                                  ? StoredValue(value, type)
                                  : CComVariant(value);
    const Bounds bounds = BoundsOf(*propiedad);
    auto typedLine = [&](CGridDefaultProperty* made) {
      made->m_type = tipo.IsEmpty() ? CString("string") : tipo;
      made->m_separator = separator;
      made->m_minimum = bounds.minimum;
      made->m_maximum = bounds.maximum;
      if (IsReal(type) || typed.vt == VT_R8 || !separator.IsEmpty()) {
        made->m_unit = propiedad->GetAttribute("Unidad");
        CXMLAttribute* decimals = propiedad->FindAttribute("Decimales");
        made->m_decimals = decimals ? xml::ReadInt(decimals->m_value)
                                    : (propiedad->FindAttribute("Unidad") ? -1 : kDefaultDecimals);
      }
      return made;
    };
    switch (button) {
      case Button::None: line = typedLine(new CGridDefaultProperty(label, typed, description)); break;
      case Button::Elipsis:
        line = typedLine(new CGridCustomProperty(label, typed, description, context.dialog, context.buttonHook));
        break;
      case Button::Open:
        line = new CMFCPropertyGridFileProperty(label, TRUE, value, nullptr, OFN_HIDEREADONLY, nullptr, description);
        break;
      case Button::Color: line = new CPropertyColor(label, typed.Short(), description); break;
      case Button::Spin: {
        auto* spin = new CGridDefaultProperty(label, typed, description);
        spin->m_type = tipo.IsEmpty() ? CString("string") : tipo;
        const double low = propiedad->FindAttribute("Min") ? bounds.minimum : SHRT_MIN;
        const double high = propiedad->FindAttribute("Max") ? bounds.maximum : SHRT_MAX;
        spin->EnableSpinControl(TRUE, int(IntegerBound(low, INT_MIN, INT_MAX, SHRT_MIN)),
                                int(IntegerBound(high, INT_MIN, INT_MAX, SHRT_MAX)));
        line = spin;
        break;
      }
    }
  }
  group.AddSubItem(line);
  line->Enable(context.edit && !Disabled(*propiedad));
  return line;
}

}  // namespace xml
