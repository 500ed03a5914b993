#pragma once
// A small HTTP server for tests on 127.0.0.1 (a free port): every request gets the response the
// test set for its path, else the one for any path, and the requests are recorded. One connection at a time, closed after each answer.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kv::net {

struct TestResponse {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  long long declaredLength = -1;  // Content-Length sent; -1 = the body's length
  bool omitLength = false;        // send no Content-Length (the body ends when the server closes)
  int delayMilliseconds = 0;      // waits before answering
};

class TestHttpServer {
 public:
  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  int Port() const { return m_port; }
  std::string HostAndPort() const { return "127.0.0.1:" + std::to_string(m_port); }
  std::string Url(const std::string& path) const { return "http://" + HostAndPort() + path; }

  void Respond(TestResponse response);
  // The response to requests for path ("/a/b", the query not counted).
  void RespondTo(const std::string& path, TestResponse response);
  // Request lines and headers as received ("GET /x HTTP/1.1\r\nHost: ...").
  std::vector<std::string> Requests() const;
  // The bodies of the requests, in the same order (empty for a GET).
  std::vector<std::string> Bodies() const;

  // An HTTP date ("Tue, 15 Nov 1994 08:12:31 GMT") of seconds since 1970.
  static std::string HttpDate(long long seconds);

 private:
  void Serve();

  int m_socket = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  mutable std::mutex m_lock;
  TestResponse m_response;
  std::map<std::string, TestResponse> m_byPath;
  std::vector<std::string> m_requests;
  std::vector<std::string> m_bodies;
  std::thread m_thread;
};

}  // namespace kv::net
