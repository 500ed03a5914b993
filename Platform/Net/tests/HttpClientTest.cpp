// The HTTP client against a server of the test's own on 127.0.0.1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Platform/Net/HttpClient.h"
#include "Platform/Net/tests/TestHttpServer.h"

namespace {

using kv::net::HttpClient;
using kv::net::HttpResponseHead;
using kv::net::HttpResult;
using kv::net::TestHttpServer;
using kv::net::TestResponse;

constexpr long long kModified = 1700000000;  // 14 Nov 2023 22:13:20 UTC

// What one request produced: seenHead is the head the callback was given, while result.head is the
// one the client returned.
struct Fetch {
  HttpResult result;
  HttpResponseHead seenHead;
  int headChecks = 0;
  std::string body;
};

// Runs one GET to its end and collects what the callbacks saw. With takeBody false the head
// callback refuses the reply; the agent is overwritten whatever options the caller passes.
Fetch Get(const TestHttpServer& server, bool takeBody = true, kv::net::HttpOptions options = {}) {
  Fetch fetch;
  options.agent = "KvTests";
  HttpClient client(options);
  fetch.result = client.Get(
      server.Url("/files/a.png?d=1"),
      [&](const HttpResponseHead& head) {
        ++fetch.headChecks;
        fetch.seenHead = head;
        return takeBody;
      },
      [&](const BYTE* data, std::size_t size) {
        fetch.body.append(reinterpret_cast<const char*>(data), size);
        return true;
      });
  return fetch;
}

// The fixture is built anew for each test, so each has its own server and port, an empty request
// list and the default response until it calls Respond.
class HttpClientTest : public ::testing::Test {
 protected:
  // Keeps a proxy named in the environment from being used for the loopback address by clients
  // that honour no_proxy.
  static void SetUpTestSuite() { setenv("no_proxy", "127.0.0.1", 1); }
  TestHttpServer server;
};

TEST_F(HttpClientTest, HeadIsCheckedBeforeTheBodyArrives) {
  server.Respond({200, {{"Last-Modified", TestHttpServer::HttpDate(kModified)}}, "picture bytes"});
  Fetch fetch = Get(server);
  EXPECT_TRUE(fetch.result.complete) << fetch.result.error.GetString();
  EXPECT_EQ(fetch.headChecks, 1);
  EXPECT_EQ(fetch.seenHead.status, 200);
  ASSERT_TRUE(fetch.seenHead.lastModified);
  EXPECT_EQ(*fetch.seenHead.lastModified, kModified);
  ASSERT_TRUE(fetch.seenHead.contentLength);
  // "picture bytes" is 7 + 1 + 5 = 13 characters; the server derives Content-Length from the body,
  // and the received count must agree.
  EXPECT_EQ(*fetch.seenHead.contentLength, 13u);
  EXPECT_EQ(fetch.body, "picture bytes");
  EXPECT_EQ(fetch.result.bytesReceived, 13u);
  ASSERT_EQ(server.Requests().size(), 1u);
  const std::string request = server.Requests()[0];
  // rfind with position 0 can match only at the start, so this is a prefix test; it also shows
  // that the query reaches the server.
  EXPECT_EQ(request.rfind("GET /files/a.png?d=1 HTTP/1.1", 0), 0u) << request;
  EXPECT_NE(request.find("User-Agent: KvTests"), std::string::npos);
}

TEST_F(HttpClientTest, ErrorStatusIsSeenNotTakenForSuccess) {
  server.Respond({404, {}, "not here"});
  // Refusing the head must end the transfer as stopped rather than complete, with no body byte
  // delivered and the status still in the result.
  Fetch fetch = Get(server, false);
  EXPECT_EQ(fetch.seenHead.status, 404);
  EXPECT_EQ(fetch.result.head.status, 404);
  EXPECT_TRUE(fetch.result.stopped);
  EXPECT_FALSE(fetch.result.complete);
  EXPECT_TRUE(fetch.body.empty());
}

TEST_F(HttpClientTest, BodyShorterThanItsLengthIsIncomplete) {
  TestResponse shortBody{200, {}, "0123456789"};
  // The server promises 100 bytes, sends 10 and closes. The 10 that arrived still reach the body
  // callback, but the result must carry an error.
  shortBody.declaredLength = 100;
  server.Respond(shortBody);
  Fetch fetch = Get(server);
  EXPECT_FALSE(fetch.result.complete);
  EXPECT_FALSE(fetch.result.error.IsEmpty());
  EXPECT_EQ(fetch.body, "0123456789");
}

TEST_F(HttpClientTest, BodyWithoutLengthEndsWithTheConnection) {
  TestResponse open{200, {}, std::string(100000, 'x')};
  // Without a length the close is the only end mark, so here it has to count as completion, unlike
  // in the short body test.
  open.omitLength = true;
  server.Respond(open);
  Fetch fetch = Get(server);
  EXPECT_TRUE(fetch.result.complete) << fetch.result.error.GetString();
  EXPECT_FALSE(fetch.seenHead.contentLength);
  EXPECT_EQ(fetch.body.size(), 100000u);
}

TEST_F(HttpClientTest, EmptyBodyStillRunsTheHeadCheck) {
  server.Respond({200, {{"Last-Modified", "garbage date"}}, ""});
  Fetch fetch = Get(server);
  EXPECT_TRUE(fetch.result.complete);
  EXPECT_EQ(fetch.headChecks, 1);
  // A date that cannot be parsed leaves the field unset and does not fail the request.
  EXPECT_FALSE(fetch.seenHead.lastModified);
}

// The bound is 4 bytes: "1234" just fits, "12345" is stopped, and a 404 is stopped although its 2
// bytes would fit.
TEST_F(HttpClientTest, ABoundedGetTakesOnlyShortSuccessfulReplies) {
  const struct {
    TestResponse response;
    bool complete;
    std::string body;
  } cases[] = {
      {{200, {}, "1234"}, true, "1234"},
      {{200, {}, "12345"}, false, ""},  // one byte past the bound
      {{404, {}, "12"}, false, ""},
  };
  for (const auto& c : cases) {
    server.Respond(c.response);
    // Old content shows that a successful reply replaces the string and is not appended to it.
    // After a failure the string's content is not checked.
    std::string body = "old";
    const HttpResult result = HttpClient({}).GetBounded(server.Url("/"), 4, body);
    EXPECT_EQ(result.complete, c.complete) << c.response.body;
    if (c.complete) EXPECT_EQ(body, c.body);
    else EXPECT_TRUE(result.stopped) << c.response.body;
  }
}

TEST_F(HttpClientTest, APostSendsItsBodyAndTypeAndReadsTheReply) {
  server.Respond({200, {}, "[1,2]"});
  std::string reply;
  const std::string body = "{\"inputs\": [1, 2]}";
  // No head callback is given, so the status is read from the result instead.
  const HttpResult result = HttpClient({}).Post(
      server.Url("/processes/run"), "application/json", body, nullptr, [&](const BYTE* data, std::size_t size) {
        reply.append(reinterpret_cast<const char*>(data), size);
        return true;
      });
  EXPECT_TRUE(result.complete);
  EXPECT_EQ(result.head.status, 200);
  EXPECT_EQ(reply, "[1,2]");
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].rfind("POST /processes/run HTTP/1.1", 0), 0u);
  EXPECT_NE(server.Requests()[0].find("Content-Type: application/json"), std::string::npos);
  // Bodies and Requests are filled together, so index 0 is the same request in both.
  EXPECT_EQ(server.Bodies()[0], body);
}

