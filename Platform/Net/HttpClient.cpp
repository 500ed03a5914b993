/*
 * Runs one blocking HTTP request per call on a fresh libcurl handle and reports how it ended. Get
 * and Post both go through Perform, which puts a Transfer on its stack and gives its address to
 * the curl callbacks. OnHeader fills the head, OnBody has CheckHead approve it before passing
 * pieces to the sink, and OnProgress polls for a stop. Perform then turns the curl code and the
 * Transfer's flags into an HttpResult.
 */
#include "Platform/Net/HttpClient.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace kv::net {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferBytes = 256 << 10;  // large bodies come in fewer, larger pieces

void GlobalInit() {
  // curl_global_init must finish before a handle is made; call_once also makes other threads wait
  // for the first call.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string text) {
  // The cast matters: tolower is undefined for negative values other than EOF, which a signed char
  // above 127 would give.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text returns early, because first would be npos and substr would throw.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// State that the callbacks of one request share. The pointers are borrowed from Perform's caller
// and from the client, which outlive the blocking transfer.
struct Transfer {
  CURL* curl = nullptr;
  const std::function<bool()>* shouldStop = nullptr;
  const HttpClient::HeadCheck* check = nullptr;
  const HttpClient::BodySink* sink = nullptr;
  HttpResponseHead head;  // of the response whose headers are being read
  bool headChecked = false;
  bool stopped = false;
  ULONGLONG received = 0;
};

// Runs the head check once, on the response whose body is about to arrive.
bool CheckHead(Transfer& transfer) {
  if (transfer.headChecked) return true;
  // Set before the check runs, so OnBody's later pieces and Perform's own call after the transfer
  // do not ask again.
  transfer.headChecked = true;
  // OnHeader does not parse the status line, so the status is filled in here, just before the
  // check reads it.
  curl_easy_getinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &transfer.head.status);
  if (transfer.check && *transfer.check && !(*transfer.check)(transfer.head)) {
    transfer.stopped = true;
    return false;
  }
  return true;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  // curl passes one header line at a time without a terminating zero, hence the explicit length.
  // Returning anything but size * count would abort the transfer.
  const std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    transfer.head = HttpResponseHead{};  // a new response (after a redirect or 100 Continue)
    return size * count;
  }
  // Only the first colon splits the line, so the colons of a time such as 10:20:30 stay in the
  // value.
  const auto colon = line.find(':');
  if (colon == std::string::npos) return size * count;
  const std::string name = Lower(Trim(line.substr(0, colon)));
  const std::string value = Trim(line.substr(colon + 1));
  if (name == "last-modified") {
    const std::time_t time = curl_getdate(value.c_str(), nullptr);
    // curl_getdate gives -1 for a date it cannot read; lastModified then stays unset.
    if (time >= 0) transfer.head.lastModified = time;
  } else if (name == "content-length") {
    char* end = nullptr;
    const unsigned long long length = std::strtoull(value.c_str(), &end, 10);
    // The length counts only if the number runs to the end of the value: "120" is taken, "120x" is
    // ignored.
    if (!value.empty() && end && *end == '\0') transfer.head.contentLength = length;
  }
  return size * count;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  // Returning fewer bytes than were offered makes curl end the transfer with a write error;
  // stopped tells Perform that a callback wanted this.
  if (!CheckHead(transfer)) return 0;
  const std::size_t bytes = size * count;
  if (transfer.sink && *transfer.sink && !(*transfer.sink)(reinterpret_cast<const BYTE*>(data), bytes)) {
    transfer.stopped = true;
    return 0;
  }
  transfer.received += bytes;
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(user);
  if (!(*transfer.shouldStop)()) return 0;
  transfer.stopped = true;
  // A nonzero return makes curl abort the transfer.
  return 1;
}

}  // namespace

HttpResult HttpClient::Get(const std::string& url, const HeadCheck& check, const BodySink& sink) const {
  return Perform(url, nullptr, check, sink);
}

