#pragma once
// Faces between two rings of a linear element's solid, as the hidden-line projection takes them.
#include "OstrelaBIM/Geometry/Vector.h"

class IHiddenLineProjector;

// One quad per edge of the rings, facing out of the material. A circle's quads are one smooth
// surface: only their edges along the rings are drawn. Nothing without both rings.
void OutputRingSides(IHiddenLineProjector& projector, int handle, const CVector* start, const CVector* end, int n,
                     bool smooth, short colour, int flag);
// A closed prism: the flat sides and both rings as caps, the start facing back along the axis.
void OutputRingPrism(IHiddenLineProjector& projector, int handle, const CVector* start, const CVector* end, int n,
                     short colour, int flag);
