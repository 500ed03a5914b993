// Files entering the model: the reader chosen by the extension, the events around the drawing
// import, and the import dialog with the folders it remembers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/RecordedImportLog.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace fs = std::filesystem;

namespace {

// The event carries two values, the kind of file and the phase. The tests below see kind 2 for
// drawings, 3 for IFC, 4 for SketchUp and 5 for point clouds. Phase 1 comes before the import and
// phase 2 after it, with 0 for a refused SketchUp file.
constexpr DISPID kImportEvent = 45;

// Gives each test a document and a scratch folder that is deleted afterwards.
class Import : public DocumentTest {
 protected:
  // The process id in the name keeps test programs running at the same time out of each other's
  // folder.
  Import() : folder(fs::temp_directory_path() / ("import_" + std::to_string(::getpid()))) {
    fs::create_directories(folder);
    doc.m_blocks.Reset();
  }
  ~Import() override { fs::remove_all(folder); }
  // Writes the first two lines of a DXF file and nothing more, whatever the extension, so the file
  // exists but a drawing reader refuses it as cut short. The stream is a temporary and closes at
  // the end of its statement, so the file is complete before its path is returned.
  CString Touch(const char* name) {
    std::ofstream(folder / name) << "0\nSECTION\n";
    return (folder / name).c_str();
  }
  fs::path folder;
};

TEST_F(Import, TheExtensionChoosesTheReaderWithoutRegardToCase) {
  const CString library = WriteSquareBlocksLibrary((folder / "Simbolos.sb3").string(), {"A"}, 1.0).c_str();
  EXPECT_TRUE(doc.Import(library, 2, nullptr));
  EXPECT_TRUE(doc.m_blocks.FindBlockByName("A"));
  EXPECT_TRUE(host.events.empty()) << "the symbol library fires no event";
  EXPECT_FALSE(doc.Import((folder / "missing.sb3").c_str(), 2, nullptr));

  for (const char* name : {"A.DWG", "b.Dxf"}) {
    host.events.clear();
    // A new script for each file, so the count of boxes further down belongs to this import only.
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    const CString path = Touch(name);
    EXPECT_TRUE(doc.Import(path, 2, nullptr)) << name << ": a drawing import answers TRUE once started";
    ASSERT_EQ(host.events.size(), 2u) << name;
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(host.events[i].id, kImportEvent);
      EXPECT_EQ(host.events[i].texts, std::vector<CString>{path});
      // The two events differ only in the phase: {2, 1}, then {2, 2}. The second comes even though
      // the reader refused the file.
      EXPECT_EQ(host.events[i].values, (std::vector<double>{2, double(i + 1)})) << name;
    }
    EXPECT_EQ(boxes.Texts().size(), 1u) << name << ": the file is refused, and said to be";
    EXPECT_EQ(doc.m_lastInputOutputFileName, path);
  }
  host.events.clear();
  {
    kv::MessageBoxScript boxes;  // the SketchUp library is missing here: the import says so
    boxes.Answer(IDOK).Answer(IDOK);
    EXPECT_FALSE(doc.Import(Touch("casa.skp"), 2, nullptr));
  }
  ASSERT_EQ(host.events.size(), 2u);
  EXPECT_EQ(host.events[0].values, (std::vector<double>{4, 1}));
  EXPECT_EQ(host.events[1].values, (std::vector<double>{4, 0})) << "a refused SketchUp file ends in phase 0";
  host.events.clear();
  // With an unknown extension, or none, no reader is chosen, so the import fails before any event
  // is fired.
  EXPECT_FALSE(doc.Import(Touch("notas.txt"), 2, nullptr));
  EXPECT_FALSE(doc.Import(Touch("sin_extension"), 2, nullptr));
  EXPECT_TRUE(host.events.empty());
}

