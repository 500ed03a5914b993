#pragma once
// The record of a picture inside an archive: an int32 byte count, then the bytes of a PNG file
// (32 bits per pixel) or a JPEG file (any other depth); -1 (or 0) for no picture.
#include <vector>

#include "Platform/Core/Types.h"

class BTCImageObject;
class CArchive;

// Loading checks the count against the bytes left and decodes from memory; bytes that do not
// decode leave the picture empty. `encoded`, when given, keeps the file bytes read or written,
// so an unchanged picture is stored again byte for byte (its owner empties it on a change).
void SerializeImageObject(BTCImageObject& image, CArchive& ar, std::vector<BYTE>* encoded = nullptr);
