#pragma once
// Downloads a file only when the server's copy is newer than the local one: the body goes to a new
// temporary file that carries the server's date, so that the next comparison is exact; the caller
// renames it over the local file. A failure leaves no temporary file.
#include <ctime>
#include <string>

#include "Platform/Core/String.h"
#include "Platform/Net/HttpClient.h"

namespace kv::net {

struct DownloadIfNewerRequest {
  HttpOptions options;
  std::string url;
  std::time_t localTime = 0;  // the local copy's modification time
  CString tempFolder;         // where the temporary file is made (the target's folder, for the rename)
  CString tempPrefix;
  ULONGLONG maxBytes = 0;     // a longer body fails; 0 = no limit
};

// On success out is the temporary file's path; on failure the reason ("La fecha de lo descargado es
// igual o posterior", "Error de carga en el proceso: %d", ...).
bool DownloadIfNewer(const DownloadIfNewerRequest& request, CString& out);

// The local copy's modification time, to compare with the server's; 1 January 1971, 00:00 local
// time, when there is no local copy.
std::time_t LocalCopyTime(const CString& path);

// A server setting ("host", "host:port" or a URL prefix with its scheme) as a URL prefix; a bare host
// takes the default scheme ("https://").
std::string ServerPrefix(const CString& server, const char* defaultScheme);

// "?d=" or "?dontcache=" and the time in seconds since 1970: a query that no cache has seen.
std::string NoCacheQuery(const char* name);

}  // namespace kv::net
