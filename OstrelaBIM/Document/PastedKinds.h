#pragma once
// The entity kinds that a paste of plain text and of a picture makes: the model's texts and raster
// images unless others are set (tests set kinds of their own); without one such a paste makes
// nothing.
#include <functional>
#include <span>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CEntity;
class CVector;

struct PastedKinds {
  // A text at the point, 0.2 high with a width factor of 0.75; null when none can be made.
  std::function<CEntity*(const CString& text, const CVector& at)> text;
  // A raster image of a packed device-independent bitmap; null when none can be made.
  std::function<CEntity*(std::span<const BYTE> bitmap)> rasterImage;
};

// Returns the kinds registered before.
PastedKinds SetPastedKinds(PastedKinds kinds);
const PastedKinds& GetPastedKinds();
