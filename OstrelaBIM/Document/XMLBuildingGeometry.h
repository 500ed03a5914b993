#pragma once
// The values of an XML building database as its reader takes them: attributes with their
// defaults, colours, angles, and the plane and world geometry of its elements.
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/String.h"

namespace building_xml {

CString NodeName(DWORD node);
// f(child, name) for every child element in document order.
template <typename F>
void ForEachChild(DWORD node, F&& f) {
  for (DWORD child = xmlGetFirstChildNode(node); child != 0; child = xmlGetNextSiblingNode(child)) f(child, NodeName(child));
}
// The first or last child of that name; 0 for none.
DWORD FirstChild(DWORD node, const char* name);
DWORD LastChild(DWORD node, const char* name);

int Int(DWORD node, const char* name, int fallback = 0);
double Float(DWORD node, const char* name, double fallback = 0);
CString Text(DWORD node, const char* name);
// Only "On" sets a flag.
bool Flag(DWORD node, const char* name);

// "#AARRGGBB": the colour and its transparency byte; false for any other text.
bool ParseColor(const CString& text, COLORREF& rgb, int& alpha);
// "D;M;S" in degrees, each part a number with its own sign; false with fewer than three parts.
bool ParseDegrees(const CString& text, double& degrees);

struct DrawProperties {
  bool present = false;
  int layerId = 0;
  int penColor = 256;
};
// The last GeomDrawProperties of the element.
DrawProperties ReadDrawProperties(DWORD node);

// The GeomPoint3D children appended, a missing coordinate keeping the previous point's.
void ReadPoints(DWORD node, std::vector<CVector>& points);
// A plane polyline's points appended in world coordinates; its normal, elevation and closed flag.
void ReadPolyline2D(DWORD node, std::vector<CVector>& points, bool& closed, CVector& normal, double& elevation);
// The points of every GeomPolyline2D child joined, the last one's flag, normal and elevation.
void ReadJoinedPolylines(DWORD node, std::vector<CVector>& points, bool& closed, CVector& normal, double& elevation);
// The first two children as the ends of a plane segment, in world coordinates.
void ReadLine2D(DWORD node, CVector& start, CVector& end);
void ReadLine3D(DWORD node, CVector& start, CVector& end);
// "a00" to "a33" over the identity.
CMat4x4 ReadMatrix(DWORD node);

}  // namespace building_xml
