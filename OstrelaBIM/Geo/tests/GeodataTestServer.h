#pragma once
// Tests that talk to geodata services point every service of the control at their own server.
#include <cstdlib>

#include "Platform/Core/Profile.h"
#include "Platform/Net/tests/TestHttpServer.h"

namespace kv::test {

inline void ServeGeodataFrom(const kv::net::TestHttpServer& server) {
  // A proxy of the machine must not stand between the client and the local server.
  setenv("no_proxy", "127.0.0.1", 1);
  const kv::Profile profile("Ostrela", "OstrelaBIM");
  for (const char* host : {"Cadastre", "NationalMaps", "PhotoLibrary", "OpenStreetMap", "Navarra", "Elevation"})
    profile.WriteProfileString("Settings\\Geodata", host, server.Url("").c_str());
}

}  // namespace kv::test
