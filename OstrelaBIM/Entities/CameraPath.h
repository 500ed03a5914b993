#pragma once
// CCameraPath: "Recorrido de cámara", a walk-through for the 3D view. A polyline of camera
// positions, each with the look-at target of the segment that starts there, walked at a speed
// while the camera turns from one segment's viewing direction to the next. Closed (entity flag
// 0x10000000) it loops back to its first point.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Model/CameraPathSource.h"
#include "OstrelaBIM/Model/Entity.h"

class CCameraPathPoint : public CObject {
  DECLARE_SERIAL(CCameraPathPoint)

 public:
  CCameraPathPoint() = default;
  CCameraPathPoint(const CVector& position, const CVector& target) : m_position(position), m_target(target) {}
  void Serialize(CArchive& ar) override;
  void Assign(const CCameraPathPoint& other);
  const CVector& GetPosition() const { return m_position; }
  const CVector& GetTarget() const { return m_target; }
  bool IsAtPosition(const CVector& p) const { return m_position.IsEqual(p, kEpsilon); }
  bool IsAtTarget(const CVector& p) const { return m_target.IsEqual(p, kEpsilon); }
  void SetPoint(const CVector& p) { m_position = p.CopyAsPoint(); }
  void SetTarget(const CVector& p) { m_target = p.CopyAsPoint(); }
  void Transform(const CMat4x4& m);

 private:
  CVector m_position;
  CVector m_target;
  double m_reserved = 0;
};

class CCameraPath : public CEntity, public ICameraPathSource {
  DECLARE_SERIAL(CCameraPath)

 public:
  static constexpr DWORD kClosed = 0x10000000;
  // Where the view plays paths: one tick every 10 ms advances speed × 0.01.
  static constexpr double kTickSeconds = 0.01;

  CCameraPath();
  // Each target three quarters of the way to the next position.
  CCameraPath(const std::vector<CVector>& positions, bool closed);
  ~CCameraPath() override;

  // What a camera on the path needs at a distance: the segment, the position and the two viewing
  // directions blended by the factor (in [0, 1]).
  struct Evaluation {
    int segment = -1;
    CVector position, first, second;
    double blend = 0;
  };

  void RemoveAllPoints();
  // From the observer first along the direction, then straight to one unit short of the point;
  // the speed is the length, so the flight takes one second.
  void SetFlyTo(const CVector& from, const CVector& to, const CVector& direction);
  void SetPointPosition(int index, const CVector& point);
  void SetPointTarget(int index, const CVector& point);
  void SetSpeed(double speed) { m_speed = speed; }
  double GetSpeed() const override { return m_speed; }
  double ComputeLength() const;
  // Its property sheet with the page of its speed: IDOK, or CDlgTabCameraPath::kApplyAndPlay when
  // the path is to be played as well, each with the speed taken; IDCANCEL with nothing changed.
  INT_PTR EditSpeed();
  bool EditProperties(int colourArgument) override;
  int GetPathPointCount() const { return int(m_points.size()); }
  const CCameraPathPoint& PathPoint(int index) const { return *m_points[size_t(index)]; }
  // Segment -1 past the end or below two points.
  Evaluation EvaluateAt(double distance) const;
  bool GetCameraAt(double distance, CVector& position, CQuaternion& orientation) const override;
  // The distance one tick of the view's timer walks.
  double GetTickStep() const { return m_speed * kTickSeconds; }
  bool CanRemoveVertex() const { return m_points.size() > 2; }
  int RemoveVertex(const CVector& point);
  bool CanInsertVertex() const { return m_points.size() > 1; }
  int InsertVertex(const CVector& point);

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  DWORD GetEntityType() const override { return 0x4000000; }
  int GetImageIndex() const override { return 121; }
  CString GetTypeName() const override { return "Recorrido de cámara"; }
  bool IsCameraPath() const override { return true; }
  bool IsExportable() const override { return false; }
  int GetPointCount() const override { return GetPathPointCount(); }
  bool GetPoint(int index, CVector& out) const override;
  double GetLength() const override { return ComputeLength(); }
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawWireframe(DWORD viewOptions) override;
  void DrawEdges(DWORD viewOptions) const override;
  void BuildDisplayList() override;
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  int Transform(const CMat4x4& m) override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  int MovePoint(const CVector& point, const CVector& target) override;
  int CollectReferencePoints(void* context) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;
  // Every position and every target projects into the window rectangle (an empty path: true).
  bool IsInsideRect(int argument, const RECT& rect) const override;
  // The path (round when closed), a line from each segment's middle to its target and the arrow
  // heads' edges, projected with the current GL matrices.
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;

 private:
  struct PathPoints {
    std::vector<CVector> positions, targets;
  };
  // Positions and targets under m (none: as they are).
  PathPoints GetPathPoints(const CMat4x4* m) const;
  bool IsLoop() const { return TestFlags(kClosed); }
  int SegmentCount() const;
  const CVector& Position(int i) const { return m_points[size_t(i) % m_points.size()]->GetPosition(); }
  CVector Midpoint(int segment) const;
  CVector ViewingDirection(int segment) const;
  void AssignPath(const CCameraPath& other);

  int m_reserved = 0;
  std::vector<std::unique_ptr<CCameraPathPoint>> m_points;
  double m_speed = 1.0;
};
