#pragma once
// The start of every record the program keeps in archives: OstrelaItem's versioned header, then
// the record's own 16-bit version.
#include "Platform/Core/Types.h"

class CArchive;

// Stores versionActual twice, or loads the version read; a header that is not one throws, so the
// archive is never read on out of step.
void SerializaCabeceraRegistro(CArchive& ar, SHORT versionActual, SHORT& version);
