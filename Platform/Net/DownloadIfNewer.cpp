/*
 * Fetches a server's file into a temporary file and keeps it only if its Last-Modified is later
 * than the time the caller gives. DownloadIfNewer runs one HttpClient GET whose two callbacks
 * share its locals: the head check refuses the response or records the server's time, and the sink
 * writes the pieces. The date is set after the file is closed, so that no late write changes it.
 */
#include "Platform/Net/DownloadIfNewer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace kv::net {
namespace {

bool SetFileTime(const CString& path, std::time_t time) {
  const timespec times[2] = {{time, 0}, {time, 0}};
  return ::utimensat(AT_FDCWD, NativePath(path).c_str(), times, 0) == 0;
}

}  // namespace

std::time_t LocalCopyTime(const CString& path) {
  struct stat status {};
  if (::stat(NativePath(path).c_str(), &status) == 0) return status.st_mtim.tv_sec;
  // Reached whenever stat fails. tm_year counts from 1900, so 71 is 1971, and tm_isdst of -1
  // leaves daylight saving to mktime.
  std::tm parts{};
  parts.tm_year = 71;
  parts.tm_mday = 1;
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

std::string ServerPrefix(const CString& server, const char* defaultScheme) {
  const std::string text = server.ToUtf8();
  if (text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0) return text;
  return defaultScheme + text;
}

std::string NoCacheQuery(const char* name) {
  return std::string("?") + name + "=" + std::to_string(static_cast<long>(static_cast<unsigned int>(std::time(nullptr))));
}

bool DownloadIfNewer(const DownloadIfNewerRequest& request, CString& out) {
  out.Empty();
  CString error;
  const CString temp = CreateTempFile(request.tempFolder, request.tempPrefix);
  if (temp.IsEmpty()) {
    out = "Error al guardar el fichero";
    return false;
  }
  std::FILE* file = std::fopen(NativePath(temp).c_str(), "wb");
  bool written = file != nullptr;
  std::time_t serverTime = 0;
  ULONGLONG received = 0;
  const HttpResult result = HttpClient(request.options).Get(
      request.url,
      [&](const HttpResponseHead& head) {
        if (head.status < 200 || head.status > 299) {
          error.Format("Error de carga en el proceso: %ld", head.status);
          return false;
        }
        // A missing Last-Modified is refused like an old one, and equal times count as not newer.
        if (!head.lastModified || *head.lastModified <= request.localTime) {
          error = "La fecha de lo descargado es igual o posterior";
          return false;
        }
        if (request.maxBytes && head.contentLength && *head.contentLength > request.maxBytes) {
          error = "Error al guardar el fichero";
          return false;
        }
        serverTime = *head.lastModified;
        return true;
      },
      [&](const BYTE* data, std::size_t size) {
        received += size;
        // Once false, written stays false, so fwrite never gets a null file. With maxBytes 100 and
        // pieces of 60 and 50, received reaches 110 and the second piece is not written.
        written = written && (!request.maxBytes || received <= request.maxBytes) &&
                  std::fwrite(data, 1, size, file) == size;
        return written;
      });
  // fclose flushes what is still buffered, so a full disk may show only here.
  if (file && std::fclose(file) != 0) written = false;

  bool ok = false;
  if (!result.connected) {
    if (error.IsEmpty()) error = "No se pudo establecer conexión con el servidor";
  } else if (error.IsEmpty()) {
    // Only a body read to its end (Content-Length matched when given) and fully written counts.
    ok = result.complete && written && SetFileTime(temp, serverTime) &&
         ::chmod(NativePath(temp).c_str(), 0644) == 0;
    if (!ok) error = "Error al guardar el fichero";
  }
  if (ok) {
    out = temp;
    return true;
  }
  ::unlink(NativePath(temp).c_str());
  out = error.IsEmpty() ? CString("Error indefinido") : error;
  return false;
}

}  // namespace kv::net
