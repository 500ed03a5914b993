#pragma once
// What the scene draws over the model in viewports of their own: the axes tripod, the corner frame
// icon, the information panel and the banner across the view.
#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"

// The third and second hue-lightness-saturation components of a colour shifted by the offsets.
COLORREF ShiftColourComponents(int third, int second, COLORREF colour);

// In 100 x 100 pixels at the lower-left corner, turned as the model.
void DrawAxesTripod();
// In 25 x 25 pixels at the top-left corner of the client rectangle.
void DrawCornerFrameIcon(const CRect& client);
// Two lines on a tab at the bottom edge: left for corner 0, centred for 6, else right.
void DrawInfoPanel(const char* first, const char* second, int corner, COLORREF colour);
// A band along the view's edges and the text at its top, in the isolation colour; aspect is the
// view's width / height.
void DrawBanner(double aspect, const char* text);