TEST_F(Import, TheDialogImportsEveryChosenFileAndRemembersTheFolderUnderTheFilterItClosedOn) {
  const struct {
    int filterIndex;
    int files;
    const char* value;
  } cases[] = {{5, 3, "SKPImportFolder"}, {1, 1, "DrawingImportFolder"}, {4, 1, "SB3ImportFolder"}};
  for (const auto& c : cases) {
    std::vector<CString> chosen;
    for (int i = 0; i < c.files; ++i) chosen.push_back(Touch(("m" + std::to_string(i) + ".sb").c_str()));
    int offered = 0;
    // Stands in for the user: it notes how many filters were offered, leaves the dialog on the
    // wanted one and hands over the chosen paths. It captures locals of this round by reference,
    // so the previous hook is put back before the round ends.
    kv::FileDialogHook previous = kv::SetFileDialogHook([&](CFileDialog& dialog) -> INT_PTR {
      offered = int(dialog.Filters().size());
      dialog.m_ofn.nFilterIndex = DWORD(c.filterIndex);
      dialog.SetChosenPaths(chosen);
      return IDOK;
    });
    // An empty path is what makes Import open the dialog.
    EXPECT_TRUE(doc.Import(CString(), c.filterIndex, nullptr)) << c.value;
    kv::SetFileDialogHook(previous);
    EXPECT_EQ(offered, 5);
    // Each filter has its own profile key, and the value is the folder of the chosen files, not a
    // file's path.
    EXPECT_EQ(doc.m_profile.GetProfileString("Settings", c.value, ""), CString(folder.c_str())) << c.value;
  }

  kv::FileDialogHook previous = kv::SetFileDialogHook([](CFileDialog&) -> INT_PTR { return IDCANCEL; });
  EXPECT_FALSE(doc.Import(CString(), 2, nullptr));
  kv::SetFileDialogHook(previous);
}

// Keeps the values of the import events in the order they were fired and leaves out events with
// other ids, which an import may also cause.
std::vector<std::vector<double>> ImportPhases(const CRecordingHost& host) {
  std::vector<std::vector<double>> phases;
  for (const CRecordedEvent& e : host.events)
    if (e.id == kImportEvent) phases.push_back(e.values);
  return phases;
}

// The converter's place: a script that records its arguments and writes the database it is given
// (or nothing) where its second argument says.
class IfcImport : public Import {
 protected:
  IfcImport() {
    // The log maker is shared by the whole program, so the previous one is kept here and put back
    // by the destructor.
    previousLog = SetImportLogMaker([](UINT) { return std::make_unique<CRecordedLog>(); });
    std::ofstream(folder / "casa.ifc") << "ISO-10303-21;";
    ifc = (folder / "casa.ifc").c_str();
  }
  ~IfcImport() override { SetImportLogMaker(previousLog); }
  // Writes a shell script in the converter's place and names it in the profile, where the import
  // looks for it. The script lists its arguments one to a line in "args". If `writes` is true it
  // also copies db.xml to the path in its second argument, otherwise it produces no database.
  void InstallConverter(bool writes) {
    const fs::path script = folder / "convertidor";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << (folder / "args").string()
                          << "'\n" << (writes ? "cp '" + (folder / "db.xml").string() + "' \"$2\"\n" : "");
    // Without the execute permission the script couldn't be started.
    fs::permissions(script, fs::perms::owner_all);
    // The only content is a layer named "IFC", so finding that layer in the document proves that
    // the database was read.
    std::ofstream(folder / "db.xml") << "<OSTRELAXMLDataBase><LayersTable><Layer Id=\"1\" Name=\"IFC\"/>"
                                        "</LayersTable></OSTRELAXMLDataBase>";
    doc.m_profile.WriteProfileString("Settings", "IFCConverter", script.c_str());
  }
  // Reads back what the script recorded, one argument per line. The file is rewritten on each run,
  // so this tells of the latest one.
  std::vector<std::string> Arguments() const {
    std::ifstream in(folder / "args");
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) args.push_back(line);
    return args;
  }
  ImportLogMaker previousLog;
  CString ifc;
};

TEST_F(IfcImport, AMissingConverterIsSaidAndBringsNothing) {
  doc.m_profile.WriteProfileString("Settings", "IFCConverter", (folder / "ninguno").c_str());
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  EXPECT_FALSE(doc.Import(ifc, 2, nullptr));
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0],
            "No se ha encontrado la herramienta de intercambio de ficheros IFC. Verifique que ha instalado "
            "correctamente Componentes Comunes");
  // Phase 2 is fired even though nothing came in, so only the return value tells a failure from a
  // success.
  EXPECT_EQ(ImportPhases(host), (std::vector<std::vector<double>>{{3, 1}, {3, 2}}));
}

