/*
 * Reads what a WMTS service offers, picks the tile matrix for a scale and fetches single tiles.
 * Load downloads the capabilities to a temporary file, and Read turns its XML into layer names and
 * tile matrix sets, whose constructors take their values while that document is the current one.
 * The pointers the two Find methods return stay owned by the capabilities object. A tile's URL is
 * built from set, matrix, row and column, and goes to DownloadTileToFile.
 */
#include "OstrelaBIM/Geo/Wmts.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "OstrelaBIM/Geo/GeodataClient.h"
#include "OstrelaBIM/Geo/XmlNodes.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "Platform/Core/File.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kTileTimeoutMs = 5000;
constexpr double kTolerance = 1e-8;


}  // namespace

CTileMatrix::CTileMatrix(DWORD node) {
  ForEachChildElement(node, [&](const CString& name, DWORD child) {
    const CString text = NodeText(child);
    if (name == "ows:Identifier") {
      identifier = text;
    } else if (name == "ScaleDenominator") {
      scaleDenominator = std::strtod(text.GetString(), nullptr);
    } else if (name == "TopLeftCorner") {
      // Both corner values sit in one text: strtod leaves rest just after the first, and the
      // second call goes on from there past the blank. "-180 90" gives X -180 and Y 90.
      char* rest = nullptr;
      topLeftX = std::strtod(text.GetString(), &rest);
      topLeftY = std::strtod(rest, nullptr);
    } else if (name == "TileWidth") {
      tileWidth = std::atoi(text.GetString());
    } else if (name == "TileHeight") {
      tileHeight = std::atoi(text.GetString());
    } else if (name == "MatrixWidth") {
      matrixWidth = std::atoi(text.GetString());
    } else if (name == "MatrixHeight") {
      matrixHeight = std::atoi(text.GetString());
    }
  });
}

CTileMatrixSet::CTileMatrixSet(DWORD node) {
  ForEachChildElement(node, [&](const CString& name, DWORD child) {
    if (name == "ows:Identifier") identifier = NodeText(child);
    else if (name == "ows:SupportedCRS") supportedCRS = NodeText(child);
    else if (name == "TileMatrix") tileMatrices.push_back(std::make_unique<CTileMatrix>(child));
  });
}

CTileMatrix* CTileMatrixSet::FindTileMatrixForScale(double scale) const {
  CTileMatrix* best = nullptr;
  double bestDistance = DBL_MAX;
  for (const auto& matrix : tileMatrices) {
    const double distance = std::fabs(matrix->scaleDenominator - 2 * scale);
    // For a scale of 1000 the target is 2000; denominators 1500 and 2500 both lie 500 away, and
    // the first one found stays. Distances closer together than the tolerance also count as equal.
    if (distance < bestDistance && std::fabs(distance - bestDistance) > kTolerance) {
      best = matrix.get();
      bestDistance = distance;
    }
  }
  return best;
}

bool CWmtsCapabilities::Load(CString& error) {
  const CString file = MakeTempFileName("VEzez", 1, "xml");
  if (file.IsEmpty()) return false;
  // Only the download is given error to fill: having no temporary name, or no file afterwards,
  // returns false without touching it. The file is deleted on failure too, in case part of it was
  // written.
  if (!DownloadUrlToFile(serviceUrl + "?request=GetCapabilities", file, error, kGeodataTimeoutMs)) {
    DeleteFileIfExists(file);
    return false;
  }
  if (!CFile::Exists(file)) return false;
  Read(file);
  DeleteFileIfExists(file);
  return true;
}

// Adds to the layers and sets already held and clears nothing first.
void CWmtsCapabilities::Read(const CString& file) {
  if (!xmlOpenDocument(file, 1)) return;
  ForEachChildElement(xmlGetFirstChildNode(0), [&](const CString& name, DWORD contents) {
    if (name != "Contents") return;
    ForEachChildElement(contents, [&](const CString& kind, DWORD element) {
      if (kind == "Layer") {
        ForEachChildElement(element, [&](const CString& field, DWORD value) {
          if (field == "ows:Identifier") layers.push_back(NodeText(value));
        });
      } else if (kind == "TileMatrixSet") {
        tileMatrixSets.push_back(std::make_unique<CTileMatrixSet>(element));
      }
    });
  });
}

CTileMatrixSet* CWmtsCapabilities::FindTileMatrixSet(const CString& identifier) const {
  for (const auto& set : tileMatrixSets)
    if (set->identifier == identifier) return set.get();
  return nullptr;
}

CString CWmtsCapabilities::GetLayersList() const {
  CString list;
  for (const CString& layer : layers) list += (list.IsEmpty() ? "" : ",") + layer;
  return list;
}

CString CWmtsCapabilities::GetTileUrl(const CString& set, const CString& matrix, int row, int column) const {
  return BuildWmtsGetTileUrl(serviceUrl, GetLayersList(), set, matrix, row, column);
}

CString BuildWmtsGetTileUrl(const CString& serviceUrl, const CString& layers, const CString& set, const CString& matrix,
                            int row, int column) {
  CString query;
  query.Format("?SERVICE=WMTS&REQUEST=GetTile&VERSION=1.0.0&LAYER=%s&STYLE=default&FORMAT=image/png"
               "&TILEMATRIXSET=%s&TILEMATRIX=%s&TILEROW=%d&TILECOL=%d",
               layers.GetString(), set.GetString(), matrix.GetString(), row, column);
  return serviceUrl + query;
}

bool DownloadTileToFile(const CString& url, const CString& target, CString& error) {
  const CDownload download = DownloadToFile(url, target, kTileTimeoutMs, "<?xm");
  // A good download whose file is missing returns false with no message; a failed one shows a
  // message box and so waits for the user.
  if (download.ok) return CFile::Exists(target);
  error = download.error;
  AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
  return false;
}
