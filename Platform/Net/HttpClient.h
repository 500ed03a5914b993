#pragma once
// A small HTTP client over libcurl: GET requests with timeouts, the response's status,
// Last-Modified and Content-Length looked at before the body is taken, and the body handed over
// in pieces. libcurl calls an answer of 404 a success; here every caller sees the status.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/String.h"

namespace kv::net {

struct HttpOptions {
  CString agent;                  // the User-Agent header
  long connectTimeoutSeconds = 30;
  long timeoutSeconds = 0;        // the whole request; 0 = no limit
  long stallTimeoutSeconds = 60;  // gives up when no byte arrives for this long
  // Asked about once a second, even while no byte arrives: true stops the request.
  std::function<bool()> shouldStop;
};

struct HttpResponseHead {
  long status = 0;
  std::optional<std::time_t> lastModified;  // seconds since 1970, UTC
  std::optional<ULONGLONG> contentLength;
};

struct HttpResult {
  bool connected = false;  // a response arrived
  bool complete = false;   // the body was read to its end (and matched Content-Length when given)
  bool stopped = false;    // a callback asked to stop
  HttpResponseHead head;
  ULONGLONG bytesReceived = 0;
  CString error;           // why the transfer failed, when it did not complete
};

class HttpClient {
 public:
  // Decides on the response head whether to take the body; false stops the request.
  using HeadCheck = std::function<bool(const HttpResponseHead&)>;
  // Takes one piece of the body; false stops the request.
  using BodySink = std::function<bool(const BYTE* data, std::size_t size)>;

  explicit HttpClient(HttpOptions options) : m_options(std::move(options)) {}

  // GET url ("http://host/path?query"), following redirects. The head check runs once, on the
  // final response, before any body byte reaches the sink.
  HttpResult Get(const std::string& url, const HeadCheck& check, const BodySink& sink) const;
  // GET of a short reply into body: taken only with a 2xx status, and stopped (incomplete) past
  // maxBytes.
  HttpResult GetBounded(const std::string& url, std::size_t maxBytes, std::string& body) const;
  // POST of the body with its Content-Type; the reply as Get gives it.
  HttpResult Post(const std::string& url, const std::string& contentType, const std::string& body,
                  const HeadCheck& check, const BodySink& sink) const;

 private:
  struct Upload {
    const std::string* contentType;
    const std::string* body;
  };
  HttpResult Perform(const std::string& url, const Upload* upload, const HeadCheck& check, const BodySink& sink) const;

  HttpOptions m_options;
};

// Text for a query value: every byte but letters, digits and "-._~" as %XX.
std::string EscapeQueryValue(std::string_view text);

}  // namespace kv::net
