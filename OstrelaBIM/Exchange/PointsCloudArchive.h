#pragma once
// The record version of the point cloud being stored or loaded, kept per archive: a point or a
// contour level reads it to choose its layout, and two archives read at once keep their own.
#include "Platform/Core/Archive.h"

namespace points_cloud {

// The layout every store writes.
inline constexpr int kRecordVersion = 5;
// From this version on a point holds its value and flags and a level its segments.
inline constexpr int kValuedPointsVersion = 3;

// The version of the cloud being serialised through the archive; kRecordVersion outside a cloud.
int RecordVersion(const CArchive& ar);

// Puts a record version in effect for the archive until the scope ends, on every path out.
class RecordVersionScope {
 public:
  RecordVersionScope(const CArchive& ar, int version);
  ~RecordVersionScope();
  RecordVersionScope(const RecordVersionScope&) = delete;
  RecordVersionScope& operator=(const RecordVersionScope&) = delete;

 private:
  const CArchive& m_archive;
  int m_previous;
  bool m_hadPrevious;
};

}  // namespace points_cloud
