#include "OstrelaRec/Splash/SplashDownload.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "OstrelaRec/RecModule.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"
#include "Platform/Net/HttpClient.h"

namespace rec {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kStallTimeoutSeconds = 60;

// A file name as one path segment of a URL (UTF-8, reserved characters escaped).
std::string EscapeSegment(const CString& name) {
  const std::string utf8 = name.ToUtf8();
  std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, utf8.c_str(), int(utf8.size())),
                                                      curl_free);
  return escaped ? std::string(escaped.get()) : utf8;
}

std::string ServerPrefix(const CString& server) {
  const std::string text = server.ToUtf8();
  if (text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0) return text;
  return "http://" + text;
}

bool SetFileTime(const CString& path, std::time_t time) {
  const timespec times[2] = {{time, 0}, {time, 0}};
  return ::utimensat(AT_FDCWD, kv::NativePath(path).c_str(), times, 0) == 0;
}

std::time_t StartOf1971() {
  std::tm parts{};
  parts.tm_year = 71;
  parts.tm_mday = 1;
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

}  // namespace

CString SplashServer() {
  CString server;
  kv::Registry::ReadString(kv::Hive::LocalMachine, "SOFTWARE\\Ostrela\\OstrelaRec", "ServidorSplash", server);
  return server.Trim();
}

bool DownloadIfNewer(const CString& agent, const CString& fileName, const CString& server, const CString& folderPath,
                     std::time_t localTime, const CString& tempFolder, CString& out) {
  out.Empty();
  CString error;
  const std::string url = ServerPrefix(server) + folderPath.ToUtf8() + "/" + EscapeSegment(fileName) +
                          "?d=" + std::to_string(static_cast<long>(std::time(nullptr)));
  const CString temp = kv::CreateTempFile(tempFolder, "SP");
  if (temp.IsEmpty()) {
    out = "Error al guardar el fichero";
    return false;
  }
  std::FILE* file = std::fopen(kv::NativePath(temp).c_str(), "wb");
  bool written = file != nullptr;

  kv::net::HttpOptions options;
  options.agent = agent;
  options.connectTimeoutSeconds = kConnectTimeoutSeconds;
  options.stallTimeoutSeconds = kStallTimeoutSeconds;
  std::time_t serverTime = 0;
  const kv::net::HttpResult result = kv::net::HttpClient(options).Get(
      url,
      [&](const kv::net::HttpResponseHead& head) {
        if (head.status < 200 || head.status > 299) {
          error.Format("Error de carga en el proceso: %ld", head.status);
          return false;
        }
        if (!head.lastModified || *head.lastModified <= localTime) {
          error = "La fecha de lo descargado es igual o posterior";
          return false;
        }
        serverTime = *head.lastModified;
        return true;
      },
      [&](const BYTE* data, std::size_t size) {
        written = written && std::fwrite(data, 1, size, file) == size;
        return written;
      });
  if (file && std::fclose(file) != 0) written = false;

  bool ok = false;
  if (!result.connected) {
    if (error.IsEmpty()) error = "No se pudo establecer conexión con el servidor";
  } else if (error.IsEmpty()) {
    // Only a body read to its end (Content-Length matched when given) and fully written counts.
    if (!result.complete || !written)
      error = "Error al guardar el fichero";
    else
      ok = SetFileTime(temp, serverTime) && ::chmod(kv::NativePath(temp).c_str(), 0644) == 0;
    if (!ok && error.IsEmpty()) error = "Error al guardar el fichero";
  }
  if (ok) {
    out = temp;
    return true;
  }
  ::unlink(kv::NativePath(temp).c_str());
  out = error.IsEmpty() ? CString("Error indefinido") : error;
  return false;
}

int SplashDownload(const CString& programPath, const CString& name, const CString& server) {
  const CString folder = kv::PathFolder(programPath);
  if (programPath.IsEmpty() || folder.IsEmpty() || server.IsEmpty()) return 0;
  CString fileName = name;
  if (fileName.IsEmpty()) fileName.Format("%s.png", kv::PathFileTitle(programPath).GetString());
  const CString target = folder + fileName;

  std::time_t localTime = StartOf1971();
  struct stat status {};
  if (::stat(kv::NativePath(target).c_str(), &status) == 0) localTime = status.st_mtim.tv_sec;

  CString downloaded;
  if (!DownloadIfNewer(kv::PathFileTitle(programPath), fileName, server, kSplashFolderPath, localTime,
                       kv::PathFolder(target), downloaded))
    return 0;
  // rename replaces the old picture in one step, so a reader never finds it missing.
  if (std::rename(kv::NativePath(downloaded).c_str(), kv::NativePath(target).c_str()) != 0) {
    ::unlink(kv::NativePath(downloaded).c_str());
    return 0;
  }
  return 1;
}

std::thread StartSplashDownload(const CString& name) {
  return std::thread([name] { SplashDownload(ProgramFilePath(), name, SplashServer()); });
}

}  // namespace rec
