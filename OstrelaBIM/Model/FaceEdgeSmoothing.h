#pragma once
// Hides the edges that 3D faces share where they meet at a small angle, and lets a crease be
// drawn once, by the later face of the pair.
#include "Platform/Core/Array.h"
#include "Platform/Core/Types.h"

class CEntitySet;
class CEntsGroup;

// Every face's edges are made visible first. Angle in radians; ends match within the tolerance on
// each axis. A non-zero updateDisplayLists rebuilds the display lists of the faces that share an
// edge. 0 for an empty array, else 1.
int SmoothFaceEdges(const int* updateDisplayLists, const CEntsGroup& faces, const double* angle,
                    const double* tolerance);
// Over the 3D faces of an array of entities.
int SmoothFaceEdges(const int* updateDisplayLists, const CObArray& entities, const double* angle,
                    const double* tolerance);
// Over the 3D and parametric faces of a set.
int SmoothFaceEdges(const int* updateDisplayLists, const CEntitySet& set, const double* angle,
                    const double* tolerance);
