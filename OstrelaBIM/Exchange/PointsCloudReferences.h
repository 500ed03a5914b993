#pragma once
// Reading the references a cloud's records make to its points and triangles. A reference must
// name an object the archive read before; a record that brings a new object where a reference
// belongs is damaged (the object would have no owner), and so is a null point.
#include "Platform/Core/Archive.h"

class CPointsCloudPoint;
class CPointsCloudTriangle;

namespace points_cloud {
CPointsCloudPoint* ReadPointReference(CArchive& ar);
// Null allowed.
CPointsCloudTriangle* ReadTriangleReference(CArchive& ar);
}  // namespace points_cloud
