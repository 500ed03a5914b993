/*
 * Writes lines with CStdioFile, checks the bytes on disk and reads the lines back.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Shell.h"
#include "Platform/Core/StdioFile.h"

namespace {

TEST(StdioFile, LinesInTextModeUseCrLf) {
  CString path = kv::CreateTempFile("", "kvstdio");
  {
    // The inner scope closes the file before its bytes are read.
    CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.WriteString("uno\ndos\n");
    file.WriteString("tres");
  }
  auto bytes = kv::ReadWholeFile(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "uno\r\ndos\r\ntres");
  CStdioFile file(path, CFile::modeRead);
  CString line;
  // "tres" has no line end but must still be returned.
  std::vector<CString> lines;
  while (file.ReadString(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<CString>{"uno", "dos", "tres"}));
  CFile::Remove(path);
}

}  // namespace
