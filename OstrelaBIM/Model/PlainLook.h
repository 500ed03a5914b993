#pragma once
// CPlainLook: the colour and the lit state a plain solid's triangles draw in (CEntity::GetPlainLook,
// PushPlainAttributes); the draw batch keeps arrays for each.

struct CPlainLook {
  // The solids' flat faces, or smooth ones behind the linear elements' polygon offset.
  enum Shading : char { kFlatSolid, kSmoothOffset };
  Shading shading;
  short colour;
  bool operator<(const CPlainLook& other) const {
    return shading != other.shading ? shading < other.shading : colour < other.colour;
  }
};
