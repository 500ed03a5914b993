#pragma once
// The two fonts every view shares, 255 display lists each for the characters 0 to 254 of the
// system's code page: bitmap glyphs for labels that face the screen, and outline glyphs (filled
// polygons one em high, each list moving on by its advance) for text placed in the model.
#include "Platform/Core/Types.h"

// What a glyph of the outline font measures, in ems.
struct GLYPHMETRICSFLOAT {
  float gmfBlackBoxX;
  float gmfBlackBoxY;
  struct {
    float x, y;
  } gmfptGlyphOrigin;  // the black box's top-left corner from the glyph's origin
  float gmfCellIncX;
  float gmfCellIncY;
};

inline constexpr int kFontGlyphCount = 255;

// "Arial" 12 pixels high as bitmaps, and its outlines, in the current context (the glyphs made
// once, their lists in each context); a software renderer draws text one glyph at a time
// (FontCallListsOk).
void CreateViewFonts();
void DeleteViewFonts();
UINT BitmapFontListBase();
UINT OutlineFontListBase();
// One glCallLists per string when set; else one glCallList per character.
bool& FontCallListsOk();
const GLYPHMETRICSFLOAT& GlyphMetrics(BYTE character);

struct CTextExtent {
  double width = 0;
  double height = 0;
};
// Width: the sum of the outline glyphs' advances; height: the tallest black box; times the scale.
CTextExtent GetGLTextExtent(const char* text, double scale);

// Draw a string with the list base the caller set (glListBase) or, per character, with the font's
// own base; in a pass that replays lists (ListReplay.h), from the glyphs the lists were made of.
// Character 255 has no glyph.
void DrawStringWithFontLists(const char* text);
void DrawStringWithOutlineFontLists(const char* text);
// The same with a font's base set for the call (a base that is no font's draws nothing in a pass
// that replays lists).
void DrawStringWithListBase(const char* text, UINT base);
void DrawBitmapString(const char* text);
void DrawOutlineString(const char* text);
