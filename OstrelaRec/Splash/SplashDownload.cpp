#include "OstrelaRec/Splash/SplashDownload.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "OstrelaRec/RecModule.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"
#include "Platform/Net/DownloadIfNewer.h"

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

}  // namespace

CString SplashServer() {
  CString server;
  kv::Registry::ReadString(kv::Hive::LocalMachine, "SOFTWARE\\Ostrela\\OstrelaRec", "ServidorSplash", server);
  return server.Trim();
}

bool DownloadIfNewer(const CString& agent, const CString& fileName, const CString& server, const CString& folderPath,
                     std::time_t localTime, const CString& tempFolder, CString& out) {
  kv::net::DownloadIfNewerRequest request;
  request.options.agent = agent;
  request.options.connectTimeoutSeconds = kConnectTimeoutSeconds;
  request.options.stallTimeoutSeconds = kStallTimeoutSeconds;
  request.url = kv::net::ServerPrefix(server, "http://") + folderPath.ToUtf8() + "/" + EscapeSegment(fileName) + kv::net::NoCacheQuery("d");
  request.localTime = localTime;
  request.tempFolder = tempFolder;
  request.tempPrefix = "SP";
  return kv::net::DownloadIfNewer(request, out);
}

int SplashDownload(const CString& programPath, const CString& name, const CString& server) {
  const CString folder = kv::PathFolder(programPath);
  if (programPath.IsEmpty() || folder.IsEmpty() || server.IsEmpty()) return 0;
  CString fileName = name;
  if (fileName.IsEmpty()) fileName.Format("%s.png", kv::PathFileTitle(programPath).GetString());
  const CString target = folder + fileName;

  const std::time_t localTime = kv::net::LocalCopyTime(target);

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
