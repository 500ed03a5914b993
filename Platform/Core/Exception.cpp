/*
 * Gives the exceptions their Spanish messages, turns system error numbers into file causes, and
 * holds the functions that throw. A file or archive exception carries a cause and perhaps a file
 * name, and its message is put together from these only when asked for. Causes double as indexes
 * into the text tables.
 */
#include "Platform/Core/Exception.h"

#include <cerrno>

CString CException::GetErrorMessage() const { return "No hay ningún mensaje de error disponible."; }
CString CMemoryException::GetErrorMessage() const { return "Memoria insuficiente."; }
CString CNotSupportedException::GetErrorMessage() const { return "Se intentó realizar una operación no admitida."; }

// Takes the error number as an argument instead of reading errno, which a later call may have
// changed by then. Several numbers share one cause, so the mapping cannot be reversed.
CFileException::Cause CFileException::OsErrorToCause(int osError) {
  switch (osError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case ESPIPE:
    case EINVAL: return badSeek;
    case EIO: return hardIO;
    case ETXTBSY:
    case EBUSY: return sharingViolation;
    case ENOSPC:
    case EDQUOT: return diskFull;
    // Numbers not listed still give a cause with a text of its own.
    default: return genericException;
  }
}

CString CFileException::GetErrorMessage() const {
  // The cause is used as the index with no range check: the texts must keep the order of the
  // causes, and a new cause needs its text at the same place.
  static const char* const kTexts[] = {
      "No hay error.", "Error de fichero.", "No se encuentra el fichero", "Ruta no válida",
      "Demasiados ficheros abiertos", "Acceso denegado", "Fichero no válido",
      "No se puede borrar la carpeta actual", "La carpeta está llena", "Error de posicionamiento",
      "Error de entrada y salida", "Violación de uso compartido", "Violación de bloqueo",
      "Disco lleno", "Fin de fichero inesperado"};
  CString text(kTexts[m_cause]);
  // With a name, diskFull reads "Disco lleno: " and then the name.
  if (!m_strFileName.IsEmpty()) text += CString(": ") + m_strFileName;
  return text;
}

CString CArchiveException::GetErrorMessage() const {
  // Indexed by cause in the same way as the file texts, but with this class's own causes.
  static const char* const kTexts[] = {
      "No hay error.", "Error de archivo.", "Se intentó escribir en un archivo abierto para lectura.",
      "Fin de archivo inesperado.", "Se intentó leer de un archivo abierto para escritura.",
      "Formato de archivo no válido.", "Objeto inesperado en el archivo.",
      "Versión de objeto no válida en el archivo.", "Búfer de archivo lleno."};
  CString text(kTexts[m_cause]);
  if (!m_strFileName.IsEmpty()) text += CString(" ") + m_strFileName;
  return text;
}

// This and the functions below throw objects, not pointers, so a handler for a pointer type does
// not catch them.
void AfxThrowFileException(CFileException::Cause cause, int osError, const CString& fileName) {
  throw CFileException(cause, osError, fileName);
}

void AfxThrowArchiveException(CArchiveException::Cause cause, const CString& fileName) {
  throw CArchiveException(cause, fileName);
}

void AfxThrowMemoryException() { throw CMemoryException(); }
void AfxThrowNotSupportedException() { throw CNotSupportedException(); }
void AfxThrowUserException() { throw CUserException(); }
