/*
 * Gives each entity kind a single bit of its own, so that a set of kinds is an OR of these
 * constants and membership is one AND.
 */
#pragma once
// The bits of an entity's 32-bit kind mask (CEntity::GetEntityType), one per class.
#include "Platform/Core/Types.h"

namespace entity_kinds {
inline constexpr DWORD kOther = 0x1;
inline constexpr DWORD kPoint = 0x2;
inline constexpr DWORD kNode = 0x4;
inline constexpr DWORD kBar = 0x8;
inline constexpr DWORD kPolyline = 0x10;
inline constexpr DWORD kCircle = 0x20;
inline constexpr DWORD kArc = 0x40;
inline constexpr DWORD kPointLoad = 0x80;
inline constexpr DWORD kSurface = 0x100;
inline constexpr DWORD kPrism = 0x200;
inline constexpr DWORD kFace3D = 0x400;
inline constexpr DWORD kBlockRef = 0x800;
inline constexpr DWORD kParamPrism = 0x1000;
inline constexpr DWORD kParamCircle = 0x2000;
inline constexpr DWORD kSurfaceLoad = 0x4000;
inline constexpr DWORD kPointsCloud = 0x8000;
inline constexpr DWORD kSphere = 0x10000;
inline constexpr DWORD kParamSphere = 0x20000;
inline constexpr DWORD kPyramid = 0x40000;
// The values are not contiguous: 0x80000, 0x200000, 0x20000000 and 0x40000000 have no constant
// here. A mask of walls and doors is 0x100000 | 0x400000 = 0x500000.
inline constexpr DWORD kWall = 0x100000;
inline constexpr DWORD kDoor = 0x400000;
inline constexpr DWORD kWindow = 0x800000;
inline constexpr DWORD kText = 0x1000000;
inline constexpr DWORD kPolygonMesh = 0x2000000;
inline constexpr DWORD kCameraPath = 0x4000000;
inline constexpr DWORD kParamFace3D = 0x8000000;
inline constexpr DWORD kDropPanel = 0x10000000;
// This is the top bit, so a mask kept in a signed 32-bit integer turns negative; test it with &
// and not with > 0.
inline constexpr DWORD kTorus = 0x80000000;
}  // namespace entity_kinds
