/*
 * Takes a sited control's model out through the dispatch exports and hands tests what came out.
 * SetUp picks the file path and makes the layer current before a test adds entities, and the
 * exports then write that layer or the whole model under that path. Kml reads its file back as
 * text, which Count and FolderOf can search, while SketchUp reports what a recorder caught.
 */
#include "OstrelaBIM/Control/tests/methods/ExportingControl.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "OstrelaBIM/Exchange/tests/SketchUpRecorder.h"
#include "OstrelaBIM/Model/Entity.h"
#include "Platform/Ui/MessageBox.h"

namespace bim::test {

namespace {

constexpr DISPID kSetPaneFlagState = 106, kExportLayer = 1002, kExportKML = 1011;
constexpr SHORT kActivePane = 3;
constexpr LONG kSketchUp2015 = 26;

}  // namespace

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  // The search resumes one character after each hit, so "aa" occurs twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string FolderOf(const std::string& kml, LONG handle) {
  // The leading colon and space keep handle 2 from matching a name that ends in 12.
  const std::size_t name = kml.find(": " + std::to_string(handle) + "</name>");
  if (name == std::string::npos) return {};
  return kml.substr(name, kml.find("</Folder>", name) - name);
}

void ExportingControl::SetUp() {
  SitedControl::SetUp();
  m_path = std::filesystem::temp_directory_path() / ("exported_" + std::to_string(::getpid()));
  m_layer = CurrentLayer("Edificio", 0x1);
}

void ExportingControl::TearDown() {
  // Removing a file the test never exported is no error.
  for (const char* extension : {".kml", ".skp", ".dxf"}) std::filesystem::remove(PathOf(extension));
  SitedControl::TearDown();
}

void ExportingControl::ShowSolid(bool solid) {
  Call(kSetPaneFlagState, {CComVariant(LONG(kViewSolid)), CComVariant(SHORT(solid ? 1 : 0)), CComVariant(kActivePane)});
}

std::string ExportingControl::PathOf(const char* extension) const { return m_path.string() + extension; }

bool ExportingControl::ExportLayer(const char* extension, LONG format) {
  return CallBool(kExportLayer, {CComVariant(m_layer), CComVariant(PathOf(extension).c_str()), CComVariant(format)});
}

std::string ExportingControl::Kml() {
  const std::string path = PathOf(".kml");
  EXPECT_TRUE(CallBool(kExportKML, {CComVariant(path.c_str())}));
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::pair<std::size_t, std::size_t> ExportingControl::SketchUp() {
  // Recorder and answer are in place before the export runs.
  sketchup_test::Recorder recorder;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDNO);  // the model left where it stands
  EXPECT_TRUE(ExportLayer(".skp", kSketchUp2015));
  return {recorder.faces.size(), recorder.edges.size()};
}

}  // namespace bim::test
