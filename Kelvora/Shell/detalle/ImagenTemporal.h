#pragma once
// Scratch files of the pages' exports: the project's file of an extension in its working folder,
// and a picture beside an HTML file that the export removes whatever happens.
#include <string>

#include "Platform/Core/String.h"

// The open project's scratch file of the extension (DameArchivoTemporal).
CString ArchivoTemporalProyecto(const char* extension);

// A new file of the extension in the folder (with its trailing "/"), named uniquely with the
// "KvrF" prefix and removed when it goes, whatever happened to the export.
class CImagenTemporal {
 public:
  CImagenTemporal(const CString& carpeta, const char* extension);
  ~CImagenTemporal();
  CImagenTemporal(const CImagenTemporal&) = delete;
  CImagenTemporal& operator=(const CImagenTemporal&) = delete;
  bool Valida() const { return !m_ruta.empty(); }
  CString Ruta() const;

 private:
  std::string m_ruta;
};
