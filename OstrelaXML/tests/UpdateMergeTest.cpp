/*
 * Runs the update merge on real files in a temporary folder and checks what is left on disk: the
 * merged target, the .bak backup beside it and the message boxes shown. A typical test writes a
 * target and an update, queues the answers for the boxes it expects, makes the call and reads the
 * files back. A result of 1 means the target was rewritten, and 0 that it was left as it was,
 * either because there was nothing to do or because a file was refused. The last test covers the
 * search for the update file alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "OstrelaXML/Library.h"
#include "OstrelaXML/OstrelaXML.h"
#include "OstrelaXML/UpdateMerge.h"
#include "Platform/Ui/MessageBox.h"
#include "TempFolder.h"

namespace {

// The Codigo values of the Registro elements, in file order.
std::string Codes(const std::string& xml) {
  std::string codes;
  // Codigo must directly follow the element name, so a Registro with another first attribute, or
  // an element such as Otro, adds nothing to the list.
  std::regex code("<Registro Codigo=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), code); it != std::sregex_iterator(); ++it)
    codes += (codes.empty() ? "" : ",") + (*it)[1].str();
  return codes;
}

// googletest builds a new fixture for each test, so no queued answer or recorded box carries over
// to the next one.
class UpdateMergeTest : public ::testing::Test {
 protected:
  std::vector<CString> Shown() const { return m_boxes.Texts(); }

  TempFolder m_folder;
  kv::MessageBoxScript m_boxes;
};

// Its sort rule orders Registro by Codigo as numbers. The text is one line without an id, so a
// rewritten file, which is indented, differs from it even if no record was added.
const char* kTarget =
    "<Lista version=\"3\" sort=\"Registro/Codigo/N\">"
    "<Registro Codigo=\"10\" Marca=\"A\"/><Registro Codigo=\"20\" Marca=\"B\"/><Registro Codigo=\"30\" Marca=\"C\"/>"
    "</Lista>";

// By number, 25 goes before 30 and 5 before 10; as text, 5 would come after 30. The update's 20
// has the key of an existing record and is not marked, so Marca stays B and Z is dropped.
TEST_F(UpdateMergeTest, NewerUpdateAddsRecordsInSortOrderAndKeepsABackup) {
  std::string target = m_folder.Write("Lista.xml", kTarget);
  m_folder.Write("Lista.upd",
                 "<Lista version=\"4\" id=\"L1\"><Registro Codigo=\"25\"/><Registro Codigo=\"5\"/>"
                 "<Registro Codigo=\"20\" Marca=\"Z\"/></Lista>");
  // The call names only the target; the update is found as Lista.upd in the same folder.
  ASSERT_EQ(xmlUpdateDocument(target.c_str()), 1);
  std::string merged = TempFolder::Read(target);
  EXPECT_EQ(Codes(merged), "5,10,20,25,30");
  EXPECT_NE(merged.find("version=\"4\""), std::string::npos);
  EXPECT_NE(merged.find("id=\"L1\""), std::string::npos) << "the identity comes from the update";
  EXPECT_NE(merged.find("Marca=\"B\""), std::string::npos) << "an existing record is never changed";
  EXPECT_NE(merged.find("\r\n  <Registro"), std::string::npos) << "two-space indentation, CR LF";

  // The backup has the old records and the old version but already the new id, so it is not a byte
  // copy of the file before the merge.
  std::string backup = TempFolder::Read(m_folder.Path("Lista.bak"));
  EXPECT_EQ(Codes(backup), "10,20,30");
  EXPECT_NE(backup.find("version=\"3\""), std::string::npos);
  EXPECT_NE(backup.find("id=\"L1\""), std::string::npos);

  // Both versions are now 4, and an update has to be newer to be applied.
  EXPECT_EQ(xmlUpdateDocument(target.c_str()), 0) << "the same update again does nothing";
  EXPECT_EQ(TempFolder::Read(target), merged);
  EXPECT_TRUE(Shown().empty());
}

// Each row gives the result, the order of the records and the version after the merge. As text,
// 100 sorts before 20 and so comes first. Version 99999 adds records but leaves the target's 7 in
// place. 0x10 is read as 16 and written in decimal. An update with another root name adds none of
// its records, yet the target takes its version and the result is 1.
TEST_F(UpdateMergeTest, SortOrderAndVersionCases) {
  struct Case {
    const char* what;
    const char* target;
    const char* update;
    int result;
    const char* codes;
    const char* version;
  } cases[] = {
      {"same version", kTarget, "<Lista version=\"3\"><Registro Codigo=\"25\"/></Lista>", 0, "10,20,30", "3"},
      {"older update", kTarget, "<Lista version=\"2\"><Registro Codigo=\"25\"/></Lista>", 0, "10,20,30", "3"},
      {"lands last", kTarget, "<Lista version=\"4\"><Registro Codigo=\"40\"/></Lista>", 1, "10,20,30,40", "4"},
      {"other elements count where they stand", kTarget,
       "<Lista version=\"4\"><Registro Codigo=\"15\"/><Otro Codigo=\"18\"/><Registro Codigo=\"17\"/></Lista>", 1,
       "10,15,17,20,30", "4"},
      {"text order", "<Lista version=\"1\" sort=\"Registro/Codigo/A\"><Registro Codigo=\"20\"/><Registro Codigo=\"30\"/></Lista>",
       "<Lista version=\"2\"><Registro Codigo=\"100\"/></Lista>", 1, "100,20,30", "2"},
      {"no sort attribute on the new node", kTarget, "<Lista version=\"4\"><Registro Nombre=\"x\"/></Lista>", 1, "10,20,30", "4"},
      {"keep the version", "<Lista version=\"7\"><Registro Codigo=\"1\"/></Lista>",
       "<Lista version=\"99999\"><Registro Codigo=\"2\"/></Lista>", 1, "1,2", "7"},
      {"another root name", kTarget, "<Otra version=\"4\"><Registro Codigo=\"25\"/></Otra>", 1, "10,20,30", "4"},
      {"marked document element", kTarget, "<Lista version=\"4\" update_node=\"1\"><Registro Codigo=\"25\"/></Lista>", 1,
       "10,20,25,30", "4"},
      {"hexadecimal version", kTarget, "<Lista version=\"0x10\"><Registro Codigo=\"25\"/></Lista>", 1, "10,20,25,30", "16"},
  };
  // In the row with Otro, 15 goes before 20. Otro is not the sorted element and is appended after
  // 30. Then 17 passes 10 and 15 and stops at 20, which gives 10,15,17,20,30.
  for (const Case& c : cases) {
    std::string target = m_folder.Write("T.xml", c.target);
    std::string update = m_folder.Write("T.upd", c.update);
    // The rows share their file names, so a backup from an earlier row would spoil the check that
    // one exists exactly when the result is 1. Removing a missing file is no error.
    std::filesystem::remove(m_folder.Path("T.bak"));
    EXPECT_EQ(xmlChangeDocument(target.c_str(), update.c_str()), c.result) << c.what;
    std::string after = TempFolder::Read(target);
    EXPECT_EQ(Codes(after), c.codes) << c.what;
    EXPECT_NE(after.find(std::string("version=\"") + c.version + "\""), std::string::npos) << c.what;
    EXPECT_EQ(TempFolder::Exists(m_folder.Path("T.bak")), c.result == 1) << c.what;
    if (c.result == 0) {
      EXPECT_EQ(after, c.target) << c.what << ": nothing written";
    }
  }
}

// The mark swaps one record inside its group: K loses P="1" and arrives with its child Sub, while
// its neighbour J stays. The mark itself must not reach the file.
TEST_F(UpdateMergeTest, MarkedRecordsReplaceTheirCounterpart) {
  std::string target = m_folder.Write(
      "R.xml", "<Base version=\"1\"><Grupo Nombre=\"G\"><R Codigo=\"K\" P=\"1\"/><R Codigo=\"J\" P=\"2\"/></Grupo></Base>");
  std::string update = m_folder.Write(
      "R.upd", "<Base version=\"2\"><Grupo Nombre=\"G\"><R Codigo=\"K\" P=\"9\" update_node=\"1\"><Sub a=\"1\"/></R></Grupo></Base>");
  ASSERT_EQ(xmlChangeDocument(target.c_str(), update.c_str()), 1);
  std::string merged = TempFolder::Read(target);
  EXPECT_EQ(merged.find("P=\"1\""), std::string::npos);
  EXPECT_NE(merged.find("P=\"2\""), std::string::npos);
  EXPECT_NE(merged.find("P=\"9\""), std::string::npos);
  EXPECT_NE(merged.find("<Sub a=\"1\""), std::string::npos);
  EXPECT_EQ(merged.find("update_node"), std::string::npos);
}

// Replacing means removing the first match and then adding the marked record. The second K, with
// P="2", survives beside the new one, and its presence does not stop the addition as it would for
// an unmarked record.
TEST_F(UpdateMergeTest, OfTwoRecordsWithOneKeyOnlyTheFirstIsReplacedAndTheMarkedOneIsAdded) {
  std::string target = m_folder.Write(
      "D.xml", "<Base version=\"1\"><R Codigo=\"K\" P=\"1\"/><R Codigo=\"K\" P=\"2\"/></Base>");
  std::string update = m_folder.Write("D.upd", "<Base version=\"2\"><R Codigo=\"K\" P=\"9\" update_node=\"\"/></Base>");
  ASSERT_EQ(xmlChangeDocument(target.c_str(), update.c_str()), 1);
  std::string merged = TempFolder::Read(target);
  EXPECT_EQ(merged.find("P=\"1\""), std::string::npos);
  EXPECT_NE(merged.find("P=\"2\""), std::string::npos);
  EXPECT_NE(merged.find("P=\"9\""), std::string::npos);
}

// The target keeps version 7, so 99999 stays newer for good and the version test can never stop a
// repeat. Whether the file is written has to depend on whether the merge changed anything.
TEST_F(UpdateMergeTest, KeepVersionUpdateDoesNotRewriteAnUnchangedFile) {
  std::string target = m_folder.Write("K.xml", "<L version=\"7\"><R C=\"1\"/></L>");
  std::string update = m_folder.Write("K.upd", "<L version=\"99999\"><R C=\"2\"/></L>");
  ASSERT_EQ(xmlChangeDocument(target.c_str(), update.c_str()), 1);
  std::string first = TempFolder::Read(target);
  std::string backup = TempFolder::Read(m_folder.Path("K.bak"));
  // Equal text would not reveal that the same bytes were written again; the write time can.
  auto stamp = std::filesystem::last_write_time(target);
  EXPECT_EQ(xmlChangeDocument(target.c_str(), update.c_str()), 0);
  EXPECT_EQ(std::filesystem::last_write_time(target), stamp);
  EXPECT_EQ(TempFolder::Read(target), first);
  EXPECT_EQ(TempFolder::Read(m_folder.Path("K.bak")), backup);

  // A later update with something new: the first backup still holds the original content.
  update = m_folder.Write("K.upd", "<L version=\"99999\"><R C=\"3\"/></L>");
  // C="3" is new, so the target is written again. A backup renewed at this point would contain
  // C="2" from the first merge, and the original would be lost.
  ASSERT_EQ(xmlChangeDocument(target.c_str(), update.c_str()), 1);
  EXPECT_EQ(TempFolder::Read(m_folder.Path("K.bak")), backup);
  EXPECT_EQ(backup.find("C=\"2\""), std::string::npos);
}

TEST_F(UpdateMergeTest, MalformedFilesChangeNothing) {
  std::string target = m_folder.Write("M.xml", kTarget);
  std::string update = m_folder.Write("M.upd", "<Lista version=\"9\"><Registro Codigo=\"1\"></Lista>");
  // Two answers for two attempts: opening with the flag set to 1 tries the update beside the file,
  // and the direct call then tries it again. Both boxes name M.upd.
  m_boxes.Answer(IDOK).Answer(IDOK);
  EXPECT_EQ(xmlOpenDocument(target.c_str(), 1), 1) << "the target itself still opens";
  EXPECT_EQ(TempFolder::Read(target), kTarget);
  EXPECT_FALSE(TempFolder::Exists(m_folder.Path("M.bak")));
  EXPECT_EQ(xml::ChangeDocument(target.c_str(), update.c_str()), 0);
  ASSERT_EQ(Shown().size(), 2u);
  for (const CString& text : Shown()) {
    // 44 is the length of the expected beginning, including its last blank; the path follows it.
    EXPECT_EQ(text.Left(44), "Se ha producido un error leyendo el archivo ");
    EXPECT_GE(text.Find("M.upd"), 0);
  }

  // Here the target is the broken file. The update is well formed and newer, 9 against 1, so the
  // refusal can only come from the target.
  std::string brokenTarget = m_folder.Write("N.xml", "<Lista version=\"1\">");
  update = m_folder.Write("N.upd", "<Lista version=\"9\"/>");
  EXPECT_EQ(xml::ChangeDocument(brokenTarget.c_str(), update.c_str()), 0);
  EXPECT_EQ(TempFolder::Read(brokenTarget), "<Lista version=\"1\">");
}

// An update nested far deeper than any file of the system is refused at once: its merge would
// otherwise cost minutes and write a target of many megabytes.
TEST_F(UpdateMergeTest, UpdatesNestedBeyondTheLimitAreRefused) {
  // The 3000 nested records go well past the 1000 levels that the message names.
  std::string deep;
  for (int i = 0; i < 3000; ++i) deep += "<R Codigo=\"" + std::to_string(i) + "\">";
  for (int i = 0; i < 3000; ++i) deep += "</R>";
  std::string target = m_folder.Write("P.xml", kTarget);
  std::string update = m_folder.Write("P.upd", "<Lista version=\"4\">" + deep + "</Lista>");
  m_boxes.Answer(IDOK);
  EXPECT_EQ(xml::ChangeDocument(target.c_str(), update.c_str()), 0);
  EXPECT_EQ(TempFolder::Read(target), kTarget);
  EXPECT_FALSE(TempFolder::Exists(m_folder.Path("P.bak")));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_GE(Shown()[0].Find("P.upd. El documento XML anida sus elementos en más de 1000 niveles"), 0);

  // A target that is too deep is refused as well, but without a box: the count stays at the one
  // shown for P.upd.
  std::string deepTarget = m_folder.Write("Q.xml", "<Lista version=\"1\">" + deep + "</Lista>");
  update = m_folder.Write("Q.upd", "<Lista version=\"4\"><R Codigo=\"x\"/></Lista>");
  EXPECT_EQ(xml::ChangeDocument(deepTarget.c_str(), update.c_str()), 0) << "the load that follows reports it";
  EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(UpdateMergeTest, AFailedWriteIsReportedAndLeavesTheTarget) {
  std::string target = m_folder.Write("F.xml", kTarget);
  std::string update = m_folder.Write("F.upd", "<Lista version=\"4\"><Registro Codigo=\"25\"/></Lista>");
  // A folder with something in it takes the backup's place. The backup is written before the
  // target, so this failure leaves the target's bytes alone, and the message names the .bak path.
  std::filesystem::create_directories(m_folder.Path("F.bak") + "/blocked");  // the backup cannot be written
  m_boxes.Answer(IDOK);
  EXPECT_EQ(xml::ChangeDocument(target.c_str(), update.c_str()), 0);
  EXPECT_EQ(TempFolder::Read(target), kTarget);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], CString("No es posible guardar el archivo ") + m_folder.Path("F.bak").c_str());

  std::filesystem::remove_all(m_folder.Path("F.bak"));
  std::filesystem::create_directories(m_folder.Path("G.xml") + "/x");
  std::string blocked = m_folder.Path("G.xml");
  EXPECT_EQ(xml::ChangeDocument(blocked.c_str(), update.c_str()), 0) << "a folder is no target";
}

// The files are created from the least to the most preferred place: program folder, update folder,
// then beside the XML file. Each new one must win over those already there, which proves the
// order. Both folder arguments end in a slash.
TEST(FindUpdateFile, SearchesOnlyKnownAbsoluteFolders) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path("upd"));
  std::filesystem::create_directories(folder.Path("prog"));
  std::string xmlPath = folder.Path("Lista.xml");
  std::string updFolder = folder.Path("upd") + "/";
  std::string progFolder = folder.Path("prog") + "/";

  EXPECT_EQ(xml::FindUpdateFile(xmlPath.c_str(), updFolder.c_str(), progFolder.c_str()), "");
  folder.Write("prog/Lista.upd", "<a/>");
  EXPECT_EQ(xml::FindUpdateFile(xmlPath.c_str(), updFolder.c_str(), progFolder.c_str()), CString(progFolder.c_str()) + "Lista.upd");
  folder.Write("upd/Lista.upd", "<a/>");
  EXPECT_EQ(xml::FindUpdateFile(xmlPath.c_str(), updFolder.c_str(), progFolder.c_str()), CString(updFolder.c_str()) + "Lista.upd");
  folder.Write("Lista.upd", "<a/>");
  EXPECT_EQ(xml::FindUpdateFile(xmlPath.c_str(), updFolder.c_str(), progFolder.c_str()), CString(folder.Path("Lista.upd").c_str()));

  // Both folders hold a Lista.upd by now, so the empty result comes from the relative path and not
  // from a missing file.
  EXPECT_EQ(xml::FindUpdateFile("Lista.xml", updFolder.c_str(), progFolder.c_str()), "") << "relative: not the current directory";
  EXPECT_EQ(xml::FindUpdateFile(folder.Path("Lista").c_str(), updFolder.c_str(), progFolder.c_str()), "") << "no extension";
  EXPECT_EQ(xml::ChangeDocument(folder.Path("Lista").c_str(), folder.Path("Lista.upd").c_str()), 0);
}

}  // namespace
