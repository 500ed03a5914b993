#pragma once
// CColorTable: 256 colour entries addressed by a small index, each with an RGB colour, a pen width
// and a pen number (another index, used when colours go through pens). The 3D model and the 2D
// drawing engine each keep one; both store it in their archives with the same record.
#include <array>
#include <functional>

#include "Platform/Core/Object.h"
#include "Platform/Core/Types.h"

class CWnd;

// The system's window colour while the toolkit does not run: a reset table's background then.
inline constexpr COLORREF kWindowColor = 0xFFFFFF;

class CColor : public CObject {
  DECLARE_SERIAL(CColor)
 public:
  CColor() = default;
  CColor(const CColor&) = default;
  CColor& operator=(const CColor&) = default;

  // RGB (4 bytes), pen width (8-byte double), pen number (2 bytes): 14 bytes, no header.
  void Serialize(CArchive& ar) override;

  virtual void SetRGB(COLORREF rgb) { m_rgb = rgb; }
  virtual void SetRGB(BYTE red, BYTE green, BYTE blue) { m_rgb = RGB(red, green, blue); }
  virtual void SetPenNumber(short number) { m_penNumber = number; }
  virtual short GetPenNumber() const { return m_penNumber; }
  virtual void SetPenWidth(double width) { m_penWidth = width; }
  virtual double GetPenWidth() const { return m_penWidth; }
  // Makes this the current OpenGL colour.
  virtual void Apply() const;
  virtual COLORREF GetRGB() const { return m_rgb; }

 private:
  COLORREF m_rgb = 0;
  double m_penWidth = 0.1;
  short m_penNumber = 0;
};

// What the colour chooser starts with and answers: an entry, or one of the two choices that are
// not entries.
struct ColorChoice {
  enum Mode { kEntry, kByLayer, kByBlock };
  Mode mode = kEntry;
  short index = 7;
  bool allowLayerAndBlock = true;
  bool allowEditing = true;

  // The start for a caller's index, byLayer and byBlock being its two values that are not entries
  // (256 and 0 in the 3D model, 256 and 257 in the 2D engine): those open in their mode on entry 1.
  static ColorChoice ForIndex(short index, short byLayer, short byBlock);
  // The index the choice answers in the same values.
  short Answer(short byLayer, short byBlock) const;
};

// The colour chooser dialog belongs to the user interface; it registers itself here. It edits the
// table it is given (through SetColor) and answers true on OK with the choice filled in.
using ColorChooser = std::function<bool(CWnd* parent, class CColorTable& table, ColorChoice& choice)>;
ColorChooser SetColorChooser(ColorChooser chooser);
// The registered chooser; false (a cancel) when none is.
bool RunColorChooser(CWnd* parent, CColorTable& table, ColorChoice& choice);

class CColorTable : public CObject {
  DECLARE_SERIAL(CColorTable)
 public:
  static constexpr int kCount = 256;
  static constexpr short kByLayer = 256;
  static constexpr short kByBlock = 0;

  CColorTable();
  CColorTable(const CColorTable& other) : CObject() { *this = other; }
  CColorTable& operator=(const CColorTable& other);

  // The 256 entries in index order, 3584 bytes; background and modified flag are not stored.
  void Serialize(CArchive& ar) override;

  // Accessors by index; the index must be 0 to 255.
  virtual void SetColor(short index, COLORREF rgb);
  virtual void SetPenWidth(short index, double width) { m_colors[Slot(index)].SetPenWidth(width); }
  virtual void SetPenNumber(short index, short number) { m_colors[Slot(index)].SetPenNumber(number); }
  virtual void ApplyColor(short index) const { m_colors[Slot(index)].Apply(); }
  virtual double GetPenWidth(short index) const { return m_colors[Slot(index)].GetPenWidth(); }
  // With throughPen the colour of the entry named by this entry's pen number.
  virtual COLORREF GetRGB(short index, bool throughPen = false) const;
  virtual short GetPenNumber(short index) const { return m_colors[Slot(index)].GetPenNumber(); }

  // -1 gives 256, black 7, white 255; else the first exact entry from 1, else the nearest (sum of
  // channel differences, lowest index on ties). Entry 0 is never answered.
  virtual short FindIndex(COLORREF rgb) const;

  virtual bool IsModified() const { return m_modified != 0; }
  virtual void SetModified(bool modified) { m_modified = modified ? 1 : 0; }
  virtual void SetBackground(COLORREF rgb) { m_background = rgb; }
  virtual COLORREF GetBackground() const { return m_background; }

  // Black on a light background (any channel 128 or more), else white.
  virtual void SetContrastColor(short index);
  // Pen numbers to their own index, background to the window colour, default palette, unmodified.
  virtual void Reset();
  virtual void LoadDefaultColors();
  virtual void LoadColorsForDarkBackground();
  virtual void LoadAlternativeColors();
  virtual void LoadGreys();
  virtual void LoadLightColors();
  virtual void LoadPastelColors();
  virtual void LoadInvertedColors();
  virtual void LoadUniformGrey();
  // With colour -1: copies source (when given), takes the background and contrasts entry 7;
  // otherwise entries 0 to 254 get the colour.
  virtual void SetAll(COLORREF background, COLORREF color, const CColorTable* source);
  // Index 256 is by layer and 0 by block. True on OK (for an entry: when the index is not negative).
  virtual bool ChooseColor(CWnd* parent, short& index, bool allowLayerAndBlock, bool allowEditing);

  // Colour table files (.tcl): the number 1, then the 256 entries. Reading fills a copy and takes
  // it only when the whole file was read; writing goes through a temporary file in the same folder.
  virtual int ImportFile(const char* path);
  virtual bool Import(CWnd* parent);
  virtual int ExportFile(const char* path) const;
  virtual bool Export(CWnd* parent) const;

 private:
  static int Slot(short index) { return index & 0xFF; }
  enum class Rounding { kNearestEven, kTruncate };
  void LoadHsvBlocks(Rounding rounding);
  void SetFixedEntries(const COLORREF (&fixed)[16]);
  void SetRGBKeepingFlag(int index, COLORREF rgb) { m_colors[index].SetRGB(rgb); }

  std::array<CColor, kCount> m_colors;
  COLORREF m_background = kWindowColor;
  int m_modified = 0;
};

// A drawing file's colour as the index a model or drawing holds: for a true colour (0xRRGGBB,
// negative for none) the table's nearest entry by FindIndex, else the index when it is 1 to 255,
// else by layer.
short IndexOfFileColour(const CColorTable& table, int index, int trueColour);

// "#AARRGGBB" (exactly 9 characters) as A·2^24 + B·2^16 + G·2^8 + R; false for any other length.
bool ParseColorText(const char* text, COLORREF& rgb);
// H, L and S bytes packed low to high; single-precision like the stored palettes expect.
DWORD RGBToHLS(COLORREF rgb);
COLORREF HLSToRGB(DWORD hls);
// Lightness and saturation moved by percents (toward 255 when positive, toward 0 when negative).
COLORREF AdjustColor(COLORREF rgb, int lightnessPercent, int saturationPercent);
// The HSV colour (hue in degrees, saturation and value 0 to 1) as channels 0 to 255, unrounded.
void HsvToChannels(double hue, double saturation, double value, double channels[3]);
