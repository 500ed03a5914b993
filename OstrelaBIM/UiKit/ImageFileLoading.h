#pragma once
// Reading picture files for images of both drawings and models: a PDF's first page rendered at
// 300 dpi by Ghostscript (without it the user is told and nothing is read), Windows metafiles and
// enhanced ones drawn through SVG by their converters, any other file by the imaging kit's
// decoders, icons by the kit's own icon decoder.
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class BTCImageObject;

// Reads the picture of a file into the image object; `ghostscript` is the program that renders
// PDF pages (a setting of the caller). False, the object unchanged, when nothing was read.
// `encoded` receives the bytes the pixels were decoded from when they are a PNG or JPEG file, and
// is emptied otherwise.
bool LoadImageFromFile(BTCImageObject& image, const CString& path, const CString& ghostscript,
                       std::vector<BYTE>* encoded = nullptr);
// Reads the picture in a block of bytes (icons included).
bool LoadImageFromMemory(BTCImageObject& image, const void* bytes, std::size_t size);

// Whether bytes are a PNG or JPEG file, the two encodings a drawing keeps as they are.
bool IsStorableEncoding(const std::vector<BYTE>& bytes);
