// A database and its data definition from the same input (split at the first NUL byte), through
// the load, the tree fill with captions and the typed record lines; then the input as a database
// imported into a small fixed one. None may crash, leak or read outside what it was given.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "OstrelaXML/DataDefinition.h"
#include "OstrelaXML/Loader.h"
#include "OstrelaXML/PropertyLine.h"
#include "OstrelaXML/RecordImport.h"
#include "OstrelaXML/TreeItems.h"
#include "OstrelaXML/XMLDocument.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The process id in the name keeps fuzzers running side by side from overwriting each other's
// files. The temporary stream closes at the end of its statement, so the file is complete before
// the path is returned.
std::string Write(const char* name, const std::string& bytes) {
  const std::string path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

// Answers each box with IDOK, so bad input does not leave the run waiting. One static instance
// sets the hook on the first input.
struct Quiet {
  Quiet() {
    kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Quiet quiet;
  const std::string input(reinterpret_cast<const char*>(data), size);
  // Without a NUL the whole input is the database and the definition is empty.
  const std::size_t split = input.find('\0');
  const std::string database = input.substr(0, split);
  const std::string definitionBytes = split == std::string::npos ? std::string() : input.substr(split + 1);

  CXMLDocument definition;
  // A definition that does not load is no reason to stop: the tree is then filled without one and
  // the property lines are skipped.
  const bool typed = definition.Load(Write("fuzz.xdd", definitionBytes).c_str()) == CXMLDocument::kSuccess;
  const std::string path = Write("fuzz.xml", database);
  auto dom = xml::ParseFile(path.c_str(), xml::ParseMode::Full).document;
  if (dom) {
    CWnd frame;
    frame.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0);
    CTreeCtrl tree;
    tree.Create(WS_CHILD, CRect(0, 0, 100, 100), &frame, 1);
    CXMLDocument records;
    records.AttachDocument(&dom->document);
    // The filter has two conditions on different element names, joined by |.
    records.m_filter = "Compresor#Caudal>1|Grupo#Nombre=A";
    xml::FillRecordTree(tree, records, typed ? &definition : nullptr, "Base", true);
    for (HTREEITEM item = tree.GetRootItem(); item; item = xml::NextInPreorder(tree, item)) {
      CXMLNode* node = xml::NodeOf(tree, item);
      CXMLNode* recordDefinition = node && typed ? xml::FindRecordDefinition(definition, node->m_name) : nullptr;
      if (!recordDefinition) continue;
      CMFCPropertyGridProperty group("Registro");
      for (const auto& attribute : node->m_attributes)
        if (CMFCPropertyGridProperty* line =
                xml::MakePropertyLine(*recordDefinition, attribute->m_name, attribute->m_value, {}, group)) {
          // The line's own displayed text goes back through its parser, so formatting and parsing
          // meet values taken from the input.
          const CString shown = line->FormatProperty();
          line->TextToVar(shown);
        }
    }
    frame.DestroyWindow();
  }

  // Written once per process, then loaded afresh for each input.
  static const std::string target = Write("fuzz_target.xml",
                                          "<Base id=\"F\" sort=\"R/a/N\"><G n=\"1\"><R a=\"1\"/><R a=\"3\"/></G></Base>");
  CXMLDocument base;
  if (base.Load(target.c_str()) == CXMLDocument::kSuccess) {
    auto targetDom = xml::ParseFile(target.c_str(), xml::ParseMode::Full).document;
    base.AttachDocument(&targetDom->document);
    base.ReadDocument(nullptr, nullptr, false);
    // Import reads the database file itself, so it also runs on input that the parse above
    // rejected.
    xml::ImportRecords(base, path.c_str());
  }
  return 0;
}
