#pragma once
// The properties sheet of several selected entities: the values they share, each marked where they
// differ, and applying the sheet's answer to every one of them.
#include <array>
#include <vector>

#include "Platform/Core/Types.h"

class CColorTable;
class CEntity;
class CParamTableSet;
class CTextureTable;

struct CSelectionProperties {
  // An on/off option the entities differ in; the sheet leaves it so to change nothing.
  static constexpr int kMixed = 2;
  // The on/off options in the General page's order, and their entity flags.
  static constexpr std::array<DWORD, 7> kOptionFlags = {0x40000000, 0x800, 0x8, 0x4, 0x200, 0x80000, 0x8000};
  enum Option { kHighlightEdges, kAlwaysSolid, kAlwaysWireframe, kTransparentFaces, kCastsNoShadow, kNotInProjection, kLocalAxes };

  std::vector<CEntity*> entities;
  CColorTable* colours = nullptr;
  const CTextureTable* textures = nullptr;
  const CParamTableSet* paramTables = nullptr;
  short colour = 256;  // -1 when they differ
  int transparency = 0;
  bool transparencyMixed = false;
  std::array<int, 7> options{};  // 0, 1 or kMixed
  int texture = 0;               // -1 when they differ
  double textureFactor = 1;
  bool factorMixed = false;
  int mixWithColour = 0;  // 0, 1 or kMixed
  // The parametric entities among them and their table (-1 when they differ).
  int parametricCount = 0;
  int paramTable = 0;
};

// The shared values of the entities (at least one).
CSelectionProperties CollectSelectionProperties(const std::vector<CEntity*>& entities);
// Gives the entity every value that is not mixed; true when that changed it. An option left mixed
// changes nothing; the parameter table changes when another one of the set is chosen.
bool ApplySelectionProperties(const CSelectionProperties& answer, CEntity& entity);
