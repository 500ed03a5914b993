// The bytes up to the first NUL as a web address of a SketchUp model and as a local path, the
// rest as a text from the SketchUp library: the names taken from them are never longer than what
// they came from, and a text converted from UTF-8 has no more bytes than it had.
#include <cstdint>
#include <string>

#include "OstrelaBIM/Exchange/SKPImport.h"
#include "Platform/Core/tests/ArchiveBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = bytes.find('\0');
  const std::string address = bytes.substr(0, nul);
  const CString source(address.c_str());
  kv::test::CheckOrAbort(ModelNameFromQuery("http://a/b?" + source).GetLength() <= source.GetLength(),
                         "a model name within its query");
  kv::test::CheckOrAbort(ModelNameFromPath(source).GetLength() <= source.GetLength(), "a model name within its path");
  if (nul != std::string::npos) {
    const std::string text = bytes.substr(nul + 1);
    kv::test::CheckOrAbort(std::size_t(FromSketchUpText(text).GetLength()) <= text.size(), "no longer than its UTF-8");
  }
  return 0;
}
