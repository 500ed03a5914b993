/*
 * Checks that FormatXMLValue builds a caption whose numbers and tags follow the units of the
 * shipped variables. The definition describes the record type and its Formato; the record itself
 * holds plain attribute text.
 */
#include <gtest/gtest.h>

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "OstrelaXML/DataDefinition.h"
#include "Shipped.h"

namespace {

// Captions reach OstrelaUnd by name (OstrelaXML does not link it): with the shipped variables,
// flows show in l/min.
TEST(Caption, AValueWithUnitsShowsTheDisplayUnit) {
  InitShipped();

  CXMLDocument definition;
  CXMLNode* registro = definition.m_root.AddChild("Registro", "");
  registro->SetAttribute("Nombre", "Compresor");
  // %1 takes the text of Codigo through V1, %2 the flow through U2, and ~PRES~ becomes the
  // pressure symbol: 1500.4 is shown without decimals, then l/min.
  registro->SetAttribute("Formato", "%1 (%2) ~PRES~");
  registro->SetAttribute("V1", "Codigo");
  registro->SetAttribute("U2", "Caudal");
  CXMLNode* flow = registro->AddChild("Propiedad", "");
  flow->SetAttribute("Nombre", "Caudal");
  flow->SetAttribute("Tipo", "double");
  flow->SetAttribute("Unidad", "Caudal");

  CXMLNode records;
  CXMLNode* compressor = records.AddChild("Compresor", "");
  compressor->SetAttribute("Codigo", "K-100");
  compressor->SetAttribute("Caudal", "1500.4");
  EXPECT_EQ(FormatXMLValue(compressor, &definition), "K-100 (" + nuConvertFltToIntlStr(1500.4, 0, 3) + " l/min) bar");
}

}  // namespace