HttpResult HttpClient::Post(const std::string& url, const std::string& contentType, const std::string& body,
                            const HeadCheck& check, const BodySink& sink) const {
  const Upload upload{&contentType, &body};
  return Perform(url, &upload, check, sink);
}

HttpResult HttpClient::Perform(const std::string& url, const Upload* upload, const HeadCheck& check,
                               const BodySink& sink) const {
  GlobalInit();
  HttpResult result;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    result.error = "curl_easy_init";
    return result;
  }
  Transfer transfer;
  transfer.curl = curl.get();
  transfer.check = &check;
  transfer.sink = &sink;
  char errorText[CURL_ERROR_SIZE] = "";
  const std::string agent = m_options.agent.ToUtf8();

  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  // curl does not copy the header list, so it has to live until the transfer is over.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
  if (upload) {
    headers.reset(curl_slist_append(nullptr, ("Content-Type: " + *upload->contentType).c_str()));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    // curl keeps only the pointer to the body, which must stay unchanged during the transfer. The
    // explicit size lets the body contain zero bytes.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, upload->body->data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(upload->body->size()));
  } else {
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // safe on worker threads
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
  if (!agent.empty()) curl_easy_setopt(handle, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // A secure request never follows a redirect to plain http.
  const bool secure = url.rfind("https://", 0) == 0;
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  // The certificate authorities OpenSSL programs take from SSL_CERT_FILE, when it names a file.
  if (const char* authorities = std::getenv("SSL_CERT_FILE"); authorities && *authorities)
    curl_easy_setopt(handle, CURLOPT_CAINFO, authorities);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, m_options.connectTimeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, m_options.timeoutSeconds);
  if (m_options.stallTimeoutSeconds > 0) {
    // Together these two give up when the speed stays below 1 byte per second for the whole stall
    // time.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, m_options.stallTimeoutSeconds);
  }
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  if (m_options.shouldStop) {
    transfer.shouldStop = &m_options.shouldStop;
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  }

  const CURLcode code = curl_easy_perform(handle);
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  // The status is 0 if no response came. A request stopped by a callback after the headers
  // therefore still counts as connected, which lets DownloadIfNewer keep its own reason for
  // refusing.
  result.connected = status != 0;
  // OnBody is not called for an empty body, so the head check runs here instead.
  if (code == CURLE_OK && result.connected) CheckHead(transfer);  // a response without a body
  result.head = transfer.head;
  // transfer.head has a status only if CheckHead ran; the one read after the transfer replaces it.
  result.head.status = status;
  result.bytesReceived = transfer.received;
  result.stopped = transfer.stopped;
  if (code != CURLE_OK) {
    result.error = transfer.stopped ? CString("stopped") : CString(*errorText ? errorText : curl_easy_strerror(code));
    return result;
  }
  // Reached with CURLE_OK when the check just above refused a response without a body.
  if (transfer.stopped) {
    result.error = "stopped";
    return result;
  }
  const bool lengthMatches = !result.head.contentLength || *result.head.contentLength == result.bytesReceived;
  result.complete = lengthMatches;
  if (!lengthMatches) result.error = "short body";
  return result;
}

HttpResult HttpClient::GetBounded(const std::string& url, std::size_t maxBytes, std::string& body) const {
  body.clear();
  return Get(
      url, [](const HttpResponseHead& head) { return head.status >= 200 && head.status <= 299; },
      [&](const BYTE* data, std::size_t size) {
        // A piece that would pass the limit is dropped whole: with maxBytes 10 and 8 bytes held, a
        // piece of 3 stops the request and body keeps the 8. Callers must look at complete before
        // using body.
        if (body.size() + size > maxBytes) return false;
        body.append(reinterpret_cast<const char*>(data), size);
        return true;
      });
}

std::string EscapeQueryValue(std::string_view text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    // Unsigned, so that the shift below gives an index from 0 to 15. A space, 0x20, becomes %20,
    // and each byte of a UTF-8 character is escaped by itself.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += c;
    } else {
      escaped += '%';
      escaped += digits[byte >> 4];
      escaped += digits[byte & 0xF];
    }
  }
  return escaped;
}

}  // namespace kv::net