TEST_F(HttpClientTest, AStopIsHeardWhileTheServerIsSilent) {
  TestResponse slow{200, {}, "late"};
  slow.delayMilliseconds = 2500;
  server.Respond(slow);
  kv::net::HttpOptions options;
  int asked = 0;
  // Lets the first question pass and stops at the second. The client must therefore ask at least
  // twice within the 2500 ms of silence, or the head would arrive and headChecks would be 1.
  options.shouldStop = [&] { return ++asked > 1; };
  Fetch stopped = Get(server, true, options);
  EXPECT_TRUE(stopped.result.stopped);
  EXPECT_FALSE(stopped.result.complete);
  EXPECT_EQ(stopped.headChecks, 0) << "stopped before any answer";
}

TEST_F(HttpClientTest, TimeoutAndRefusedConnectionFail) {
  TestResponse slow{200, {}, "late"};
  slow.delayMilliseconds = 2500;
  server.Respond(slow);
  kv::net::HttpOptions options;
  // One second runs out well before the 2500 ms delay ends. The server does accept the connection,
  // yet connected must be false: the flag needs more than an open socket.
  options.timeoutSeconds = 1;
  Fetch late = Get(server, true, options);
  EXPECT_FALSE(late.result.complete);
  EXPECT_FALSE(late.result.connected);
  EXPECT_FALSE(late.result.error.IsEmpty());

  // The inner server is destroyed at the end of the block, which leaves a port that was just free
  // and has no listener, so the connection is refused.
  int freePort = 0;
  {
    TestHttpServer closed;
    freePort = closed.Port();
  }
  HttpClient client({});
  HttpResult refused = client.Get("http://127.0.0.1:" + std::to_string(freePort) + "/", {}, {});
  EXPECT_FALSE(refused.connected);
  EXPECT_FALSE(refused.complete);
  EXPECT_FALSE(refused.error.IsEmpty());
}

}  // namespace
