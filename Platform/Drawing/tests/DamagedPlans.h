#pragma once
// Exchange files that claim more than they hold, nest without end or hold nothing, for the tests
// of the converter and of every engine that imports through it.
#include <string>
#include <vector>

namespace damaged_plans {

// An ENTITIES section of the entities' pairs, closed and ended.
inline std::string WithEntities(const std::string& entities) {
  return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

inline const std::string kLwPolyline = "0\nLWPOLYLINE\n8\n0\n90\n2\n10\n0\n20\n0\n10\n1\n20\n1\n";

struct Claim {
  const char* what;
  std::string bytes;
};

// A count of each kind the format has, claiming far more than the file holds, most of them after
// an ordinary entity of the kind (so that the library's array for it is taken already).
inline std::vector<Claim> CountClaims() {
  const auto spline = [](const std::string& counts) {
    return "0\nSPLINE\n8\n0\n71\n3\n72\n8\n73\n4\n10\n0\n20\n0\n10\n1\n20\n1\n10\n2\n20\n0\n10\n3\n20\n1\n"
           "40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
           "0\nSPLINE\n8\n0\n71\n3\n" + counts + "10\n0\n20\n0\n";
  };
  const auto hatch = [](const std::string& inside) {
    return "0\nHATCH\n8\n0\n2\nSOLID\n70\n1\n71\n0\n" + inside + "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n";
  };
  return {
      {"vertices, 2^31-1", kLwPolyline + "0\nLWPOLYLINE\n8\n0\n90\n2147483647\n10\n0\n20\n0\n"},
      {"vertices, 536,870,911", kLwPolyline + "0\nLWPOLYLINE\n8\n0\n90\n536870911\n10\n0\n20\n0\n"},
      {"vertices beyond an int, wrapping to 2^31-1", kLwPolyline + "0\nLWPOLYLINE\n8\n0\n90\n-2147483649\n10\n0\n20\n0\n"},
      {"vertices of a polyline begun by a group 9", kLwPolyline + "9\nLWPOLYLINE\n90\n2147483647\n"},
      {"knots", spline("72\n2147483647\n")},
      {"control points", spline("73\n2147483647\n")},
      {"fit points", spline("74\n536870911\n")},
      {"leader vertices", "0\nLEADER\n8\n0\n76\n2\n10\n0\n20\n0\n10\n1\n20\n1\n0\nLEADER\n8\n0\n76\n1000000000\n"},
      {"boundary paths", hatch("91\n2147483647\n92\n1\n93\n0\n")},
      {"boundary edges", hatch("91\n1\n92\n1\n93\n2147483647\n72\n1\n10\n0\n20\n0\n11\n1\n21\n0\n")},
      {"polyline boundary vertices", hatch("91\n1\n92\n2\n72\n0\n73\n1\n93\n100000000\n10\n0\n20\n0\n")},
      {"spline edge knots", hatch("91\n1\n92\n1\n93\n1\n72\n4\n94\n3\n95\n2147483647\n96\n4\n")},
      {"pattern lines", hatch("91\n0\n75\n0\n76\n1\n78\n2147483647\n53\n45\n")},
      {"pattern dashes", hatch("91\n0\n78\n1\n53\n45\n43\n0\n44\n0\n45\n0\n46\n1\n79\n99999999\n")},
      {"seed points", hatch("91\n0\n98\n2147483647\n10\n0\n20\n0\n")},
      // Each claim alone fits what is left of the file; together they claim it many times over.
      {"claims adding up beyond the file", [] {
         std::string polylines;
         for (int i = 0; i < 2000; ++i) polylines += "0\nLWPOLYLINE\n8\n0\n90\n" + std::to_string(9000 - 4 * i) + "\n";
         return polylines;
       }()},
  };
}

// A chain of blocks, each inserting the next, the model space inserting the first.
inline std::string ChainOfBlocks(int blocks) {
  std::string file = "0\nSECTION\n2\nBLOCKS\n";
  file.reserve(std::size_t(blocks) * 48);
  for (int i = 0; i < blocks; ++i) {
    file += "0\nBLOCK\n8\n0\n2\nB" + std::to_string(i) + "\n10\n0\n20\n0\n";
    file += i + 1 < blocks ? "0\nINSERT\n8\n0\n2\nB" + std::to_string(i + 1) + "\n10\n1\n20\n0\n"
                           : std::string("0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n");
    file += "0\nENDBLK\n8\n0\n";
  }
  return file + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB0\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
}

// Blocks A and B inserting each other, and C inserting itself, beside a line of the model.
inline const std::string kInsertingThemselves =
    "0\nSECTION\n2\nBLOCKS\n"
    "0\nBLOCK\n8\n0\n2\nA\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n0\nENDBLK\n8\n0\n"
    "0\nBLOCK\n8\n0\n2\nB\n10\n0\n20\n0\n0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n0\nENDBLK\n8\n0\n"
    "0\nBLOCK\n8\n0\n2\nC\n10\n0\n20\n0\n0\nINSERT\n8\n0\n2\nC\n10\n0\n20\n0\n0\nENDBLK\n8\n0\n"
    "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n0\n"
    "0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n0\nINSERT\n8\n0\n2\nC\n10\n0\n20\n0\n"
    "0\nENDSEC\n0\nEOF\n";

inline const std::string kOnlyEnd = "0\nEOF\n";

}  // namespace damaged_plans
