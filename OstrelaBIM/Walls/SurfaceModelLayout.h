#pragma once
// The layout values of a wall's surface models: how a span of a panel divides into columns with
// edge strips, and the height of a row.
class CWall;

// The column width and the edge strip of a span of length L, from the wall's edge width and
// maximum width.
void SplitPanelWidth(const CWall& wall, double span, double& column, double& edge);
// The row module: the wall's row height repeated as often as fits in min(height, 0.6), at least once.
double GetSurfaceModelRowModule(const CWall& wall);
