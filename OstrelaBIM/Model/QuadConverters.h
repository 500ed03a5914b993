#pragma once
// What the kinds that cut their surfaces into quadrilaterals do with each quadrilateral: callbacks
// of (context, entity, the four points, the colour), each answering 0.
#include <memory>
#include <vector>

class CEntity;
class CFace3D;
class CVector;

using QuadCallback = int (*)(void* context, CEntity* entity, const CVector* quad, const short* colour);

// The quadrilateral's shadow volume; the context is the light vector (a CVector).
int QuadShadowVolume(void* context, CEntity* entity, const CVector* quad, const short* colour);
// To the face sink of the solar analyses (an ISkyFaceSink) with the entity's face record.
int QuadToSink(void* context, CEntity* entity, const CVector* quad, const short* colour);
// A polygon of the KML file (a CKmlWriter).
int QuadToKML(void* context, CEntity* entity, const CVector* quad, const short* colour);
// A 3D face with the entity's attributes, no link and the colour, appended to the array (a
// std::vector<std::unique_ptr<CFace3D>>); nothing for a quadrilateral whose first three points
// give no normal.
int QuadToFace(void* context, CEntity* entity, const CVector* quad, const short* colour);
// Its four edges, each added to the line array (a CObArray) unless an equal one is there.
int QuadToEdges(void* context, CEntity* entity, const CVector* quad, const short* colour);
// The outline projected with the current GL matrices, drawn on the device context (a CDC) as a
// four-point polyline, not closed.
int QuadToDC(void* context, CEntity* entity, const CVector* quad, const short* colour);
