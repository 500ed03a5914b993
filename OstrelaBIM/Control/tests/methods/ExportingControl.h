#pragma once
// A sited control whose model goes out through the layer and KML exports of the dispatch table,
// read back as text or as what the SketchUp writer was handed.
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"

namespace bim::test {

// How often the part occurs in the text, overlapping occurrences each counted.
int Count(const std::string& text, const std::string& part);

// The text of the entity's KML folder, from its name to its end; empty when it has none.
std::string FolderOf(const std::string& kml, LONG handle);

class ExportingControl : public SitedControl {
 protected:
  // New entities go on the layer "Edificio".
  void SetUp() override;
  void TearDown() override;

  // Whether the active pane draws solids.
  void ShowSolid(bool solid);
  // The export's file of the extension, in the temporary folder.
  std::string PathOf(const char* extension) const;
  // The layer written to the file of the extension in the export's format.
  bool ExportLayer(const char* extension, LONG format);
  // The whole model's KML file.
  std::string Kml();
  // The faces and the edges the SketchUp export writes for the layer.
  std::pair<std::size_t, std::size_t> SketchUp();

  LONG m_layer = 0;

 private:
  std::filesystem::path m_path;
};

}  // namespace bim::test
