/*
 * Adds a wall's elevation, height, thickness and eccentricity to an information tree as four lines
 * under one parent item, in table order, each with its own image.
 */
#include "OstrelaBIM/Walls/WallInfo.h"

#include "OstrelaBIM/Geometry/NumberText.h"

namespace {

constexpr int kElevationImage = 23, kHeightImage = 27, kThicknessImage = 26, kEccentricityImage = 22;
// The number format of the information trees.
constexpr int kNumberMode = 3;

}  // namespace

void AddWallDimensionLines(IInfoTreeSink& tree, InfoTreeItem parent, double elevation, double height,
                           double thickness, double eccentricity, int decimals) {
  struct Line {
    const char* format;
    double value;
    int image;
  };
  const Line lines[] = {{"Elevación = %s", elevation, kElevationImage},
                        {"Altura = %s", height, kHeightImage},
                        {"Espesor = %s", thickness, kThicknessImage},
                        {"Excentricidad = %s", eccentricity, kEccentricityImage}};
  for (const Line& line : lines) {
    CString text;
    // Format is variadic, so the number text is cast to a plain character pointer; the temporary
    // behind it lives until the statement ends.
    text.Format(line.format, static_cast<const char*>(geo::FormatNumber(line.value, decimals, kNumberMode)));
    tree.InsertItem(text, line.image, parent);
  }
}
