#pragma once
// CRoomDistribution: the electrical service points of one room (ceiling and wall lighting points,
// switches, outlets, connection boxes), laid out in plan over the room's outline and the doors and
// windows on its walls. The document builds it from the room's prism and keeps it; every query
// advances the cursors of the walls it uses, so repeated queries give new positions.
#include <cstddef>
#include <memory>
#include <vector>

class CEntity;
class CPrism;
class IModelDocument;

struct CRoomDistributionItem {
  double x = 0, y = 0;
  int flags = 0;  // 0 corner or far end of an opening, 1 near end of a door, 2 of a window
};

class CRoomDistributionSegment {
 public:
  static constexpr int kDoor = 0x1, kWindow = 0x2, kReserved = 0x4, kFromEnd = 0x8;

  CRoomDistributionSegment(double startX, double startY, double endX, double endY, int flags);
  virtual ~CRoomDistributionSegment() = default;

  bool IsDoor() const { return (flags & kDoor) != 0; }
  bool IsWindow() const { return (flags & kWindow) != 0; }
  bool IsOpening() const { return (flags & (kDoor | kWindow)) != 0; }
  bool RunsAlong(const CRoomDistributionSegment& other) const;

  int index = 0;
  double startX, startY, endX, endY;
  CRoomDistributionSegment* pair = nullptr;
  CRoomDistributionSegment* previous = nullptr;
  CRoomDistributionSegment* next = nullptr;
  int flags;
  double length, directionX, directionY, midX, midY;
  double angle;  // degrees
  double switchCursor = 0.2;
  double outletCursor = 0.05;
  double beforeMidCursor = 0.05;
  double afterMidCursor = 0.05;
};

class CRoomDistribution {
 public:
  using Segment = std::shared_ptr<CRoomDistributionSegment>;

  // Record layouts in the host's arrays of doubles.
  static constexpr int kLightingRecord = 18, kOutletRecord = 8;
  static constexpr unsigned kCeilingPoint = 0x1, kSwitchOnSameWall = 0x100000, kSwitchBeforeMid = 0x200000,
                            kSwitchAfterMid = 0x400000, kOutletAboutMid = 0x800000;
  // Room types with wall lighting points; the first also keeps outlets off its first wall.
  static constexpr int kRoomWithReservedWall = 5, kRoomWithWallLights = 6;
  static constexpr int kOutletsAboutMid = 2;
  // Where a point (x, y) and its wall angle go in a record.
  struct RecordSlot {
    int x, angle;
  };

  // The outline from the prism's base, each opening within precision of a wall set into it; the
  // number of segments.
  int BuildRoomDistribution(CPrism& room, int roomType, const std::vector<CEntity*>& openings, double precision);
  void ClearRoomDistribution();

  // Fill count records of the caller's array of capacity doubles (records past it are left out);
  // answer 1.
  int FindLightingPoints(int count, double* records, std::size_t capacity);
  int FindOutletPoints(int count, double* records, std::size_t capacity, int outletType);
  // The next point of a connection box on the first wall of list B, as beside a door without
  // pair; false without segments.
  bool FindConnectionBoxPoint(double& x, double& y, double& angle);
  // The next switch position beside a segment (beside its door-side wall when it has one).
  void NextDoorSidePoint(CRoomDistributionSegment& segment, double& x, double& y, double& angle) const;

  IModelDocument* GetDocument() const { return m_document; }
  double GetCentreX() const { return m_centreX; }
  double GetCentreY() const { return m_centreY; }
  double GetArea() const { return m_area; }
  int GetRoomType() const { return m_roomType; }
  const std::vector<std::shared_ptr<CRoomDistributionItem>>& GetItems() const { return m_items; }
  const std::vector<Segment>& GetSegments() const { return m_segments; }
  const std::vector<Segment>& GetWallsByLength() const { return m_wallsByLength; }
  const std::vector<Segment>& GetWallsByDoorWidth() const { return m_wallsByDoorWidth; }

 private:
  void AddItem(double x, double y, int flags);
  void AddOpeningsOfEdge(double ax, double ay, double bx, double by, const std::vector<CEntity*>& openings,
                         double precision, std::vector<int>& placed);
  void ComputeCentre();
  void BuildSegments();
  void ChooseDoorSide(CRoomDistributionSegment& door);

  // Points about the mid point of the first wall of list A; false without walls.
  bool PlaceAboutMid(double* record, RecordSlot slot, unsigned flag, bool beforeMid);
  bool LightLinePoints(int count, std::vector<double>& points) const;
  void WallLight(double* record, bool beforeMid);
  void CentreLight(double* record);
  void LineLight(double* record, const double* point);
  void PlaceOutletOnWall(double* record, std::size_t& from);
  void PlaceDoorSidePoint(double* record, RecordSlot slot, std::size_t wall);

  IModelDocument* m_document = nullptr;  // the room's
  double m_centreX = 0, m_centreY = 0;
  int m_roomType = 0;
  double m_area = 0;
  std::vector<std::shared_ptr<CRoomDistributionItem>> m_items;
  std::vector<Segment> m_segments;
  std::vector<Segment> m_wallsByLength;     // list A
  std::vector<Segment> m_wallsByDoorWidth;  // list B
};
