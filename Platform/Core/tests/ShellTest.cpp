/*
 * Runs the path, file and process helpers of the platform layer against the real file system,
 * /proc and small system programs. Files are written under the temporary folder with the atomic
 * writer and read back with ReadWholeFile, whose result is empty when the file can't be read, so
 * it is tested before its bytes are compared. The process tests judge RunProcess by its result, by
 * the file that took the output, or by the process table.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Core/AtomicFile.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace {

TEST(Shell, PathsAcceptBothSeparators) {
  // NativePath turns backslashes into slashes and gives ñ as its two UTF-8 bytes, C3 B1.
  EXPECT_EQ(kv::NativePath("C:\\obras\\año.kvr"), "C:/obras/a\xC3\xB1o.kvr");
  EXPECT_EQ(kv::PathFileName("a\\b/c.kvr"), "c.kvr");
  EXPECT_EQ(kv::PathFileTitle("a\\b/c.d.kvr"), "c.d");
  // Unlike NativePath, PathFolder keeps the separators as they were written, the last one
  // included.
  EXPECT_EQ(kv::PathFolder("a\\b/c.kvr"), "a\\b/");
  // Only a dot after the last separator starts an extension: .KVR is replaced, while the dot of
  // dir.x on the next line is left alone and .srl is appended.
  EXPECT_EQ(kv::PathWithExtension("dir.x/Obra.KVR", ".srl"), "dir.x/Obra.srl");
  EXPECT_EQ(kv::PathWithExtension("dir.x/Obra", ".srl"), "dir.x/Obra.srl");
}

TEST(Shell, AtomicWriteReplacesTheWholeFile) {
  // Nothing here creates this folder, so the first write has to.
  CString folder = kv::FromNativePath(std::filesystem::temp_directory_path().string()) + "/kvshell/";
  CString file = folder + "datos.bin";
  ASSERT_TRUE(kv::WriteFileAtomically(file, {1, 2, 3}));
  // One byte over three: a writer that reused the old file without cutting it would leave 4, 2, 3.
  ASSERT_TRUE(kv::WriteFileAtomically(file, {4}));
  auto bytes = kv::ReadWholeFile(file);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, std::vector<BYTE>{4});
  // The {} is the end iterator, so the distance is the number of entries in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kv::NativePath(folder)), {}), 1);  // no temp left
  std::filesystem::remove_all(kv::NativePath(folder));
  EXPECT_FALSE(kv::ReadWholeFile(file));
}

// A large file comes back byte for byte; /proc's files state no size and are read to their end;
// a folder is no file.
TEST(Shell, WholeFilesAreReadToTheirEnd) {
  // 3145745 bytes, an odd size, so reading in blocks of an even size ends with a partial one.
  std::vector<BYTE> large(3 * 1024 * 1024 + 17);
  // i * 7 alone repeats every 256 bytes; i / 4096 shifts each page by one, so byte 0 is 0 and byte
  // 4096 is 1, and a lost or swapped page shows.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = BYTE(i * 7 + i / 4096);
  const CString file = kv::CreateTempFile("", "kvwhole");
  ASSERT_TRUE(kv::WriteFileAtomically(file, large));
  EXPECT_EQ(kv::ReadWholeFile(file), large);
  std::filesystem::remove(kv::NativePath(file));

  const auto status = kv::ReadWholeFile("/proc/self/status");
  ASSERT_TRUE(status);
  const std::string text(status->begin(), status->end());
  EXPECT_NE(text.find("Name:"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_FALSE(kv::ReadWholeFile(kv::FromNativePath(std::filesystem::temp_directory_path().string())));
}

TEST(Shell, AFileWrittenInPiecesAppearsOnlyWhenCommitted) {
  const CString folder = kv::FromNativePath(std::filesystem::temp_directory_path().string()) + "/kvatomic/";
  const CString file = folder + "datos.bin";
  ASSERT_TRUE(kv::WriteFileAtomically(file, {9}));
  auto files = [&] { return std::distance(std::filesystem::directory_iterator(kv::NativePath(folder)), {}); };
  {
    // This writer leaves its scope without Commit, so its destruction must drop the piece and keep
    // the old file, as the two checks after the block confirm.
    kv::AtomicFileWriter abandoned(file);
    ASSERT_TRUE(abandoned.IsOpen());
    EXPECT_TRUE(abandoned.Write("ab", 2));
    EXPECT_EQ(files(), 2);  // the old file and the piece being written
  }
  EXPECT_EQ(*kv::ReadWholeFile(file), std::vector<BYTE>{9});
  EXPECT_EQ(files(), 1);
  kv::AtomicFileWriter pieces(file);
  // The empty write in the middle must succeed and add nothing; && stops at the first failure.
  EXPECT_TRUE(pieces.Write("ab", 2) && pieces.Write("", 0) && pieces.Write("c", 1));
  EXPECT_TRUE(pieces.Commit());
  EXPECT_EQ(*kv::ReadWholeFile(file), (std::vector<BYTE>{'a', 'b', 'c'}));
  EXPECT_FALSE(pieces.Commit());  // once
  // /proc takes no new folders, so the writer can't get round the missing path by creating it.
  EXPECT_FALSE(kv::AtomicFileWriter("/proc/no/such/folder/x.bin").IsOpen());
  std::filesystem::remove_all(kv::NativePath(folder));
}

TEST(Shell, ProcessesGetArgumentsVerbatim) {
  CString out = kv::CreateTempFile("", "kvproc");
  ASSERT_FALSE(out.IsEmpty());
  // A shell would expand these; an argument vector passes them as they are.
  auto result = kv::RunProcess({"printf", "%s|", "$HOME", "a;b", "`x`"}, true, out);
  EXPECT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 0);
  auto bytes = kv::ReadWholeFile(out);
  ASSERT_TRUE(bytes);
  // printf repeats its format for each argument left, so the three arguments come out each
  // followed by a bar.
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "$HOME|a;b|`x`|");
  EXPECT_FALSE(kv::RunProcess({"/nonexistent/program"}, true).started);
  std::filesystem::remove(kv::NativePath(out));
}

TEST(Shell, AProcessPastItsTimeLimitIsKilled) {
  const auto start = std::chrono::steady_clock::now();
  const kv::ProcessResult hung = kv::RunProcess({"sleep", "30"}, true, CString(), 200);
  EXPECT_TRUE(hung.started);
  EXPECT_TRUE(hung.timedOut);
  // A killed process has no exit code of its own, so -1 stands in its place.
  EXPECT_EQ(hung.exitCode, -1);
  // Ten seconds allow for a slow machine yet stay far below the 30 of the sleep, so passing means
  // it was not waited out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  const kv::ProcessResult quick = kv::RunProcess({"true"}, true, CString(), 10000);
  EXPECT_FALSE(quick.timedOut);
  EXPECT_EQ(quick.exitCode, 0);
}

// The states of this process's children ("Z" for one that ended and was never collected).
std::vector<std::string> ChildStates() {
  std::vector<std::string> states;
  const std::string parent = std::to_string(::getpid());
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // Entries of /proc that are not processes, and processes that ended meanwhile, give no such
    // line and are skipped.
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
    // pid (name) state ppid ...: the name may hold spaces, so read after its closing parenthesis.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    std::string state, ppid;
    // From "12 (a b) Z 7" the rest is " Z 7": state Z, parent 7.
    if (rest >> state >> ppid && ppid == parent) states.push_back(state);
  }
  return states;
}

TEST(Shell, AProcessNobodyWaitsForIsCollectedWhenItEnds) {
  // A child left by an earlier test would be mistaken for the one started here.
  ASSERT_TRUE(ChildStates().empty());
  ASSERT_TRUE(kv::RunProcess({"true"}, false).started);
  // It ends at once; collected, it is gone from the table, else it stays there defunct.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The caller is not told when the child is collected, so the table is polled until it is empty
  // or the limit passes.
  while (!ChildStates().empty() && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ChildStates(), std::vector<std::string>{});
}

TEST(Shell, ModuleFolderOfThisProgram) {
  EXPECT_EQ(kv::ModuleFolder(reinterpret_cast<const void*>(&kv::ProgramFolder)), kv::ProgramFolder());
  EXPECT_TRUE(kv::FolderExists(kv::ProgramFolder()));
}

}  // namespace
