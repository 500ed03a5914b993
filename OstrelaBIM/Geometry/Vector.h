/*
 * Defines the value in which points, directions and, after some conversions, angles are passed
 * around. Arithmetic returns new vectors with w = 1, while Normalize, Transform and Rotate change
 * the vector itself. Comparison and length use x, y and z alone, with kEpsilon as the default
 * tolerance. w takes part in the products with a CMat4x4, where it scales the translation, so the
 * choice between Transform, TransformPoint and Rotate decides whether a vector moves or merely
 * turns.
 */
#pragma once
// CVector: the point and direction type of the 3D side, a value with a homogeneous weight w.
#include "OstrelaBIM/Geometry/InfoTree.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Array.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/SmallBlocks.h"

class CMat4x4;

class CVector : public CObject {
  // Pairs with IMPLEMENT_SERIAL in Vector.cpp; the class name and schema given there are part of
  // the file format.
  DECLARE_SERIAL(CVector)

 public:
  KV_SMALL_BLOCKS(CVector)
  constexpr CVector() = default;
  constexpr CVector(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
  constexpr CVector(const CVector& other) = default;
  constexpr CVector& operator=(const CVector& other) = default;

  static const CVector Origin;
  static const CVector AxisX;
  static const CVector AxisY;
  static const CVector AxisZ;

  // Drops the weight: the copy has w = 1 whatever this vector holds.
  CVector CopyAsPoint() const { return CVector(x, y, z); }
  CVector Negated() const { return CVector(-x, -y, -z); }

  CVector operator+(const CVector& o) const { return CVector(x + o.x, y + o.y, z + o.z); }
  // A difference has w = 1 like any other result, so Transform would add the translation to it;
  // directions go through Rotate.
  CVector operator-(const CVector& o) const { return CVector(x - o.x, y - o.y, z - o.z); }
  CVector operator*(double s) const { return CVector(s * x, s * y, s * z); }
  // There is no check of s: zero gives infinities or NaN.
  CVector operator/(double s) const { return CVector(x / s, y / s, z / s); }
  // Right-handed: AxisX cross AxisY is AxisZ. Swapping the operands flips the sign.
  CVector CrossProduct(const CVector& o) const {
    return CVector(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
  }
  // Row vector times matrix over all four components; no division by the new w.
  CVector operator*(const CMat4x4& m) const;
  double Dot(const CVector& o) const { return x * o.x + y * o.y + z * o.z; }
  double Length() const { return std::sqrt(x * x + y * y + z * z); }

  // Equality within a tolerance is not transitive: 0 equals 0.8e-8 and that equals 1.6e-8, but 0
  // does not equal 1.6e-8. It therefore cannot serve as a key for hashing or strict ordering. A
  // NaN component makes a vector unequal even to itself.
  bool operator==(const CVector& o) const { return IsEqual(o, kEpsilon); }
  bool operator!=(const CVector& o) const { return !(*this == o); }
  bool IsEqual(const CVector& o, double t) const {
    return IsWithin(x, o.x, t) && IsWithin(y, o.y, t) && IsWithin(z, o.z, t);
  }
  bool IsNull() const { return IsNearZero(x) && IsNearZero(y) && IsNearZero(z); }

  double Distance(const CVector& p) const { return (*this - p).Length(); }
  double DistanceToLine(const CVector& p1, const CVector& p2) const;
  double GetAngle(const CVector& other) const;
  double GetInclination() const;
  CVector GetNormal(const CVector& p2, const CVector& p3) const;

  // A vector no longer than kEpsilon is left unchanged, so callers cannot count on unit length.
  void Normalize();
  void ToSpherical();
  void FromSpherical();
  bool SetHeadingAndSlope(const CVector& target, double signReference, double headingOffset);
  void ClassifyComponents();

  // Normals and planes of point sets (3D geometry routines).
  void SetPlaneNormal(const CVector& p1, const CVector& p2, const CVector& p3);
  void SetPolygonNormal(const CArray<CVector*, CVector*>& points);
  int GetPlaneEquation(const CVector& p2, const CVector& p3, double out[4]) const;
  bool IsCollinear(const CVector& p1, const CVector& p2) const;
  bool IsStraightWithin(const CVector& p2, const CVector& p3, double angleTolerance) const;
  bool IsOnPositiveSide(const CVector& base, const CVector& normal) const;
  bool SetLinePlaneIntersection(const CVector& p1, const CVector& p2, const double plane[4]);
  bool SetLinesIntersection(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4, double t);
  bool IsInPolygon3D(const CVector* vertices, int count, CVector& out) const;
  bool IsInQuad3D(const CVector& p1, const CVector& p2, const CVector& p3, const CVector& p4, CVector& out) const;

  // Screen projection and picking through the current GL matrices.
  int ProjectToScreen(POINT& point) const;
  // out is written only when the result is 1, and it may be this same vector.
  int IsInScreenRect(CVector& out, const RECT& rect) const;
  // Takes its result from SetLinePlaneIntersection on the line of sight through the window point,
  // called on this vector.
  bool PickOnPlane(int windowX, int windowY, const double plane[4]);
  int DrawBitmap(int width, int height, float originX, float originY, const unsigned char* bitmap) const;
  // pixels holds cx * cy entries of four bytes, in the order blue, green, red, alpha; GL takes the
  // bottom row first.
  void DrawPixels(int cx, int cy, const void* pixels, int dx, int dy) const;

  CString Format() const;
  InfoTreeItem FormatLabeled(const CString& label, int image, IInfoTreeSink& tree, InfoTreeItem parent) const;

  void Serialize(CArchive& ar) override;
  // Not the length of the archive record: Serialize writes three doubles, 24 bytes.
  virtual int GetDataSize() const { return 32; }
  // this = this * M over all four components.
  virtual void Transform(const CMat4x4& m);
  // x, y, z times the upper 3x3 part; for directions.
  virtual void Rotate(const CMat4x4& m);
  // x, y, z of the point through M; w keeps its value.
  virtual void TransformPoint(const CMat4x4& m);
  // Leaves the vector alone and writes just the transformed x and y; there is no division by the
  // new w.
  virtual void Transform2D(const CMat4x4& m, double out[2]) const;

  // Not always coordinates: ToSpherical and SetHeadingAndSlope store lengths and angles here.
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  // Transform replaces it by the fourth component of the product; Rotate and TransformPoint keep
  // it.
  double w = 1.0;
};

using CVectorPtrArray = CArray<CVector*, CVector*>;
