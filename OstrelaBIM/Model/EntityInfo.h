#pragma once
// The information tree's lines of a planar contour, which the kinds with one add under their own.
#include "OstrelaBIM/Geometry/InfoTree.h"

class CVector;

// "Geometría" with the normal, the distance to the origin and both contours. Returns its item.
InfoTreeItem AddPolygonInfo(const CVector& normal, IInfoTreeSink& tree, InfoTreeItem parent, double distance,
                            const double* points, int count);
// "Contorno 2D" with the vertices (x, y pairs), the signed area (positive clockwise), convexity and
// sense from three points, the length from two. Returns its item.
InfoTreeItem AddPolygonVerticesInfo(int count, const double* points, bool closed, IInfoTreeSink& tree,
                                    InfoTreeItem parent);
// "Contorno 3D": the vertices at the distance taken back from the plane to model space.
InfoTreeItem Add3DContourInfo(int count, const double* points, const CVector& normal, IInfoTreeSink& tree,
                              InfoTreeItem parent, double distance);
