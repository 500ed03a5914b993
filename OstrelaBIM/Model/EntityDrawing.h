#pragma once
// What every entity's drawing shares, process-wide: the style of highlighted edges (read from
// "Settings\Edges" when a model document is made) and the exploded view's displacement. Single
// objects: drawing runs on the UI thread only.
#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaBIM/Model/PlainLook.h"
#include "Platform/Core/Types.h"

namespace kv {
class Profile;
}

struct CEdgeStyle {
  double width = 1.0;
  BYTE colour[3] = {0, 0, 0};
  bool lighting = false;
  bool antialiasing = true;
  bool blend = true;
  UINT blendFuncS = 770;  // GL_SRC_ALPHA
  UINT blendFuncD = 771;  // GL_ONE_MINUS_SRC_ALPHA
};
CEdgeStyle& EdgeStyle();
// Read from and written to "Settings\Edges"; the width is kept in hundredths. A width of 0 or less
// and a blend factor that is none of GL's fall back to the defaults.
void LoadEdgeStyle(const kv::Profile& profile);
void SaveEdgeStyle(const kv::Profile& profile);
void ClampEdgeStyle(CEdgeStyle& style);

// Draws the axes gizmo placed by a matrix; the view's shared lists set it (none: no axes).
class CMat4x4;
using LocalAxesDrawerFn = void (*)(const CMat4x4& axes);
LocalAxesDrawerFn& LocalAxesDrawer();

// A positive scale shifts every entity drawn from its list away from the model's centre.
void SetEntitiesDisplacement(double scale, const CVector& modelCentre);
double EntitiesDisplacementScale();
const CVector& EntitiesDisplacementCentre();

// Moves whenever an entity's display list is rebuilt or deleted, the hook every change of an
// entity's drawing goes through: drawings kept from it (the draw batch's arrays) are written again.
unsigned EntityDrawingGeneration();
// Moves it for a change that reaches no list of the entity's own: one drawn only from a batch's
// arrays, never through its list, has none to rebuild.
void MarkEntityDrawingChanged();

// The state a lit solid draws under: lighting, flat shading, the solids' polygon offset, its colour
// free to change. The colour is pushed inside the lighting so that it comes back first: with the
// colour material on, the material then tracks the colour restored, not the solid's.
void PushSolidAttributes();
void PopSolidAttributes();
// Faces pushed back behind the edges a linear element draws over them; the caller pops.
void PushLineFaceOffset();
// Lighting on, smooth or flat shading, the colour free to change; the caller pops.
void PushLitFaces(bool smooth);
// The state plain triangles of that shading draw under (CPlainLook): the solids' above,
// or smooth ones lit behind the line offset as a round tube's faces; PopSolidAttributes pops it.
void PushPlainAttributes(CPlainLook::Shading shading);

// Pushes the attributes it changes (the caller pops them) and sets the edge colour and width.
void PushHighlightAttributes(const BYTE colour[3], double width);
// Outlines in the edge style: always closed and without side edges; closed from the first
// argument; both flags given.
void DrawClosedOutlined(const CVector* points, const CVector* top, int count);
void DrawEntityOutlined(bool closed, const CVector* points, const CVector* top, int count);
void DrawOutlinedEx(const CVector* points, const CVector* top, int count, bool closed, bool sideEdges);

// Caps of an extrusion through the collecting tessellator, drawn in GL: with both rings q with the
// direction from p to q as normal and p with its opposite; with one ring its own normal. Returns 1.
int TessellateContours(const CVector* p, bool suppress, const CVector* q, int count);
// The same caps into whatever collecting target is bound (a drawing writer's sink among them).
int TessellateCapsIntoTarget(const CVector* p, const CVector* q, int count);
