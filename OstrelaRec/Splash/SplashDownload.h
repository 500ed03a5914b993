#pragma once
// Refreshes a program's splash picture from the maker's web server, on a worker thread, only when
// the server's copy is newer than the local file. The download goes to a temporary file in the
// program's folder and replaces the picture only when it arrived whole.
#include <ctime>
#include <thread>

#include "Platform/Core/String.h"

namespace rec {

inline constexpr const char* kSplashFolderPath = "/content/files/Splashes/";

// The maker's web server ("host", "host:port" or a URL prefix "http://host"): the machine-wide
// setting "ServidorSplash" of "SOFTWARE\Ostrela\OstrelaRec"; empty when not configured.
CString SplashServer();

// Downloads folderPath/fileName from the server into a new temporary file of tempFolder when the
// server's Last-Modified is later than localTime. On success out is the temporary file's path
// (carrying the server's date); on failure out is the reason and no temporary file remains.
bool DownloadIfNewer(const CString& agent, const CString& fileName, const CString& server, const CString& folderPath,
                     std::time_t localTime, const CString& tempFolder, CString& out);

// One download attempt for the program programPath: the picture is name (or the program's name
// with ".png") in the program's folder. 1 when a newer picture replaced the local one.
int SplashDownload(const CString& programPath, const CString& name, const CString& server);

// The worker thread of uiDownLoadSplash, for the running program and the configured server.
std::thread StartSplashDownload(const CString& name);

}  // namespace rec
