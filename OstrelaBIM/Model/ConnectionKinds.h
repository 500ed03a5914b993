#pragma once
// The kinds of connection that block connection points carry within a host chapter (supply,
// return, data ...): one fixed table for the process. A connection key keeps the kind's id in its
// bits 16 to 23.
#include <span>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CComboBoxEx;
class CImageList;
class CVector;

struct ConnectionKind {
  int id;
  short iconNumber;   // in the 32 x 32 icon strip drawn beside connection points
  short colourIndex;  // the connection sphere's colour when the kind is chosen
  short iconOffsetX;  // pixels from the point's window position to the icon's lower-left corner
  short iconOffsetY;
  const char* name;
  DWORD chapterMask;  // bit c - 1 when the kind is offered in chapter c (1 to 32)
};

// The rows in table order; a row's position is also its image in the combo strip.
std::span<const ConnectionKind> ConnectionKinds();

// The position of the row with the key's kind, or -1.
int FindConnectionKindIndex(const int& key);
// The name of the key's kind; empty for keys not above 0 and unknown kinds.
CString GetConnectionKindName(const int& key);
// Fills the combo with the kinds of a chapter (enabled, possibly empty) or disables it for chapter
// 0; the item of currentKindId is selected, else the first. An image list not yet filled is
// filled with the combo strip and given to the combo.
void FillConnectionKindCombo(const int& chapter, CComboBoxEx* combo, CImageList* images, const int& currentKindId);
// Draws the key's kind icon beside a model point of the current GL view, blended when asked.
void DrawConnectionKindIcon(const CVector& point, const int& key, const int& blend);
// Draws a connection marker centred on a model point: image 0 the first connection point, 1 the
// others, 2 a connector entity's point.
void DrawConnectionMarker(const CVector& point, int image);
