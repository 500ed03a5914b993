#include "OstrelaXML/RecordImport.h"

#include <filesystem>

#include "OstrelaXML/CurrentDocument.h"
#include "OstrelaXML/Library.h"
#include "OstrelaXML/UpdateMerge.h"
#include "OstrelaXML/XMLDocument.h"
#include "OstrelaXML/res/Resource.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace xml {
namespace {

struct TemporaryFile {
  CString path = kv::CreateTempFile(CString(), "XML");
  ~TemporaryFile() {
    std::error_code error;
    if (!path.IsEmpty()) std::filesystem::remove(kv::NativePath(path), error);
  }
};

}  // namespace

bool ImportRecords(CXMLDocument& database, const CString& path) {
  TemporaryFile temporary;
  if (temporary.path.IsEmpty() || database.Save(temporary.path) != CXMLDocument::kSuccess) return false;
  LoadResult target = ParseFile(temporary.path, ParseMode::Default);
  LoadResult source = ParseFile(path, ParseMode::Default);
  if (!target.document || !source.document) return false;
  const CString identity = target.document->document.document_element().attribute("id").value();
  if (identity.IsEmpty() || identity != source.document->document.document_element().attribute("id").value()) {
    ShowMessage(LoadText(IDS_BASE_INCOMPATIBLE, {path}));
    return false;
  }
  if (MergeRecords(target.document->document, source.document->document)) {
    const std::string bytes = Serialize(*target.document, pugi::format_indent, "  ");
    if (!kv::WriteFileAtomically(temporary.path, std::vector<BYTE>(bytes.begin(), bytes.end()))) return false;
  }
  Current().Release();
  Current().Adopt(LoadDOMDocument(temporary.path));
  if (!Current().HasDocument()) return false;
  database.AttachDocument(Current().Dom());
  return true;
}

}  // namespace xml
