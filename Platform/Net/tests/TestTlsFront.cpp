/*
 * Makes a short-lived certificate in a temporary folder, then starts a python3 child that gets the
 * certificate, the key and the plain server's port. The child prints the port it listens on
 * through a pipe, and the constructor waits for that line, so Url is usable once the object
 * exists. The destructor ends the child before it removes the folder.
 */
#include "Platform/Net/tests/TestTlsFront.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kv::net {

TestTlsFront::TestTlsFront(int serverPort) {
  namespace fs = std::filesystem;
  // The process id keeps test programs running side by side apart; two fronts in one process would
  // share the folder.
  m_folder = (fs::temp_directory_path() / ("kv_tls_" + std::to_string(::getpid()))).string();
  fs::create_directories(m_folder);
  m_certificate = m_folder + "/cert.pem";
  const std::string key = m_folder + "/key.pem";
  const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout '" + key + "' -out '" + m_certificate +
                           "' >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) throw std::runtime_error("test TLS front: openssl cannot make a certificate");
  int output[2];
  if (::pipe(output) != 0) throw std::runtime_error("test TLS front: no pipe");
  m_process = ::fork();
  if (m_process == 0) {
    ::dup2(output[1], STDOUT_FILENO);
    ::close(output[0]);
    const std::string port = std::to_string(serverPort);
    ::execlp("python3", "python3", KV_TLS_FRONT_SCRIPT, m_certificate.c_str(), key.c_str(), port.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(output[1]);
  std::FILE* reader = ::fdopen(output[0], "r");
  // Blocks until the child prints its port. The parent has closed its own write end, so a child
  // that exits early gives end of file here and not an endless wait.
  if (!reader || std::fscanf(reader, "%d", &m_port) != 1 || m_port <= 0) {
    if (reader) std::fclose(reader);
    throw std::runtime_error("test TLS front: python3 did not start");
  }
  std::fclose(reader);
}

TestTlsFront::~TestTlsFront() {
  if (m_process > 0) {
    ::kill(m_process, SIGTERM);
    ::waitpid(m_process, nullptr, 0);
  }
  // With an error code remove_all reports a failure there instead of throwing out of the
  // destructor.
  std::error_code error;
  std::filesystem::remove_all(m_folder, error);
}

}  // namespace kv::net
