#pragma once
// HTTPS for the tests' server: a TLS front (python3's ssl) with a throwaway certificate made by
// openssl, passing every connection on to a TestHttpServer. Clients trust it through the
// certificate file (SSL_CERT_FILE).
#include <string>

namespace kv::net {

class TestTlsFront {
 public:
  explicit TestTlsFront(int serverPort);
  ~TestTlsFront();
  TestTlsFront(const TestTlsFront&) = delete;
  TestTlsFront& operator=(const TestTlsFront&) = delete;

  std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(m_port) + path; }
  const std::string& CertificateFile() const { return m_certificate; }

 private:
  std::string m_folder;
  std::string m_certificate;
  int m_port = 0;
  int m_process = -1;
};

}  // namespace kv::net