TEST_F(IfcImport, TheConverterRunsByItsArgumentsAndItsDatabaseIsReadAndDeleted) {
  const struct {
    bool writes;
    bool imported;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    InstallConverter(c.writes);
    // Removes the "IFC" layer of the first round, which would otherwise be found in the second,
    // where the converter writes nothing.
    doc.m_layers.Reset();
    host.events.clear();
    EXPECT_EQ(doc.ImportByExtension(ifc, nullptr), c.imported ? TRUE : FALSE) << c.writes;
    EXPECT_EQ(bool(doc.m_layers.FindLayerByName("IFC")), c.imported);
    const std::vector<std::string> args = Arguments();
    // The converter receives the source file, the path for its database, the switch and the
    // option, in that order. The script depends on the database being second.
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], ifc.GetString());
    EXPECT_EQ(args[2], "-IFC2XML");
    EXPECT_EQ(args[3], "0");
    EXPECT_EQ(fs::path(args[1]).extension(), ".xml");
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // name begins with the prefix.
    EXPECT_EQ(fs::path(args[1]).filename().string().rfind("DIrod", 0), 0u);
    EXPECT_FALSE(fs::exists(args[1])) << "the converter's database goes";
    EXPECT_EQ(ImportPhases(host), (std::vector<std::vector<double>>{{3, 1}, {3, 2}}));
  }
  // Through the dialog the option reaches the converter.
  InstallConverter(true);
  const std::vector<CString> chosen{ifc};
  kv::FileDialogHook previous = kv::SetFileDialogHook([&](CFileDialog& dialog) -> INT_PTR {
    dialog.SetChosenPaths(chosen);
    return IDOK;
  });
  // The empty path opens the dialog, and the 7 then has to arrive as the converter's last
  // argument.
  EXPECT_TRUE(doc.ImportIFC(CString(), 7, nullptr));
  kv::SetFileDialogHook(previous);
  EXPECT_EQ(Arguments().back(), "7");
  EXPECT_EQ(doc.m_profile.GetProfileString("Settings", "IfcImpDir", ""), CString(folder.c_str()));
  EXPECT_TRUE(doc.ImportIFC(ifc, 7, nullptr));
  EXPECT_EQ(Arguments().back(), "0") << "a given path takes the import by extension";
}

TEST_F(Import, APointCloudIsCentredInPlanAndStandsOnZero) {
  CRecordedLog recorded;
  CRecordedLog* log = &recorded;
  // The log goes into the local object, so the previous maker must be put back before that object
  // is destroyed.
  const ImportLogMaker previous = SetImportLogMaker(RecordInto(recorded));
  // Three points with X from 10 to 14, Y from 20 to 26 and Z from 5 to 7. The middle of the base
  // is (12, 23, 5), so the import has to shift the cloud by (-12, -23, -5).
  std::ofstream(folder / "nube.pts") << "3\n10 20 5 0\n14 20 7 0\n12 26 6 0\n";
  std::ofstream(folder / "vacia.pts") << "0\n";
  EXPECT_TRUE(doc.Import((folder / "nube.pts").c_str(), 2, nullptr));
  EXPECT_TRUE(log->finished);
  ASSERT_FALSE(log->lines.empty());
  EXPECT_EQ(log->lines.front(), "IMPORTACIÓN DE NUBE DE PUNTOS\r\n\r\n");
  EXPECT_TRUE(log->Has("Fichero:\tnube.pts\r\n"));
  EXPECT_TRUE(log->Has("Centrando en el origen...\r\n"));
  EXPECT_TRUE(log->Has("Añadiendo al modelo...\r\n"));
  // Three points are far below the size at which a cloud is split.
  EXPECT_FALSE(log->Has("Descomponiendo...\r\n"));
  CEntsGroup clouds;
  doc.m_layers.CollectEntitiesOfClass(clouds, RUNTIME_CLASS(CScannerPointsCloud));
  ASSERT_EQ(clouds.GetSize(), 1);
  CEntity* cloud = clouds.Entities()[0];
  cloud->UpdateBoundingCube();
  // Centred in plan but not in height: the middle of the base comes to the origin, and the cloud
  // stands on Z = 0.
  EXPECT_TRUE(cloud->GetBoundingCube()->GetBottomCenter().IsEqual(CVector(0, 0, 0), 1e-6));
  EXPECT_EQ(ImportPhases(host), (std::vector<std::vector<double>>{{5, 1}, {5, 2}}));

  host.events.clear();
  // Overwrites the record in place, which clears the lines and the finished mark while `log` goes
  // on pointing at the same object.
  recorded = CRecordedLog();
  EXPECT_FALSE(doc.Import((folder / "vacia.pts").c_str(), 2, nullptr)) << "a cloud without points brought nothing";
  EXPECT_TRUE(log->finished);
  EXPECT_FALSE(log->Has("Centrando en el origen...\r\n"));
  EXPECT_EQ(ImportPhases(host), (std::vector<std::vector<double>>{{5, 1}, {5, 2}}));
  SetImportLogMaker(previous);
}

