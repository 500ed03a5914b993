#pragma once
// The library's cursor pictures: a tool's 600 + its number, the selection cursors 599-601 and
// 699-701, the object-snap kinds 901-909 and the pan tool's 70, 71 and 631.
#include "Platform/Ui/Messages.h"

// Every picture's hot spot, the centre of the cross the tools draw with.
inline constexpr int kPuntoActivoCursor = 15;

// The cursor of a resource id, loaded once; 0 or an id without a picture: the standard arrow.
HCURSOR CargaCursor(int recurso);
