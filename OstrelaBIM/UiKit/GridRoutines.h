#pragma once
// Small routines of the property grids' lines and of the pages that hold the grids.
class CComVariant;
class CWnd;

// Repaints the window at once: all of it invalidated and erased, and painted before this returns.
void RedrawGrid(CWnd* window);
// Sends the window the plain user message (WM_USER) without parameters.
void SendUserMessage(CWnd* window);
// Makes the value empty (VT_EMPTY).
void ClearVariant(CComVariant& value);
