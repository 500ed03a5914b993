/*
 * Listens on a loopback port and answers requests one after another on a thread of its own. The
 * test's thread sets responses and reads the records while Serve appends requests and picks the
 * answer, so both sides hold m_lock for that shared state. Each connection goes through the same
 * steps: read the head and any declared body, record them, choose a response, wait if asked, send
 * and close. The destructor stops the loop and joins the thread before it closes the listening
 * socket.
 */
#include "Platform/Net/tests/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace kv::net {
namespace {

// The Content-Length of a request head; 0 without one.
std::size_t DeclaredLength(const std::string& head) {
  // Header names ignore case, so the search runs on a lowered copy. It has the same length, so its
  // offsets also fit the head itself.
  std::string lower = head;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  // The leading line break keeps a longer name that ends in "content-length" from matching. The
  // searched text is 2 + 14 + 1 = 17 characters, hence the 17 below; strtoul skips the space after
  // the colon.
  const std::size_t at = lower.find("\r\ncontent-length:");
  return at == std::string::npos ? 0 : std::size_t(std::strtoul(head.c_str() + at + 17, nullptr, 10));
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

void SendAll(int socket, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // send may take only part of the bytes, so the loop goes on from done. MSG_NOSIGNAL turns a
    // client that has hung up into an error return; without it SIGPIPE could end the test process.
    ssize_t sent = ::send(socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent <= 0) return;
    done += std::size_t(sent);
  }
}

}  // namespace

TestHttpServer::TestHttpServer() {
  m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname then reads back which one it chose.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(m_socket, 8) != 0 || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("test server: cannot listen on 127.0.0.1");
  m_port = ntohs(address.sin_port);
  // Started last, because Serve uses the socket at once.
  m_thread = std::thread([this] { Serve(); });
}

// The join waits for a request in progress, including its delay, so a test with a 2500 ms response
// can take that long to tear down. Closing after the join keeps the thread from polling a
// descriptor that is no longer its own.
TestHttpServer::~TestHttpServer() {
  m_stop = true;
  ::shutdown(m_socket, SHUT_RDWR);
  m_thread.join();
  ::close(m_socket);
}

void TestHttpServer::Respond(TestResponse response) {
  std::lock_guard guard(m_lock);
  m_response = std::move(response);
}

void TestHttpServer::RespondTo(const std::string& path, TestResponse response) {
  std::lock_guard guard(m_lock);
  m_byPath[path] = std::move(response);
}

// Returns a copy, so the caller can read it without the lock while the server records more.
std::vector<std::string> TestHttpServer::Requests() const {
  std::lock_guard guard(m_lock);
  return m_requests;
}

std::vector<std::string> TestHttpServer::Bodies() const {
  std::lock_guard guard(m_lock);
  return m_bodies;
}

// tm_wday counts from Sunday and tm_mon from January, both from 0, as the tables do. 1700000000
// gives "Tue, 14 Nov 2023 22:13:20 GMT".
std::string TestHttpServer::HttpDate(long long seconds) {
  std::time_t time = std::time_t(seconds);
  std::tm parts{};
  gmtime_r(&time, &parts);
  // HTTP dates use English names whatever the process's locale.
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[parts.tm_wday], parts.tm_mday,
                months[parts.tm_mon], parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
  return text;
}

void TestHttpServer::Serve() {
  while (!m_stop) {
    pollfd waiting{m_socket, POLLIN, 0};
    // The 100 ms limit makes the loop look at m_stop again even when no client comes.
    if (::poll(&waiting, 1, 100) <= 0) continue;
    int client = ::accept(m_socket, nullptr, nullptr);
    if (client < 0) continue;
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, std::size_t(got));
    }
    // A request with a body (a POST) is read to the length it declares.
    const std::size_t headEnd = request.find("\r\n\r\n");
    const std::size_t bodyLength = DeclaredLength(request.substr(0, headEnd));
    // The 4 is the blank line's "\r\n\r\n". With headEnd at 100 and an 18-byte body, reading goes
    // on until 122 bytes are there.
    while (headEnd != std::string::npos && request.size() < headEnd + 4 + bodyLength) {
      ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, std::size_t(got));
    }
    TestResponse response;
    {
      std::lock_guard guard(m_lock);
      // Recorded before the delay and the answer, so a client that has its reply finds its request
      // in the list. A connection closed without sending anything is recorded too, as an empty
      // entry.
      m_requests.push_back(request.substr(0, headEnd));
      m_bodies.push_back(headEnd == std::string::npos ? std::string() : request.substr(headEnd + 4));
      // "GET /path?query HTTP/1.1"
      const std::size_t start = request.find(' ') + 1;
      // Cuts at the query or the next space: "GET /files/a.png?d=1 HTTP/1.1" gives "/files/a.png".
      const std::string path = request.substr(start, request.find_first_of("? ", start) - start);
      const auto own = m_byPath.find(path);
      // Copied under the lock, so the delay and the sending below run without it and the test can
      // set the next response meanwhile.
      response = own != m_byPath.end() ? own->second : m_response;
    }
    if (response.delayMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(response.delayMilliseconds));
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    if (!response.omitLength) {
      // Zero or more overrides the real size, which lets a test promise more bytes than are sent.
      const long long length = response.declaredLength >= 0 ? response.declaredLength : (long long)response.body.size();
      head += "Content-Length: " + std::to_string(length) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    SendAll(client, head + response.body);
    ::shutdown(client, SHUT_WR);
    ::close(client);
  }
}

}  // namespace kv::net
