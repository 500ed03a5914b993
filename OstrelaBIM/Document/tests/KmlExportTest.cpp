// The model as a KML document: its frame, the names of its folders and that the file is XML that
// readers of the format take.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Exchange/tests/ExportFileChecks.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "Platform/Core/Encoding.h"

namespace fs = std::filesystem;

namespace {

using export_checks::ReadFile;

// The search goes on one character after each find, so overlapping finds count too: "aa" is in
// "aaa" twice.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class KmlExport : public DocumentTest {
 protected:
  // The process id keeps test runs going on at the same time out of each other's folder. The
  // ampersand is there because XML must escape it, which the test of the path looks for.
  KmlExport() : folder(fs::temp_directory_path() / ("kml_" + std::to_string(::getpid()) + "_a&b")) {
    fs::create_directories(folder);
  }
  ~KmlExport() override { fs::remove_all(folder); }
  // The handle is set by hand so that the test knows the number to look for in the folder's name.
  void AddFace(int handle, short colour) {
    auto* face = new CFace3D({0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, 0);
    face->SetHandle(handle);
    face->SetColor(colour);
    plain->AddEntity(face);
    face->SetOwner(plain);
  }
  // Without xmllint the check passes, so the tests also run where it is not installed. The quotes
  // keep the shell from taking the ampersand in the path as an operator.
  static bool Valid(const fs::path& path) {
    return !export_checks::HaveCommand("xmllint") ||
           std::system(("xmllint --noout '" + path.string() + "'").c_str()) == 0;
  }
  fs::path folder;
};

TEST_F(KmlExport, AnEmptyModelGivesTheFrameWithTheEscapedPathAndNoFolder) {
  const fs::path path = folder / "modelo.kml";
  ASSERT_TRUE(doc.WriteKML(path.c_str()));
  const std::string text = ReadFile(path);
  // Searching backwards from position 0 can match just at the start, so 0 means that the text
  // begins with this.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<kml xmlns=", 0), 0u);
  EXPECT_EQ(Count(text, "a&amp;b"), 1);
  EXPECT_EQ(Count(text, "<LookAt>"), 1);
  EXPECT_EQ(Count(text, "<range>150.00000000000000</range>"), 1);
  EXPECT_EQ(Count(text, "<Folder>"), 0);
  EXPECT_TRUE(Valid(path)) << text;
}

TEST_F(KmlExport, FoldersNameTheTypeAndHandleWithoutTheHostAndStylesFollowTheColours) {
  AddFace(134217728, 5);
  const fs::path path = folder / "caras.kml";
  ASSERT_TRUE(doc.WriteKML(path.c_str()));
  const std::string text = ReadFile(path);
  // The name is asked of a throwaway face, so the test holds whatever the type is called. It is
  // turned from code page 1252 into UTF-8 below, the encoding the file declares.
  const CString type = CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0).GetTypeName();
  EXPECT_EQ(Count(text, " <Folder><name>" + kv::Cp1252ToUtf8(type.GetString()) + ": 134217728</name>"), 1)
      << text;
  // As many closing tags as styles whose name starts with the face's colour 5: there is no style
  // for another colour.
  EXPECT_EQ(Count(text, "<Style id=\"ostrela_5"), Count(text, "</Style>"));
  EXPECT_GE(Count(text, "<Style id=\"ostrela_5"), 1);
  EXPECT_TRUE(Valid(path)) << text;
  if (export_checks::HaveCommand("ogrinfo")) {
    const fs::path listing = folder / "listing.txt";
    // Errors go to the same listing, so a failed expectation shows what the reader complained
    // about.
    std::system(("ogrinfo -al '" + path.string() + "' > '" + listing.string() + "' 2>&1").c_str());
    EXPECT_NE(ReadFile(listing).find("134217728"), std::string::npos) << ReadFile(listing);
  }
}

}  // namespace
