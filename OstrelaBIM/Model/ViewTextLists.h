#pragma once
// IViewTextLists: the view's shared display lists the model draws node labels with (the bitmap and
// the outline font, the node disc and the symbols' point size). The view creates the lists and
// registers them here; without them node labels are not drawn.
#include "Platform/Core/String.h"

class IViewTextLists {
 public:
  virtual ~IViewTextLists() = default;

  // Draws the text with the bitmap font at the current raster position.
  virtual void DrawBitmapString(const CString& text) = 0;
  // Draws the text with the outline font at the origin of the current model-view matrix.
  virtual void DrawOutlineString(const CString& text) = 0;
  // The advance and the black-box height of a character of the outline font.
  virtual void GetOutlineGlyph(unsigned char c, float& cellIncX, float& blackBoxY) const = 0;
  // Calls the view list of the filled node disc.
  virtual void CallNodeDisc() = 0;
  // The size factor of the node symbols.
  virtual double GetPointSize() const = 0;
};

// Registers the view's lists (null when they are deleted); returns the earlier ones.
IViewTextLists* SetViewTextLists(IViewTextLists* lists);
IViewTextLists* GetViewTextLists();
