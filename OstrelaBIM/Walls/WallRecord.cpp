// The wall's record after the entity's: version 2 written, versions 1 (no opening handles) and 2
// read. A load fills locals and takes them only once the whole record was read.
#include "OstrelaBIM/Walls/Wall.h"
#include "Platform/Core/Exception.h"

void CWall::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (!ar.IsStoring()) return ReadRecord(ar);
  const int count = GetBasePointCount();
  ar << kRecordVersion << m_surfaceModelFlags << count;
  if (count > 0) ar.Write(m_points.data(), UINT(m_points.size() * sizeof(double)));
  ar << m_elevation << m_height << m_thickness << m_eccentricity;
  m_openingHandles.Serialize(ar);
  m_normal.Serialize(ar);
}

void CWall::ReadRecord(CArchive& ar) {
  int version = 0, count = 0;
  DWORD flags = 0;
  ar >> version >> flags >> count;
  if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex);
  ar.CheckCount(ULONGLONG(count), 2 * sizeof(double));
  std::vector<double> points(2 * std::size_t(count));
  if (count > 0 && ar.Read(points.data(), UINT(points.size() * sizeof(double))) != points.size() * sizeof(double))
    AfxThrowArchiveException(CArchiveException::endOfFile);
  double elevation = 0, height = 0, thickness = 0, eccentricity = 0;
  ar >> elevation >> height >> thickness >> eccentricity;
  CDWordArray handles;
  if (version >= 2) handles.Serialize(ar);
  CVector normal;
  normal.Serialize(ar);

  // A closing point repeated at the end is dropped, as often as it repeats, so that the wall loads
  // again as it was stored; a closed wall needs three points.
  while (IsClosed() && points.size() > 4 && IsWithin(points[0], points[points.size() - 2], kEpsilon) &&
         IsWithin(points[1], points[points.size() - 1], kEpsilon))
    points.resize(points.size() - 2);
  if (points.size() <= 4 && IsClosed()) RemoveFlags(entity_flags::kClosed);
  m_surfaceModelFlags = flags;
  m_points = std::move(points);
  m_elevation = elevation;
  m_height = height;
  m_thickness = thickness;
  m_eccentricity = eccentricity;
  m_openingHandles.Copy(handles);
  m_openings.clear();
  m_normal = normal.CopyAsPoint();
  DeleteSurfaceModels();
  m_surfaceModelsStale = 1;
  m_currentSurfaceModel = -1;
  UpdateBoundingCube();
}
