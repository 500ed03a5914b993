#pragma once
// A 3D symbol library file for tests and benchmarks that place blocks by name: one block of each
// name, a square face of the side on the XY plane centred on the block's origin, in the colour.
#include <set>
#include <string>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/Face3D.h"

inline std::string WriteSquareBlocksLibrary(const std::string& path, const std::set<CString>& names, double side,
                                            short colour = 0) {
  CBlockTable table;
  const double h = side / 2;
  for (const CString& name : names) {
    CObArray contents;
    auto* face = new CFace3D({-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}, 0);
    face->SetColor(colour);
    contents.Add(face);
    table.AddBlock(new CBlock(name, "", 0, contents, nullptr));
  }
  table.ExportBlocks(path.c_str());
  return path;
}
