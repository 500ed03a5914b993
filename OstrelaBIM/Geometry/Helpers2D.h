#pragma once
// Small 2D helpers on (x, y) pairs of doubles that the whole control shares.
#include <memory>

#include "Platform/Core/Geometry.h"

// True when a polygon of more than three points turns both ways: the sign of the cross product
// of consecutive edges, taken as positive or not, changes somewhere around it. A collinear vertex
// counts as not positive, so it makes an otherwise convex counter-clockwise polygon concave.
bool IsConcavePolygon(const double* points, int count);

// The size scaled to fit a square of the given side, keeping its aspect (parts truncated); a size
// without area gives 0 x 0.
CSize FitSizeKeepingAspect(const CSize& size, int side);
// Copies `sourceCount` (x, y) pairs into the destination: in place when it holds as many points,
// else into a new block (none for an empty or missing source); the count follows the source's.
void AssignPoint2DArray(std::unique_ptr<double[]>& destination, int& destinationCount, const double* source,
                        int sourceCount);
// The angle between two 2D vectors, 0 to pi; 0 when either has no length.
double AngleBetweenVectors2D(double ux, double uy, double vx, double vy);
