#pragma once
// Small 2D helpers on (x, y) pairs of doubles that the whole control shares.

// True when a polygon of more than three points turns both ways: the sign of the cross product
// of consecutive edges, taken as positive or not, changes somewhere around it. A collinear vertex
// counts as not positive, so it makes an otherwise convex counter-clockwise polygon concave.
bool IsConcavePolygon(const double* points, int count);
