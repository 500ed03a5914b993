// The splash download against a server of the test's own on 127.0.0.1.
#include <gtest/gtest.h>
#include <unistd.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "OstrelaRec/Splash/SplashDownload.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Registry.h"
#include "Platform/Net/tests/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;
using kv::net::TestHttpServer;
using kv::net::TestResponse;

// Whole seconds, because HTTP dates carry no fraction. Tests place other dates before or after
// this one.
constexpr long long kServerDate = 1700000000;

// A file that cannot be opened reads as empty text, so a missing picture shows up as a failed
// comparison.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

long long ModifiedTime(const fs::path& path) {
  // Gives -1 when the file has no status, which no date used here can equal.
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mtim.tv_sec : -1;
}

void SetModifiedTime(const fs::path& path, long long seconds) {
  // The first entry is the access time, the second the modification time; the download goes by the
  // second.
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A successful answer with its date. The fixture has a member of the same name, so tests write
// ::Picture to reach this one.
TestResponse Picture(const std::string& body, long long date = kServerDate) {
  return {200, {{"Last-Modified", TestHttpServer::HttpDate(date)}}, body};
}

// Each test has its own server and an emptied folder. A test queues a response, calls Run, then
// looks at the picture, its date and the files left over.
class SplashDownload : public ::testing::Test {
 protected:
  // Keeps a proxy configured in the environment from taking the requests meant for the local test
  // server.
  static void SetUpTestSuite() { setenv("no_proxy", "127.0.0.1", 1); }
  void SetUp() override {
    m_folder = fs::temp_directory_path() / ("kv_rec_splash_" + std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  // The path passed in ends with Kelvora: its folder is where pictures are stored.
  int Run(const std::string& name = "") {
    return rec::SplashDownload(kv::FromNativePath((m_folder / "Kelvora").string()), CString(name.c_str()),
                               CString(server.HostAndPort().c_str()));
  }
  fs::path Picture() const { return m_folder / "Kelvora.png"; }
  // Files other than the picture: temporary files left behind.
  int Leftovers() const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(m_folder))
      if (entry.path() != Picture()) ++count;
    return count;
  }

  TestHttpServer server;
  fs::path m_folder;
};

TEST_F(SplashDownload, NewerCopyReplacesThePictureAndCarriesTheServerDate) {
  server.Respond(::Picture("new picture"));
  // There is no local picture yet, so the server's copy counts as newer and is stored.
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(ReadText(Picture()), "new picture");
  // The stored file takes the server's date instead of the time of the download. The next attempt
  // compares against it.
  EXPECT_EQ(ModifiedTime(Picture()), kServerDate);
  EXPECT_EQ(Leftovers(), 0);
  const std::string request = server.Requests().at(0);
  // Only the beginning is compared, so whatever follows d= may vary.
  EXPECT_EQ(request.rfind("GET /content/files/Splashes//Kelvora.png?d=", 0), 0u) << request;
  EXPECT_NE(request.find("User-Agent: Kelvora"), std::string::npos);

  // The local file now has the server's date: the next attempt downloads nothing.
  server.Respond(::Picture("same date, other bytes"));
  // The bytes differ but the date is equal, and only a later date brings a download.
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(ReadText(Picture()), "new picture");
}

TEST_F(SplashDownload, OldPictureStaysWhenTheServerHasNothingBetter) {
  struct Case {
    const char* what;
    TestResponse response;
  };
  TestResponse shortBody = ::Picture("0123456789");
  // Ten bytes are sent but 5000 announced, so the transfer ends before it is complete.
  shortBody.declaredLength = 5000;
  TestResponse noDate{200, {}, "undated"};
  const Case cases[] = {
      {"same date", ::Picture("same date", kServerDate)},
      {"older", ::Picture("older", kServerDate - 3600)},
      {"short body", shortBody},
      {"no Last-Modified", noDate},
      {"not found", {404, {{"Last-Modified", TestHttpServer::HttpDate(kServerDate + 99)}}, "missing"}},
      {"server error", {500, {}, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(Picture(), std::ios::binary) << "old picture";
    // Has to come after the write, which sets the file's time to now. With kServerDate on the
    // local file, the cases differ only in what the server sends.
    SetModifiedTime(Picture(), kServerDate);
    // The short body comes with a later date, so only its length stops it.
    TestResponse response = c.response;
    // The copy is changed and not the table entry. With a date 60 seconds later the picture would
    // be taken if its length were right.
    if (std::string(c.what) == "short body") response.headers[0].second = TestHttpServer::HttpDate(kServerDate + 60);
    server.Respond(response);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(ReadText(Picture()), "old picture");
    // A download that was given up must not leave its temporary file in the folder.
    EXPECT_EQ(Leftovers(), 0);
  }
}

TEST_F(SplashDownload, NamedPictureAndUnreachableServer) {
  server.Respond(::Picture("named"));
  EXPECT_EQ(Run("Otra imagen.png"), 1);
  EXPECT_EQ(ReadText(m_folder / "Otra imagen.png"), "named");
  // The space is escaped as %20 in the request, while the local file keeps the plain name.
  EXPECT_EQ(server.Requests().at(0).rfind("GET /content/files/Splashes//Otra%20imagen.png?d=", 0), 0u);

  // Nothing is expected to listen on port 1, so the connection is refused and out receives the
  // text to show.
  CString out;
  EXPECT_FALSE(rec::DownloadIfNewer("Kelvora", "a.png", "127.0.0.1:1", rec::kSplashFolderPath, 0,
                                    kv::FromNativePath(m_folder.string()), out));
  EXPECT_EQ(out, "No se pudo establecer conexi\xF3n con el servidor");
  EXPECT_EQ(rec::SplashDownload(kv::FromNativePath((m_folder / "Kelvora").string()), "", ""), 0)
      << "no server configured";
}

TEST_F(SplashDownload, WorkerThreadUsesTheConfiguredServerAndTheProgramFolder) {
  // StartSplashDownload is given nothing but a picture name, so the server has to come from this
  // setting.
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, "SOFTWARE\\Ostrela\\OstrelaRec", "ServidorSplash",
                                        CString(server.HostAndPort().c_str())));
  EXPECT_EQ(rec::SplashServer(), CString(server.HostAndPort().c_str()));
  // The program folder is shared by runs going at the same time: one name per process.
  const std::string name = "RecSplashTest" + std::to_string(::getpid()) + ".png";
  const fs::path target = fs::path(KV_BINARY_DIR) / name;
  fs::remove(target);
  // Queued before the thread starts, as the request may arrive at once.
  server.Respond(::Picture("from the thread"));
  // The thread gives no result back, so the test waits for it to end and judges by the file in the
  // program folder.
  rec::StartSplashDownload(name.c_str()).join();
  EXPECT_EQ(ReadText(target), "from the thread");
  fs::remove(target);
  // The setting lies outside the test's folder, so TearDown does not remove it.
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, "SOFTWARE\\Ostrela\\OstrelaRec", "ServidorSplash");
}

}  // namespace
