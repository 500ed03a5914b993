#pragma once
// The engine's switches: global flags (GFlag), configuration options (ConfigOpt) and the per-user
// settings of the library's profile.
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/Types.h"

namespace cad {

// Global flags (GFlag). The reset of the engine leaves kGFlagHostDefault | kGFlagVertexPointer.
inline constexpr DWORD kGFlagImportOption1 = 0x1;            // handed to the DXF/DWG import
inline constexpr DWORD kGFlagHostDefault = 0x2;              // set by default, kept for the host
inline constexpr DWORD kGFlagReportImported = 0x10;          // report entities added by an import
inline constexpr DWORD kGFlagSilent = 0x20;                  // no notifications to the host
inline constexpr DWORD kGFlagCalculationChanged = 0x80;      // calculation data changed (the host clears it)
inline constexpr DWORD kGFlagVertexPointer = 0x100;          // the pointer tool is the vertex tool
inline constexpr DWORD kGFlagHover = 0x8000;                 // report the entity under the cursor
inline constexpr DWORD kGFlagAreaText = 0x10000;             // the area tool writes its running results
inline constexpr DWORD kGFlagMenuDrawingTools = 0x20000;     // selection menu offers the drawing tools
inline constexpr DWORD kGFlagMenuEditCommands = 0x40000;     // selection menu offers the edit commands
inline constexpr DWORD kGFlagConnectionPoints = 0x100000;    // draw the connection points of symbols
inline constexpr DWORD kGFlagGrid = 0x200000;                // show the drawing grid
inline constexpr DWORD kGFlagGridSnap = 0x400000;            // snap to the grid while a tool moves
inline constexpr DWORD kGFlagOrtho = 0x800000;               // orthogonal mode while a tool moves
inline constexpr DWORD kGFlagNodes = 0x1000000;              // show the network nodes
inline constexpr DWORD kGFlagNoProgress = 0x2000000;         // DXF/DWG exchange without progress dialog
inline constexpr DWORD kGFlagAllSymbols = 0x4000000;         // the drawing file keeps every symbol
inline constexpr DWORD kGFlagNoInvalidate = 0x8000000;       // invalidating changed areas does nothing
inline constexpr DWORD kGFlagImportOption2 = 0x20000000;     // handed to the DXF/DWG import
inline constexpr DWORD kGFlagImportOption3 = 0x40000000;     // handed to the DXF/DWG import, inverted

inline constexpr DWORD kGFlagAfterReset = kGFlagHostDefault | kGFlagVertexPointer;

// Configuration options (ConfigOpt).
inline constexpr DWORD kConfigFirstConnectionPointOnly = 0x1;
inline constexpr DWORD kConfigNoContextMenus = 0x2;
inline constexpr DWORD kConfigNoConnectionPoints = 0x4;
inline constexpr DWORD kConfigSecondGripStyle = 0x8;

// Registry values of section "Settings".
inline constexpr const char* kSectionSettings = "Settings";
inline constexpr const char* kValueBackgroundColor = "BackgroundColor";
inline constexpr const char* kValueMouseWheelMode = "MouseWheelMode";
inline constexpr const char* kValueSelectionCursor = "SelectionCursor";
inline constexpr const char* kValueDrawingAids = "AyuDibType";
inline constexpr const char* kValueAutoSnapKinds = "AutRefEntType";
inline constexpr const char* kValueAutoSnapDistance = "AutRefEntSnapDist";
inline constexpr const char* kValueAutoSnapCalcLayers = "AutRefEntOnlyInCalcLayers";
inline constexpr const char* kValueBarPlacement = "DPBarPos";
// The Ghostscript program that turns PDF pages into pictures (a fixed path, never searched for).
inline constexpr const char* kValueGhostscript = "Ghostscript";
inline constexpr const char* kDefaultGhostscript = "/usr/bin/gs";

// Drawing-aid bits ("AyuDibType"): alignment guides to earlier vertices while drawing polylines.
inline constexpr int kDrawingAidGuides = 0x1;

inline constexpr int kDefaultMouseWheelMode = 1;
inline constexpr int kDefaultSelectionCursor = 0;
inline constexpr int kDefaultDrawingAids = 0;
inline constexpr int kDefaultAutoSnapKinds = 0x10;
inline constexpr int kDefaultAutoSnapDistance = 10;
inline constexpr int kDefaultAutoSnapCalcLayers = 0;
// The system colour of window backgrounds.
inline constexpr COLORREF kDefaultBackgroundColor = 0xFFFFFF;

// The library's profile: registry key "Ostrela", application "OstrelaCAD".
const kv::Profile& CadProfile();

int ReadSetting(const char* value, int defaultValue);
void WriteSetting(const char* value, int number);

// The placement of the property bar, as the framework's WINDOWPLACEMENT holds it.
struct BarPlacement {
  UINT length = 0;
  UINT flags = 0;
  UINT showCmd = 0;
  POINT minPosition{0, 0};
  POINT maxPosition{0, 0};
  RECT normalPosition{0, 0, 0, 0};
};
inline constexpr UINT kBarPlacementLength = 44;

// "DPBarPos": accepted only when all ten numbers are there; the length then becomes 44.
bool CargaPosicionBarra(BarPlacement& placement);
void GuardaPosicionBarra(const BarPlacement& placement);
// The text form of "DPBarPos", and its reader (false unless all ten numbers parse).
CString FormatBarPlacement(const BarPlacement& placement);
bool ParseBarPlacement(const char* text, BarPlacement& placement);

}  // namespace cad
