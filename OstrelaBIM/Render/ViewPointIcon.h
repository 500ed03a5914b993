#pragma once
// The view-point icon: a small house over a compass rose in the view's upper-right corner,
// turned with the camera; its parts are hovered through a pick render in flat colours.

// The hover word: the bits of the part under the cursor, 0 when none.
int& ViewPointIconHover();
// The icon's side in pixels for a view width: a ninth of it, at least 96.
int ViewPointIconSide(int viewWidth);
// Fills the icon's vertex array for a size.
void SetViewPointIconSize(float size);
// Draws the icon in the view's upper-right corner, turned with the view and the site's north;
// the hovered part stands out.
void DrawViewPointIcon(double northDegrees, int viewWidth, int viewHeight);
// Renders the parts in their pick colours and reads the one under the cursor (window pixels,
// y downwards); updates the hover word and answers whether it changed.
bool PickViewPointIcon(double northDegrees, int viewWidth, int viewHeight, int cursorX, int cursorY);
// The predefined view that a click on the hovered part selects.
int PredefinedViewOfHover(int hover, bool shift);