TEST_F(Import, ACloudOfMoreThanTwoAndAHalfMillionPointsIsSplitIntoTiles) {
  CRecordedLog recorded;
  const ImportLogMaker previous = SetImportLogMaker(RecordInto(recorded));
  // The model's clouds and the points they hold.
  const auto clouds = [&] {
    CEntsGroup found;
    doc.m_layers.CollectEntitiesOfClass(found, RUNTIME_CLASS(CScannerPointsCloud));
    std::uint64_t held = 0;
    // The cast holds because only entities of this class were collected.
    for (const CEntity* cloud : found.Entities()) held += static_cast<const CScannerPointsCloud*>(cloud)->GetPointCount64();
    return std::pair{found.GetSize(), held};
  };
  // The largest cloud that stays whole and the smallest that is split: the limit itself still
  // counts as whole.
  for (const std::uint64_t points : {std::uint64_t(2500000), std::uint64_t(2500001)}) {
    const fs::path file = folder / "grande.pts";
    {
      std::ofstream out(file);
      out << points << '\n';
      // Lays the points out on a flat grid 2000 wide. 2500000 points fill the rows 0 to 1249, and
      // the one extra point starts row 1250.
      for (std::uint64_t i = 0; i < points; ++i) out << i % 2000 << ' ' << i / 2000 << " 0\n";
    }
    recorded = CRecordedLog();
    // The first round's cloud stays in the model, so the checks compare the counts before and
    // after each import.
    const auto [cloudsBefore, pointsBefore] = clouds();
    EXPECT_TRUE(doc.Import(file.c_str(), 2, nullptr)) << points;
    const auto [cloudsAfter, pointsAfter] = clouds();
    EXPECT_EQ(pointsAfter - pointsBefore, points) << "no point lost or doubled";
    const bool split = points > 2500000;
    EXPECT_EQ(recorded.Has("Descomponiendo...\r\n"), split) << points;
    if (split) EXPECT_GT(cloudsAfter - cloudsBefore, 1) << points;
    else EXPECT_EQ(cloudsAfter - cloudsBefore, 1) << points;
  }
  SetImportLogMaker(previous);
}

// The layer's entities make way only for what the files bring: a file that brings nothing leaves
// them where they are, whatever the flags ask.
TEST_F(Import, IntoALayerNeedsTheLayerAndEmptiesItOnlyForWhatComes) {
  // An empty path would normally open the dialog. Here the layer must be found missing first, so
  // the hook fails the test if it is ever called.
  kv::FileDialogHook previous = kv::SetFileDialogHook([](CFileDialog&) -> INT_PTR {
    ADD_FAILURE() << "no dialog for an unknown layer";
    return IDCANCEL;
  });
  EXPECT_FALSE(doc.ImportToLayer(CString(), 9999, nullptr, nullptr, 1));
  kv::SetFileDialogHook(previous);

  CLayer* layer = doc.m_layers.CreateLayer("Destino", 7, layer_flags::kVisible);
  auto* line = new CLine(CVector(0, 0, 0), CVector(1, 0, 0));
  const int lineHandle = doc.AddEntity(line, false, layer, 0);
  ASSERT_TRUE(lineHandle);
  const CString drawing = Touch("plano.dxf");
  // Both values of the flags must give the same result, since the cut-short file brings nothing.
  for (int flags : {0, 1}) {
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(doc.ImportToLayer(drawing, layer->GetHandle(), nullptr, nullptr, flags)) << "a file cut short";
    EXPECT_EQ(boxes.Texts().size(), 1u) << "the file's refusal is said";
    // The removal isn't even announced, so a file that fails to read has to be noticed before the
    // layer is touched.
    EXPECT_FALSE(host.Last(host_event::kRemovalRequested)) << flags;
    // Compares pointers: the very same line must still be there, not a copy under its handle.
    EXPECT_EQ(doc.FindEntity(lineHandle), line) << flags;
    EXPECT_EQ(doc.m_lastInputOutputFileName, drawing);
  }
}

// The file's coordinates are moved by the origin first, then scaled.
TEST(ImportPlacement, MovesByTheOriginThenScales) {
  const double origin[3] = {10, -2, 1}, scale[3] = {2, 3, 0.5};
  double point[3] = {1, 2, 4};
  // X is (1 + 10) * 2 = 22, Y is (2 - 2) * 3 = 0 and Z is (4 + 1) * 0.5 = 2.5. Scaling first would
  // give 12, 4 and 3, so the numbers do tell the order.
  CIGDoc::ImportPlacement(origin, scale).TransformPoint3(point);
  EXPECT_DOUBLE_EQ(point[0], 22);
  EXPECT_DOUBLE_EQ(point[1], 0);
  EXPECT_DOUBLE_EQ(point[2], 2.5);
  // A null origin means no shift and a null scale means a factor of 1.
  EXPECT_TRUE(CIGDoc::ImportPlacement(nullptr, nullptr).IsIdentity());
}

}  // namespace
