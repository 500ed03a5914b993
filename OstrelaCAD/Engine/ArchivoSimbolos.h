#pragma once
// Symbol libraries (.sbl): any list of symbols written as a library.
#include <memory>
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CSimbolo;

namespace cad {

// The symbols of a library's bytes (objects of other classes at the top are dropped); archive
// errors are thrown.
std::vector<std::unique_ptr<CSimbolo>> LeerSBL(const BYTE* datos, std::size_t tamano, const CString& nombre = {});
// Faults of a shipped library read with the host's categories, one text each: names given twice,
// categories beyond the list, point 0 away from the base point, extents other than the union of
// the entities', nested names the library does not define, symbols placing themselves. A library
// that cannot be read gives the one fault saying so.
std::vector<CString> ComprobarSBL(const BYTE* datos, std::size_t tamano, const std::vector<CString>& categorias);
// The library's bytes for the symbols, as they are held (the key is never written).
std::vector<BYTE> BytesSBL(const std::vector<const CSimbolo*>& simbolos);
// Writes them as they are held, through a temporary file renamed over the path; archive
// and file errors are thrown.
void EscribirSBL(const CString& ruta, const std::vector<const CSimbolo*>& simbolos);

}  // namespace cad
