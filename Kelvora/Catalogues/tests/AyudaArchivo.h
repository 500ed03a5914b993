#pragma once
// Records written to and read from archives in memory, and the bytes an archive writes.
#include <cstring>
#include <vector>

#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"

// Little-endian bytes as an archive writes them.
struct Bytes {
  std::vector<BYTE> datos;
  template <typename T>
  Bytes& operator<<(T valor) {
    const auto* p = reinterpret_cast<const BYTE*>(&valor);
    datos.insert(datos.end(), p, p + sizeof valor);
    return *this;
  }
  Bytes& Texto(const char* texto) {  // short texts: one length byte
    datos.push_back(BYTE(std::strlen(texto)));
    datos.insert(datos.end(), texto, texto + std::strlen(texto));
    return *this;
  }
  // OstrelaItem's versioned header, then the record's own version.
  Bytes& Cabecera(SHORT version) { return *this << WORD(0x4F56) << version << version; }
  // An object of a class not written before: the new-class tag, schema 0 and the class name.
  Bytes& ClaseNueva(const char* nombre) {
    *this << WORD(0xFFFF) << WORD(0) << WORD(std::strlen(nombre));
    datos.insert(datos.end(), nombre, nombre + std::strlen(nombre));
    return *this;
  }
};

inline std::vector<BYTE> Guarda(CObject& item) {
  CMemFile archivo;
  {
    CArchive ar(&archivo, CArchive::store);
    item.Serialize(ar);
    ar.Close();
  }
  return archivo.Detach();
}

template <typename Item>
void LeeEn(const std::vector<BYTE>& bytes, Item& item) {
  CMemFile archivo(bytes.data(), UINT(bytes.size()));
  CArchive ar(&archivo, CArchive::load);
  item.Serialize(ar);
}

template <typename Item>
Item Lee(const std::vector<BYTE>& bytes) {
  Item item;
  LeeEn(bytes, item);
  return item;
}
