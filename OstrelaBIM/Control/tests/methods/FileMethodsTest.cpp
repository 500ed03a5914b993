// The model through a host's file descriptor, undo actions and associated documents through the
// dispatch table of a sited control.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"

namespace {

class FileMethods : public bim::test::SitedControl {
 protected:
  // A descriptor of a new file in the temporary folder, read and written, removed on close.
  int TemporaryDescriptor() {
    FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    m_files.push_back(file);
    return fileno(file);
  }
  void TearDown() override {
    for (FILE* file : m_files) std::fclose(file);
    SitedControl::TearDown();
  }
  // The model stored into a new descriptor, rewound to its start.
  int StoredModel() {
    const int fd = TemporaryDescriptor();
    EXPECT_TRUE(CallBool(1022, {CComVariant(LONG(fd)), CComVariant(LONG(0))}));
    ::lseek(fd, 0, SEEK_SET);
    return fd;
  }
  std::vector<FILE*> m_files;
};

}  // namespace

TEST_F(FileMethods, SerializeStoresAndLoadsThroughTheHostsDescriptor) {
  const LONG line = AddLine({0, 0, 0}, {2, 0, 0});
  const int stored = Document().m_layers.GetEntityCount();
  const int fd = StoredModel();
  const off_t size = ::lseek(fd, 0, SEEK_END);
  ::lseek(fd, 0, SEEK_SET);
  AddLine({5, 5, 0}, {6, 6, 0});
  ASSERT_TRUE(CallBool(1022, {CComVariant(LONG(fd)), CComVariant(LONG(1))}));
  EXPECT_NE(Document().FindEntity(line), nullptr);
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), size) << "the descriptor stands where the record ends";
  EXPECT_EQ(Document().m_layers.GetEntityCount(), stored) << "loading empties the model first";

  // A record cut short: FALSE, the reason, and an empty model.
  const int cut = TemporaryDescriptor();
  std::vector<char> bytes(std::size_t(size) / 2);
  ASSERT_EQ(::pread(fd, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
  ASSERT_EQ(::write(cut, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  ::lseek(cut, 0, SEEK_SET);
  EXPECT_FALSE(CallBool(1022, {CComVariant(LONG(cut)), CComVariant(LONG(1))}));
  EXPECT_EQ(CallText(197, {}).Find("Se ha producido un error recuperando el fichero."), 0);
  EXPECT_FALSE(Document().AreThereEntities());
}

TEST_F(FileMethods, AnActionUndoneRestoresAndRedoneReapplies) {
  const LONG line = AddLine({0, 0, 0}, {2, 0, 0});
  ASSERT_TRUE(CallBool(2008, {CComVariant(line), CComVariant(SHORT(3))}));
  ASSERT_TRUE(CallBool(1025, {CComVariant(LONG(41))}));
  ASSERT_TRUE(CallBool(2008, {CComVariant(line), CComVariant(SHORT(5))}));
  EXPECT_TRUE(CallBool(1026, {CComVariant(LONG(41))}));
  EXPECT_TRUE(CallBool(1028, {CComVariant(LONG(41))}));
  EXPECT_EQ(CallLong(2007, {CComVariant(line)}), 3);
  EXPECT_TRUE(CallBool(1029, {CComVariant(LONG(41))}));
  EXPECT_EQ(CallLong(2007, {CComVariant(line)}), 5);
  for (DISPID id : {1027, 1028, 1029}) EXPECT_FALSE(CallBool(id, {CComVariant(LONG(99))})) << id;
  EXPECT_TRUE(CallBool(1027, {CComVariant(LONG(41))}));
  EXPECT_FALSE(CallBool(1028, {CComVariant(LONG(41))})) << "removed";
}

TEST_F(FileMethods, AssociatedDocumentsBecomeTheTargetAndGoBack) {
  AddLine({0, 0, 0}, {2, 0, 0});
  const int fd = StoredModel();
  ASSERT_TRUE(CallBool(1050, {CComVariant(LONG(7)), CComVariant(LONG(fd)), CComVariant(LONG(0)), CComVariant(LONG(0)),
                              CComVariant(LONG(4)), CComVariant(LONG(2)), CComVariant("Planta")}));
  EXPECT_EQ(CallLong(1053, {CComVariant(LONG(7))}), 4);
  EXPECT_EQ(CallLong(1053, {CComVariant(LONG(8))}), -1);
  EXPECT_EQ(CallLong(1051, {CComVariant(LONG(7))}), 0);
  EXPECT_NE(m_control->ActiveDocument(), m_control->MainDocument());
  EXPECT_EQ(CallLong(1051, {CComVariant(LONG(0))}), 7) << "the identifier that was active";
  EXPECT_EQ(m_control->ActiveDocument(), m_control->MainDocument());
  const LONG mainColour = Document().GetDrawColor();
  EXPECT_EQ(CallLong(1054, {CComVariant(LONG(0)), CComVariant(LONG(9))}), mainColour);
  EXPECT_EQ(Document().GetDrawColor(), 9);
  EXPECT_EQ(CallLong(1054, {CComVariant(LONG(7)), CComVariant(LONG(2))}), 4);
  EXPECT_EQ(CallLong(1053, {CComVariant(LONG(7))}), 2);
  EXPECT_TRUE(CallBool(1056, {CComVariant(LONG(7))}));
  EXPECT_TRUE(CallBool(1052, {CComVariant(LONG(7))}));
  EXPECT_FALSE(CallBool(1052, {CComVariant(LONG(7))}));
  EXPECT_FALSE(CallBool(1055, {CComVariant(LONG(7))}));
}

TEST_F(FileMethods, SettingsChaptersAndPaths) {
  EXPECT_TRUE(CallBool(1048, {CComVariant(LONG(12)), CComVariant(LONG(3))}));
  EXPECT_EQ(Document().m_chapterId, 12);
  EXPECT_EQ(Document().m_chapterKind, 3);
  EXPECT_TRUE(CallBool(1020, {CComVariant("/proyectos/nave.kvr")}));
  EXPECT_EQ(Document().m_currentFilePath, "/proyectos/nave.kvr");
  Document().m_docFlags |= 0x4;
  EXPECT_TRUE(CallBool(1023, {CComVariant(LONG(0))}));
  Document().m_docFlags &= ~DWORD(0x4);
  EXPECT_TRUE(CallBool(1024, {CComVariant(LONG(0))}));
  EXPECT_TRUE(Document().m_docFlags & 0x4);
  double offset[3] = {}, scale[3] = {1, 1, 1};
  EXPECT_FALSE(CallBool(1005, {CComVariant("/no/such.dxf"), CComVariant(LONG(987654)), CComVariant(offset),
                               CComVariant(scale), CComVariant(LONG(0))}));
}
