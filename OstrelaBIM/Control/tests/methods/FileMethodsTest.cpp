// The model through a host's file descriptor, undo actions, associated documents and the imports
// of building databases, IFC models and scanner clouds through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Document/tests/RecordedImportLog.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Keeps each temporary file open until the test ends, so a descriptor stays valid through several
// calls, and a test never closes one itself.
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
    // Closing the stream closes the descriptor that fileno gave out, so closing that separately
    // would close it twice.
    for (FILE* file : m_files) std::fclose(file);
    SitedControl::TearDown();
  }
  // The model stored into a new descriptor, rewound to its start.
  int StoredModel() {
    const int fd = TemporaryDescriptor();
    // The second argument gives the direction: 0 stores the model, 1 loads it.
    EXPECT_TRUE(CallBool(1022, {CComVariant(LONG(fd)), CComVariant(LONG(0))}));
    ::lseek(fd, 0, SEEK_SET);
    return fd;
  }
  std::vector<FILE*> m_files;
};

}  // namespace

TEST_F(FileMethods, SerializeStoresAndLoadsThroughTheHostsDescriptor) {
  const LONG line = AddLine({0, 0, 0}, {2, 0, 0});
  // Counted before the second line is added, so the same count after loading shows that line gone.
  const int stored = Document().m_layers.GetEntityCount();
  const int fd = StoredModel();
  // Seeking to the end measures the record; the rewind that follows is needed because loading
  // reads from where the descriptor stands.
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
  // pread takes an offset of its own and leaves the descriptor's position alone, though the load
  // has just moved it to the end.
  ASSERT_EQ(::pread(fd, bytes.data(), bytes.size(), 0), ssize_t(bytes.size()));
  ASSERT_EQ(::write(cut, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  ::lseek(cut, 0, SEEK_SET);
  EXPECT_FALSE(CallBool(1022, {CComVariant(LONG(cut)), CComVariant(LONG(1))}));
  // Find gives 0 only when the message starts with this sentence; more may follow it.
  EXPECT_EQ(CallText(197, {}).Find("Se ha producido un error recuperando el fichero."), 0);
  EXPECT_FALSE(Document().AreThereEntities());
}

TEST_F(FileMethods, AnActionUndoneRestoresAndRedoneReapplies) {
  const LONG line = AddLine({0, 0, 0}, {2, 0, 0});
  // Set before the action opens, so 3 is the value an undo comes back to.
  ASSERT_TRUE(CallBool(2008, {CComVariant(line), CComVariant(SHORT(3))}));
  ASSERT_TRUE(CallBool(1025, {CComVariant(LONG(41))}));
  // This change falls between the start of action 41 and its end, which makes it the one step that
  // undo takes back to 3 and redo brings again to 5.
  ASSERT_TRUE(CallBool(2008, {CComVariant(line), CComVariant(SHORT(5))}));
  EXPECT_TRUE(CallBool(1026, {CComVariant(LONG(41))}));
  EXPECT_TRUE(CallBool(1028, {CComVariant(LONG(41))}));
  EXPECT_EQ(CallLong(2007, {CComVariant(line)}), 3);
  EXPECT_TRUE(CallBool(1029, {CComVariant(LONG(41))}));
  EXPECT_EQ(CallLong(2007, {CComVariant(line)}), 5);
  for (DISPID id : {1027, 1028, 1029}) EXPECT_FALSE(CallBool(id, {CComVariant(LONG(99))})) << id;
  // 1027 drops the action, after which its number is as unknown as 99.
  EXPECT_TRUE(CallBool(1027, {CComVariant(LONG(41))}));
  EXPECT_FALSE(CallBool(1028, {CComVariant(LONG(41))})) << "removed";
}

TEST_F(FileMethods, AssociatedDocumentsBecomeTheTargetAndGoBack) {
  AddLine({0, 0, 0}, {2, 0, 0});
  // The associated document is loaded from this record, so the descriptor has to come rewound.
  const int fd = StoredModel();
  // The new document goes by identifier 7, and the 4 is the colour that 1053 answers for it below.
  ASSERT_TRUE(CallBool(1050, {CComVariant(LONG(7)), CComVariant(LONG(fd)), CComVariant(LONG(0)), CComVariant(LONG(0)),
                              CComVariant(LONG(4)), CComVariant(LONG(2)), CComVariant("Planta")}));
  EXPECT_EQ(CallLong(1053, {CComVariant(LONG(7))}), 4);
  EXPECT_EQ(CallLong(1053, {CComVariant(LONG(8))}), -1);
  // 1051 switches the active document and answers the identifier active until then: 0, the main
  // one, here, and 7 on the way back.
  EXPECT_EQ(CallLong(1051, {CComVariant(LONG(7))}), 0);
  EXPECT_NE(m_control->ActiveDocument(), m_control->MainDocument());
  EXPECT_EQ(CallLong(1051, {CComVariant(LONG(0))}), 7) << "the identifier that was active";
  EXPECT_EQ(m_control->ActiveDocument(), m_control->MainDocument());
  const LONG mainColour = Document().GetDrawColor();
  // 1054 sets a colour and answers the one it replaces, with identifier 0 for the main document.
  EXPECT_EQ(CallLong(1054, {CComVariant(LONG(0)), CComVariant(LONG(9))}), mainColour);
  EXPECT_EQ(Document().GetDrawColor(), 9);
  EXPECT_EQ(CallLong(1054, {CComVariant(LONG(7)), CComVariant(LONG(2))}), 4);
  EXPECT_EQ(CallLong(1053, {CComVariant(LONG(7))}), 2);
  EXPECT_TRUE(CallBool(1056, {CComVariant(LONG(7))}));
  EXPECT_TRUE(CallBool(1052, {CComVariant(LONG(7))}));
  // The first 1052 used up the identifier, so a second one fails, and so does 1055.
  EXPECT_FALSE(CallBool(1052, {CComVariant(LONG(7))}));
  EXPECT_FALSE(CallBool(1055, {CComVariant(LONG(7))}));
}

TEST_F(FileMethods, SettingsChaptersAndPaths) {
  EXPECT_TRUE(CallBool(1048, {CComVariant(LONG(12)), CComVariant(LONG(3))}));
  EXPECT_EQ(Document().m_chapterId, 12);
  EXPECT_EQ(Document().m_chapterKind, 3);
  EXPECT_TRUE(CallBool(1020, {CComVariant("/proyectos/nave.kvr")}));
  EXPECT_EQ(Document().m_currentFilePath, "/proyectos/nave.kvr");
  // The bit is set by hand for 1023 and cleared again for 1024, which must set it itself.
  Document().m_docFlags |= 0x4;
  EXPECT_TRUE(CallBool(1023, {CComVariant(LONG(0))}));
  Document().m_docFlags &= ~DWORD(0x4);
  EXPECT_TRUE(CallBool(1024, {CComVariant(LONG(0))}));
  EXPECT_TRUE(Document().m_docFlags & 0x4);
  double offset[3] = {}, scale[3] = {1, 1, 1};
  EXPECT_FALSE(CallBool(1005, {CComVariant("/no/such.dxf"), CComVariant(LONG(987654)), CComVariant(offset),
                               CComVariant(scale), CComVariant(LONG(0))}));
}

// 1005 reaches the document's import into a layer: an empty path asks in the drawings' dialog, and
// a file that brings nothing costs the layer nothing, whatever the flags ask.
TEST_F(FileMethods, ImportToLayerAsksWithoutAPathAndKeepsTheLayerWhenNothingComes) {
  const LONG layer = CurrentLayer("Plano", 1);
  const LONG line = AddLine({0, 0, 0}, {2, 0, 0});
  double origin[3] = {10, 0, 0}, scale[3] = {2, 2, 2};
  const auto importToLayer = [&](const CString& path, LONG flags) {
    return CallBool(1005, {CComVariant(path), CComVariant(layer), CComVariant(origin), CComVariant(scale),
                           CComVariant(flags)});
  };
  std::vector<CString> offered;
  // The hook stands in for the user: it notes the patterns offered and cancels. The earlier hook
  // goes back at once, since this one refers to locals.
  const kv::FileDialogHook previous = kv::SetFileDialogHook([&](CFileDialog& dialog) -> INT_PTR {
    for (const CFileDialog::Filter& filter : dialog.Filters()) offered.push_back(filter.patterns);
    return IDCANCEL;
  });
  EXPECT_FALSE(importToLayer(CString(), 1)) << "cancelled";
  kv::SetFileDialogHook(previous);
  EXPECT_EQ(offered, std::vector<CString>{"*.dxf;*.dwg;"});

  const std::filesystem::path drawing = std::filesystem::temp_directory_path() / "methods_plano.dxf";
  // A section opens here and the file ends without closing it, so reading fails.
  std::ofstream(drawing) << "0\nSECTION\n";
  // Events of the setup are dropped, so a later search finds only what the imports raised.
  m_events.events.clear();
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_FALSE(importToLayer(drawing.c_str(), 1)) << "a file cut short: nothing could be read";
  EXPECT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(m_events.Find(7), nullptr) << "no removal asked";
  EXPECT_NE(Document().FindEntity(line), nullptr);
  // Opening the stream anew truncates the file, leaving the end marker alone.
  std::ofstream(drawing) << "0\nEOF\n";
  EXPECT_TRUE(importToLayer(drawing.c_str(), 1)) << "an empty drawing reads";
  EXPECT_EQ(m_events.Find(7), nullptr) << "and brings nothing to take the layer's place";
  EXPECT_NE(Document().FindEntity(line), nullptr);
  EXPECT_EQ(CallText(1013, {}), drawing.c_str());
  std::filesystem::remove(drawing);
}

// A given file is read by its row's kind into the document and announced to the host before and
// after; an empty path asks through the row's own dialog, and a cancelled one brings nothing.
TEST_F(FileMethods, DatabasesIfcModelsAndCloudsComeInThroughTheirRows) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "methods_imports";
  fs::create_directories(folder);
  std::ofstream(folder / "casa.xml") << "<OSTRELAXMLDataBase><LayersTable><Layer Id=\"1\" Name=\"Planta\"/>"
                                        "</LayersTable></OSTRELAXMLDataBase>";
  std::ofstream(folder / "convertido.xml") << "<OSTRELAXMLDataBase><LayersTable><Layer Id=\"1\" Name=\"IFC\"/>"
                                              "</LayersTable></OSTRELAXMLDataBase>";
  std::ofstream(folder / "casa.ifc") << "ISO-10303-21;";
  std::ofstream(folder / "nube.pts") << "3\n10 20 5 0\n14 20 7 0\n12 26 6 0\n";
  const fs::path converter = folder / "convertidor";
  // A shell script plays the converter: its second argument is the output path, and it copies the
  // prepared building database there, so a layer "IFC" shows that the converter ran.
  std::ofstream(converter) << "#!/bin/sh\ncp '" << (folder / "convertido.xml").string() << "' \"$2\"\n";
  fs::permissions(converter, fs::perms::owner_all);
  Document().m_profile.WriteProfileString("Settings", "IFCConverter", converter.c_str());
  CRecordedLog log;
  const ImportLogMaker previousLog = SetImportLogMaker(RecordInto(log));

  // One row per import: its dispatch number, the file to give, whether a flags argument follows
  // the path, the kind told to the host, the filter its dialog opens with, and a check that the
  // file's content has arrived.
  const struct {
    const char* what;
    DISPID id;
    const char* file;
    bool takesOptions;
    LONG kind;
    const char* filter;
    std::function<bool()> brought;
  } cases[] = {
      {"building database", 1012, "casa.xml", false, 1, "Ostrela (*.xml)",
       [&] { return Document().m_layers.FindLayerByName("Planta") != nullptr; }},
      {"IFC model", 1007, "casa.ifc", true, 3, "Modelo del edificio IFC (*.ifc;*.ifx)",
       [&] { return Document().m_layers.FindLayerByName("IFC") != nullptr; }},
      {"scanner cloud", 1016, "nube.pts", true, 5, "Todos los formatos (*.pts;*.ptx;*.las)",
       [&] { return Document().AreThereEntities() != FALSE; }},
  };
  for (const auto& c : cases) {
    const CString path = (folder / c.file).c_str();
    const auto import = [&](const CString& given) {
      std::vector<CComVariant> args{CComVariant(given)};
      if (c.takesOptions) args.emplace_back(LONG(0));
      return CallBool(c.id, std::move(args));
    };
    // The model is emptied first, because what an earlier row or round brought would pass for this
    // one's.
    EXPECT_TRUE(CallBool(1021, {}));
    ASSERT_FALSE(c.brought()) << c.what;
    m_events.events.clear();
    EXPECT_TRUE(import(path)) << c.what;
    EXPECT_TRUE(c.brought()) << c.what;
    std::vector<std::vector<LONG>> phases;
    // Event 45 carries the path, the kind and the phase, so the building database must give {1, 1}
    // before the import and {1, 2} after, in that order and no more.
    for (const auto& event : m_events.events) {
      if (event.id != 45) continue;
      EXPECT_EQ(event.args[0].Text(), path) << c.what;
      phases.push_back({event.args[1].Long(), event.args[2].Long()});
    }
    EXPECT_EQ(phases, (std::vector<std::vector<LONG>>{{c.kind, 1}, {c.kind, 2}})) << c.what;

    for (const bool confirmed : {true, false}) {
      EXPECT_TRUE(CallBool(1021, {}));
      CString offered;
      kv::FileDialogHook previous = kv::SetFileDialogHook([&](CFileDialog& dialog) -> INT_PTR {
        if (!dialog.Filters().empty()) offered = dialog.Filters().front().description;
        // The path is chosen even when the answer is a cancel, so the import has to go by the
        // answer and not by the path.
        dialog.SetChosenPaths({path});
        return confirmed ? IDOK : IDCANCEL;
      });
      EXPECT_EQ(import(CString()), confirmed) << c.what;
      kv::SetFileDialogHook(previous);
      EXPECT_EQ(offered, c.filter) << c.what;
      EXPECT_EQ(c.brought(), confirmed) << c.what << (confirmed ? ": chosen" : ": cancelled");
    }
  }
  SetImportLogMaker(previousLog);
  fs::remove_all(folder);
}

// A file named as a LAS cloud that does not start with the format's signature is refused in a box,
// and nothing comes into the model.
TEST_F(FileMethods, ALasFileWithoutItsSignatureIsRefusedInABox) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "methods_nube_falsa.las";
  // At 404 bytes the file is longer than a LAS header, which leaves the wrong first four bytes as
  // what is refused.
  std::ofstream(file, std::ios::binary) << "PK\3\4" << std::string(400, 'x');
  CRecordedLog log;
  const ImportLogMaker previousLog = SetImportLogMaker(RecordInto(log));
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  CallBool(1016, {CComVariant(file.c_str()), CComVariant(LONG(0))});
  // Put back before the assertions, since a failed ASSERT leaves the test at once.
  SetImportLogMaker(previousLog);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Invalid file format");
  EXPECT_EQ(boxes.Boxes()[0].type, MB_OK) << "an OK button alone";
  EXPECT_FALSE(Document().AreThereEntities());
  std::filesystem::remove(file);
}
