// libFuzzer target of the attribute table's XML reader: the bytes are an XML file whose document
// element, and each of its children, is read as an "AttributesTable". A table read must write an
// element that reads back to as many attributes with the same values.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/Attribute.h"
#include "OstrelaBIM/Model/AttributesTable.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/tests/FuzzInput.h"
#include "Platform/Ui/MessageBox.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// Writes the table into a fresh document and reads it back.
void CheckRoundTrip(const CAttributesTable& table) {
  if (!xmlNewDocument()) return;
  const DWORD root = xmlAppendChildNode(0, "Entidad");
  if (table.WriteXml(root) != (table.GetCount() > 0 ? 1 : 0)) Fail("WriteXml answered wrongly");
  CAttributesTable again;
  again.ReadXml(xmlGetFirstChildNode(root));
  if (again.GetCount() != table.GetCount()) Fail("the written table reads back with another count");
  CObArray sorted;
  table.GetSortedArray(sorted);
  for (INT_PTR i = 0; i < sorted.GetSize(); ++i) {
    const auto* attribute = static_cast<const CAttribute*>(sorted[i]);
    CString text, textAgain;
    LONG number = 0, numberAgain = 0;
    if (attribute->GetStringValue(text) && (!again.GetString(attribute->GetId(), textAgain) || text != textAgain))
      Fail("a text attribute changed");
    if (attribute->GetLongValue(number) && (!again.GetLong(attribute->GetId(), numberAgain) || number != numberAgain))
      Fail("an integer attribute changed");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto hook = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  (void)hook;
  return kv::fuzz::RunInput([&] {
    const std::string path = kv::fuzz::WriteFile("atributos.xml", data, size);
    if (!xmlOpenDocument(path.c_str(), 0)) return;
    std::vector<std::unique_ptr<CAttributesTable>> tables;
    const DWORD element = xmlGetFirstChildNode(0);
    tables.push_back(std::make_unique<CAttributesTable>());
    tables.back()->ReadXml(element);
    for (DWORD child = xmlGetFirstChildNode(element); child; child = xmlGetNextSiblingNode(child)) {
      tables.push_back(std::make_unique<CAttributesTable>());
      tables.back()->ReadXml(child);
    }
    for (const auto& table : tables) CheckRoundTrip(*table);
  });
}
