#pragma once
// A WMTS 1.0.0 service's capabilities (its layers and tile matrix sets), the matrix that suits a
// scale, GetTile requests in the key-value form and single tile downloads.
#include <memory>
#include <vector>

#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CTileMatrix : public CObject {
 public:
  // From a TileMatrix element of the current XML document.
  explicit CTileMatrix(DWORD node);

  CString identifier;
  double scaleDenominator = 0;
  double topLeftX = 0, topLeftY = 0;
  int tileWidth = 0, tileHeight = 0;
  int matrixWidth = 0, matrixHeight = 0;
};

class CTileMatrixSet : public CObject {
 public:
  // From a TileMatrixSet element of the current XML document.
  explicit CTileMatrixSet(DWORD node);
  // The matrix whose scale denominator is nearest twice the scale, the first of equals; null
  // for an empty set.
  CTileMatrix* FindTileMatrixForScale(double scale) const;

  CString identifier;
  CString supportedCRS;
  std::vector<std::unique_ptr<CTileMatrix>> tileMatrices;
};

class CWmtsCapabilities {
 public:
  // The service's base URL, without a query.
  explicit CWmtsCapabilities(CString url) : serviceUrl(std::move(url)) {}
  // Downloads and reads the capabilities; a reply that is not XML reads as none.
  bool Load(CString& error);
  // The layers and tile matrix sets of a capabilities file; one that is not XML holds none.
  void Read(const CString& file);
  CTileMatrixSet* FindTileMatrixSet(const CString& identifier) const;
  CString GetLayersList() const;
  CString GetTileUrl(const CString& set, const CString& matrix, int row, int column) const;

  CString serviceUrl;
  std::vector<CString> layers;
  std::vector<std::unique_ptr<CTileMatrixSet>> tileMatrixSets;
};

CString BuildWmtsGetTileUrl(const CString& serviceUrl, const CString& layers, const CString& set, const CString& matrix,
                            int row, int column);
// A tile into a new file; a service's XML report in place of the tile is an error, shown to the
// user as every failed tile is. An empty tile is a success.
bool DownloadTileToFile(const CString& url, const CString& target, CString& error);
