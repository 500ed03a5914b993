#pragma once
// What the information trees of walls and openings share: their elevation, height, thickness and
// eccentricity lines.
#include "OstrelaBIM/Geometry/InfoTree.h"

// "Elevación", "Altura", "Espesor" and "Excentricidad" under the parent, each number with that
// many decimals.
void AddWallDimensionLines(IInfoTreeSink& tree, InfoTreeItem parent, double elevation, double height,
                           double thickness, double eccentricity, int decimals);
