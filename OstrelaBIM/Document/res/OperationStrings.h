#pragma once
// The texts of the model-wide operations (checks, clean-up, measurements, blocks made from the
// model, simplification, adaptation of walls): the current module's string table first (so a
// language library can translate them), else the document's Spanish table.
#include "Platform/Core/Module.h"
#include "Platform/Core/String.h"

// Empty when neither table has the id.
const char* OperationString(UINT id);
// The part after the first line feed (a command's short name); the whole text without one.
CString SecondLineOf(UINT id);
