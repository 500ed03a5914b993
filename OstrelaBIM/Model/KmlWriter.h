#pragma once
// KML output: the export file as plain text, one tag to a line, text elements escaped and in
// UTF-8, numbers in the C format. Coordinates go through the site location; without one their
// lines are left out and the elements written all the same.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "OstrelaBIM/Model/FixedDecimals.h"
#include "Platform/Core/Types.h"

class CArchive;
class CVector;

// The site location's conversion of a model point to longitude, latitude (degrees) and height.
class IKmlSiteLocation {
 public:
  virtual ~IKmlSiteLocation() = default;
  virtual void ModelToGeographic(const CVector& point, double& longitude, double& latitude, double& height) const = 0;
};

// The display flags of the pane the model is exported as travel with the file: each kind reads
// from them whether it is drawn solid, as the view shows it.
class CKmlWriter {
 public:
  CKmlWriter(CArchive& file, const IKmlSiteLocation* site, DWORD viewOptions)
      : m_file(file), m_site(site), m_viewOptions(viewOptions) {}

  void Open(const char* name);
  void Close(const char* name);
  // <name>text</name>, the text (of the program's code page) escaped and in UTF-8.
  void TextElement(const char* name, std::string_view text);
  void Write(std::string_view bytes);
  const IKmlSiteLocation* Site() const { return m_site; }
  DWORD ViewOptions() const { return m_viewOptions; }

 private:
  CArchive& m_file;
  const IKmlSiteLocation* m_site;
  DWORD m_viewOptions;
};

// The styles the entities ask for before their placemarks are written: a colour index and its
// style bits (1 lines, 2 faces, 4 transparent) at the same place of the two arrays.
struct CKmlStyles {
  std::vector<int> keys;
  std::vector<int> flags;
};

// One coordinate line; 0, and nothing written, without a site location.
int WriteKMLCoordinate(CKmlWriter& file, const CVector& point);
// The points and the first again.
void WriteKMLLinearRing(CKmlWriter& file, std::span<const CVector> points);
void WriteKMLLinearRingQuad(CKmlWriter& file, const CVector& p0, const CVector& p1, const CVector& p2,
                            const CVector& p3);
void WriteKMLOuterBoundary(CKmlWriter& file, std::span<const CVector> points);
// A polygon relative to the ground bounded by the points.
void WriteKMLPolygonArray(CKmlWriter& file, std::span<const CVector> points);
void WriteKMLPolygon(CKmlWriter& file, const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3);
// The same with an inner boundary for each hole.
void WriteKMLPolygonWithHoles(CKmlWriter& file, std::span<const CVector> outer,
                              const std::vector<std::span<const CVector>>& holes);
