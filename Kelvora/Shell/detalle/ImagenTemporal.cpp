/*
 * Makes uniquely named picture files that exist on disk from construction until their owner is
 * destroyed, and passes the project's file name, or an empty one without an application, on for
 * its scratch path.
 */
#include "Kelvora/Shell/detalle/ImagenTemporal.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstring>

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Platform/Core/Path.h"

CString ArchivoTemporalProyecto(const char* extension) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  return DameArchivoTemporal(aplicacion ? aplicacion->m_strArchivo : CString(), extension);
}

CImagenTemporal::CImagenTemporal(const CString& carpeta, const char* extension) {
  std::string plantilla = kv::NativePath(carpeta + "KvrFXXXXXX" + extension);
  // The suffix length tells mkstemps to replace only the X's before the extension; on failure
  // m_ruta stays empty, so the destructor removes nothing.
  const int descriptor = ::mkstemps(plantilla.data(), int(std::strlen(extension)));
  if (descriptor < 0) return;
  ::close(descriptor);
  m_ruta = plantilla;
}

CImagenTemporal::~CImagenTemporal() {
  if (!m_ruta.empty()) ::unlink(m_ruta.c_str());
}

CString CImagenTemporal::Ruta() const { return kv::FromNativePath(m_ruta); }
