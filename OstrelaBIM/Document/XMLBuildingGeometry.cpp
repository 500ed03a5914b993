/*
 * Turns nodes of the XML document into plain values for the database reader: attributes, colours,
 * angles, points and matrices. The attribute getters pass a variable already holding the default,
 * which stays when the attribute is missing, and the geometry readers build on that same habit.
 * Plane geometry goes through PlaneToWorld, so callers receive world coordinates whatever the
 * element's normal. List readers append to the caller's vector and leave clearing it to the
 * caller.
 */
#include "OstrelaBIM/Document/XMLBuildingGeometry.h"

#include <cmath>
#include <cstdlib>

#include "Platform/Core/HexDigit.h"

namespace building_xml {

namespace {

// Absolute, not relative to the normal's length: (0, 0, 5) counts as plan, (0, 0, -1) does not.
constexpr double kPlanTolerance = 1e-8;

// A zero normal or one along +z: plan coordinates.
bool IsPlanNormal(const CVector& n) {
  return std::fabs(n.x) <= kPlanTolerance && std::fabs(n.y) <= kPlanTolerance &&
         (std::fabs(n.z) <= kPlanTolerance || n.z > 0);
}

// Identity for a plan normal. Otherwise SetWorldToOCS gives the world-to-plane matrix, and its
// inverse brings plane points back. The origin stays at zero, so the callers put the elevation in
// as the point's z before multiplying.
CMat4x4 PlaneToWorld(const CVector& normal) {
  CMat4x4 m;
  if (IsPlanNormal(normal)) return m;
  m.SetWorldToOCS(CVector(0, 0, 0), normal);
  return m.GetInverse();
}

// x and y are in-out: a missing attribute leaves the caller's value, which is how coordinates
// carry over from point to point.
void ReadPlanePoint(DWORD node, double& x, double& y) {
  xmlGetFloatAttribute(node, "x", x);
  xmlGetFloatAttribute(node, "y", y);
}

void ReadWorldPoint(DWORD node, CVector& p) {
  xmlGetFloatAttribute(node, "x", p.x);
  xmlGetFloatAttribute(node, "y", p.y);
  xmlGetFloatAttribute(node, "z", p.z);
}

}  // namespace

CString NodeName(DWORD node) {
  CString name;
  xmlGetNodeName(node, name);
  return name;
}

DWORD FirstChild(DWORD node, const char* name) {
  for (DWORD child = xmlGetFirstChildNode(node); child != 0; child = xmlGetNextSiblingNode(child))
    if (NodeName(child) == name) return child;
  return 0;
}

// Looks at direct children alone and walks through all of them, since a later match replaces an
// earlier one.
DWORD LastChild(DWORD node, const char* name) {
  DWORD last = 0;
  ForEachChild(node, [&](DWORD child, const CString& childName) {
    if (childName == name) last = child;
  });
  return last;
}

// The by-value fallback doubles as the output variable, so no separate test for a missing
// attribute is needed.
int Int(DWORD node, const char* name, int fallback) {
  xmlGetIntAttribute(node, name, fallback);
  return fallback;
}

double Float(DWORD node, const char* name, double fallback) {
  xmlGetFloatAttribute(node, name, fallback);
  return fallback;
}

CString Text(DWORD node, const char* name) {
  CString text;
  xmlGetTextAttribute(node, name, text);
  return text;
}

bool Flag(DWORD node, const char* name) { return Text(node, name) == "On"; }

// "#80FF0000" gives alpha 128 and RGB(255, 0, 0). The outputs are written only after all eight
// digits have parsed, so a false answer leaves them as they were.
bool ParseColor(const CString& text, COLORREF& rgb, int& alpha) {
  if (text.GetLength() != 9 || text[0] != '#') return false;
  int bytes[4];
  for (int i = 0; i < 4; ++i) {
    const int high = kv::HexDigitValue(text[1 + 2 * i]), low = kv::HexDigitValue(text[2 + 2 * i]);
    if (high < 0 || low < 0) return false;
    bytes[i] = high * 16 + low;
  }
  alpha = bytes[0];
  rgb = RGB(bytes[1], bytes[2], bytes[3]);
  return true;
}

// "40;30;36" gives 40 + 0.5 + 0.01 = 40.51. Signs are not shared between parts: "-3;30;0" is -2.5,
// and -3.5 needs "-3;-30;0". An empty part counts as 0, so "1;2;" is accepted.
bool ParseDegrees(const CString& text, double& degrees) {
  double parts[3];
  int start = 0;
  for (int i = 0; i < 3; ++i) {
    const int end = text.Find(';', start);
    // The third part may end the text; the first two need their separator.
    if (end < 0 && (i < 2 || start > text.GetLength())) return false;
    parts[i] = std::atof((end < 0 ? text.Mid(start) : text.Mid(start, end - start)).GetString());
    start = end + 1;
  }
  degrees = parts[0] + parts[1] / 60 + parts[2] / 3600;
  return true;
}

// Earlier elements are not merged in: an attribute missing from the last one takes its default,
// even if a previous one had it.
DrawProperties ReadDrawProperties(DWORD node) {
  DrawProperties properties;
  if (const DWORD last = LastChild(node, "GeomDrawProperties")) {
    properties.present = true;
    properties.layerId = Int(last, "Layer", 0);
    properties.penColor = Int(last, "PenColor", 256);
  }
  return properties;
}

// The running point lives outside the loop: after (1, 2, 3), a point with just x="5" becomes (5,
// 2, 3).
void ReadPoints(DWORD node, std::vector<CVector>& points) {
  CVector running(0, 0, 0);
  ForEachChild(node, [&](DWORD child, const CString& name) {
    if (name != "GeomPoint3D") return;
    ReadWorldPoint(child, running);
    points.push_back(running);
  });
}

void ReadPolyline2D(DWORD node, std::vector<CVector>& points, bool& closed, CVector& normal, double& elevation) {
  normal = CVector(Float(node, "Nx"), Float(node, "Ny"), Float(node, "Nz"));
  elevation = Float(node, "Elevation");
  closed = Int(node, "Closed") != 0;
  const CMat4x4 toWorld = PlaneToWorld(normal);
  // Carried from point to point within this polyline, but starting again at 0 for the next one.
  double x = 0, y = 0;
  ForEachChild(node, [&](DWORD child, const CString& name) {
    if (name != "GeomPoint2D") return;
    ReadPlanePoint(child, x, y);
    points.push_back(CVector(x, y, elevation) * toWorld);
  });
}

// Without such a child the flag, normal and elevation keep the caller's values, so initialise them
// first. A vertex shared by two consecutive polylines appears twice.
void ReadJoinedPolylines(DWORD node, std::vector<CVector>& points, bool& closed, CVector& normal, double& elevation) {
  ForEachChild(node, [&](DWORD child, const CString& name) {
    if (name == "GeomPolyline2D") ReadPolyline2D(child, points, closed, normal, elevation);
  });
}

void ReadLine2D(DWORD node, CVector& start, CVector& end) {
  const CVector normal(Float(node, "Nx"), Float(node, "Ny"), Float(node, "Nz"));
  const double elevation = Float(node, "Elevation");
  const CMat4x4 toWorld = PlaneToWorld(normal);
  // Taken by position, whatever their names, unlike the points of a polyline.
  const DWORD first = xmlGetFirstChildNode(node), second = first ? xmlGetNextSiblingNode(first) : 0;
  double x = 0, y = 0;
  if (first) ReadPlanePoint(first, x, y);
  start = CVector(x, y, elevation) * toWorld;
  // Without this reset a coordinate missing from the second end would be inherited from the first.
  x = y = 0;
  if (second) ReadPlanePoint(second, x, y);
  end = CVector(x, y, elevation) * toWorld;
}

void ReadLine3D(DWORD node, CVector& start, CVector& end) {
  const DWORD first = xmlGetFirstChildNode(node), second = first ? xmlGetNextSiblingNode(first) : 0;
  start = end = CVector(0, 0, 0);
  if (first) ReadWorldPoint(first, start);
  if (second) ReadWorldPoint(second, end);
}

// The name is patched in place, row digit then column digit: "a23" fills m[2][3].
CMat4x4 ReadMatrix(DWORD node) {
  CMat4x4 m;
  char name[4] = "a00";
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      name[1] = char('0' + row);
      name[2] = char('0' + column);
      xmlGetFloatAttribute(node, name, m.m[row][column]);
    }
  return m;
}

}  // namespace building_xml
