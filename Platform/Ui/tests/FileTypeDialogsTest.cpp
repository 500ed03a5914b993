// The shared export selector (filters and format ids of a type set, remembered per set), the
// open dialog that completes a typed name with its filter's extension, the picture open dialog
// and the progress dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Platform/Core/Registry.h"
#include "Platform/Ui/MultiExtFilterFileDialog.h"
#include "Platform/Ui/ProgressDlg.h"
#include "Platform/Ui/SelectExportFile.h"
#include "Platform/Ui/SelectImageFile.h"
#include "Platform/Ui/SelectImportFile.h"

namespace {

// A section of its own for what the selectors remember, so the tests neither read nor change other
// settings.
const kv::Profile kPerfil("Ostrela", "FileTypeDialogsTest");

class SelectExportFileTest : public ::testing::Test {
 protected:
  // The selectors store their filter and folder in the registry. Without this, values left by an
  // earlier test or run would break the checks for a first use, index 1 and no folder.
  void SetUp() override { kv::Registry::DeleteKey(kv::Hive::CurrentUser, "Software\\Ostrela\\FileTypeDialogsTest"); }
  // The hook holds this fixture's address, and each test has a fixture of its own, so it must not
  // outlive the test.
  void TearDown() override { kv::SetFileDialogHook({}); }
  // The dialog answers with the path and filter index given; what it was offered is kept.
  void Responde(const CString& ruta, DWORD filtro) {
    // The path and the filter are copied, because the callers pass temporaries that are gone when
    // the dialog opens; the fixture's fields are reached through this.
    kv::SetFileDialogHook([=, this](CFileDialog& d) {
      ofrecidos.clear();
      for (const auto& f : d.Filters()) ofrecidos.push_back(f.description);
      // Read before the answer overwrites it below, so it holds what the selector proposed and not
      // what was chosen.
      indiceInicial = d.m_ofn.nFilterIndex;
      carpetaInicial = d.m_ofn.lpstrInitialDir ? d.m_ofn.lpstrInitialDir : "";
      // An empty path stands for the user pressing Cancel; the filter is then ignored.
      if (ruta.IsEmpty()) return INT_PTR(IDCANCEL);
      d.m_ofn.nFilterIndex = filtro;
      d.SetChosenPaths({ruta});
      return INT_PTR(IDOK);
    });
  }
  std::vector<CString> ofrecidos;
  DWORD indiceInicial = 0;
  CString carpetaInicial;
};

TEST_F(SelectExportFileTest, FormatIdsFollowTheFiltersOfTheSet) {
  const struct {
    DWORD familias;
    DWORD filtro;
    // The set is a bit mask and the filter a position counted from 1 in the list that set offers.
    // The id cannot be worked out from the position: in 0x207F, filter 20 gives 37 and filter 21
    // gives 20.
    int tipo;
  } casos[] = {{0x1, 5, 5}, {0x2, 1, 10}, {0x207F, 19, 19}, {0x207F, 20, 37}, {0x207F, 21, 20}, {0x1000, 1, 36}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    Responde("/tmp/a/b.x", caso.filtro);
    CString ruta;
    int tipo = 0;
    ASSERT_TRUE(kv::SelectExportFile(nullptr, caso.familias, "", 0, ruta, tipo, kPerfil));
    EXPECT_EQ(tipo, caso.tipo);
    EXPECT_EQ(ruta, "/tmp/a/b.x");
  }
  EXPECT_TRUE(kv::FiltrosExportacion(0x400).empty());  // IFC is never offered for export
}

TEST_F(SelectExportFileTest, EachSetRemembersItsOwnFilterAndFolderAndCancelChangesNothing) {
  CString ruta;
  int tipo = 0;
  Responde("/tmp/uno/x.dwg", 4);
  ASSERT_TRUE(kv::SelectExportFile(nullptr, 0x1, "", 0, ruta, tipo, kPerfil));
  // The value's name ends in the set as eight hexadecimal digits, which keeps the sets apart.
  EXPECT_EQ(kPerfil.GetProfileInt("Settings\\File", "ExpFilterIndex_00000001", 0), 4u);
  EXPECT_EQ(kPerfil.GetProfileString("Settings\\File", "ExpFolder_00000001"), "/tmp/uno/");
  Responde("", 1);
  // A value no format has, to show that a cancel leaves the caller's variable alone.
  tipo = -1;
  EXPECT_FALSE(kv::SelectExportFile(nullptr, 0x3, "", 0, ruta, tipo, kPerfil));
  EXPECT_EQ(indiceInicial, 1u);  // 0x3 does not share 0x1's values
  EXPECT_EQ(tipo, -1);
  EXPECT_EQ(kPerfil.GetProfileString("Settings\\File", "ExpFolder_00000003"), "");
  // Cancelled too, as the dialog is opened only to see what it proposes: the filter and folder
  // stored by the first call.
  ASSERT_FALSE(kv::SelectExportFile(nullptr, 0x1, "", 0, ruta, tipo, kPerfil));
  EXPECT_EQ(indiceInicial, 4u);
  EXPECT_EQ(carpetaInicial, "/tmp/uno/");
}

TEST_F(SelectExportFileTest, ImportOffersAllTheSetsTypesTogetherFirst) {
  EXPECT_EQ(kv::FiltroImportacion(0x3),
            "Todos los tipos|*.dwg;*.dxf|AutoCAD DWG (*.dwg)|*.dwg|AutoCAD DXF (*.dxf)|*.dxf|");
  EXPECT_EQ(kv::GetFileTypeFilter(0x400), "Modelo del edificio IFC (*.ifc)|*.ifc|");
  EXPECT_EQ(kv::GetFileTypeFilter(0x2000), "");  // enhanced metafiles are written, never read

  CString ruta;
  Responde("/tmp/dos/casa.ifc", 1);
  ASSERT_TRUE(kv::SelectImportFile(nullptr, 0x2000, 0, ruta, kPerfil));
  // The set has no type that can be read, yet the dialog still opens, with the joint entry alone.
  EXPECT_EQ(ofrecidos, (std::vector<CString>{"Todos los tipos"}));

  // The joint entry is number 1, so DXF, the second type of the set, is filter 3.
  Responde("/tmp/dos/planta.dxf", 3);
  ASSERT_TRUE(kv::SelectImportFile(nullptr, 0x3, 0, ruta, kPerfil));
  EXPECT_EQ(ofrecidos, (std::vector<CString>{"Todos los tipos", "AutoCAD DWG (*.dwg)", "AutoCAD DXF (*.dxf)"}));
  EXPECT_EQ(ruta, "/tmp/dos/planta.dxf");  // no short form: the path as chosen
  EXPECT_EQ(kPerfil.GetProfileInt("Settings\\File", "ImpFilterIndex_00000003", 0), 3u);
  EXPECT_EQ(kPerfil.GetProfileString("Settings\\File", "ImpFolder_00000003"), "/tmp/dos/");

  // 0x1 keeps its own values; a cancel changes nothing.
  Responde("", 1);
  ruta = "sin cambio";
  EXPECT_FALSE(kv::SelectImportFile(nullptr, 0x1, 0, ruta, kPerfil));
  EXPECT_EQ(indiceInicial, 1u);
  EXPECT_EQ(carpetaInicial, "");
  EXPECT_EQ(ruta, "sin cambio");
  EXPECT_EQ(kPerfil.GetProfileString("Settings\\File", "ImpFolder_00000001"), "");
  ASSERT_FALSE(kv::SelectImportFile(nullptr, 0x3, 0, ruta, kPerfil));
  EXPECT_EQ(indiceInicial, 3u);
  EXPECT_EQ(carpetaInicial, "/tmp/dos/");
}

TEST(MultiExtFilterFileDialog, ANameWithoutExtensionFindsTheFileOfTheChosenFilter) {
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "MultiExtFilterTest";
  std::filesystem::create_directories(carpeta);
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // name is looked up.
  std::ofstream(carpeta / "plano.png") << "x";
  const CString sinExtension((carpeta / "plano").string().c_str());
  // The extensions are tried in the filter's order: there is no plano.bmp, so plano.png is taken.
  // With "*.bmp" alone nothing is found and the name comes back as typed.
  EXPECT_EQ(CMultiExtFilterFileDialog::CompletaExtension(sinExtension, "*.bmp;*.png"), sinExtension + ".png");
  EXPECT_EQ(CMultiExtFilterFileDialog::CompletaExtension(sinExtension, "*.bmp"), sinExtension);
  // A name that already has an extension is kept, even though plano.jpg does not exist and
  // plano.png does.
  EXPECT_EQ(CMultiExtFilterFileDialog::CompletaExtension(sinExtension + ".jpg", "*.png"), sinExtension + ".jpg");

  CMultiExtFilterFileDialog dialogo(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, "Imágenes|*.bmp;*.png||");
  kv::SetFileDialogHook([&](CFileDialog& d) {
    EXPECT_FALSE(d.m_ofn.Flags & OFN_FILEMUSTEXIST);  // the dialog checks after completing the name
    d.SetChosenPaths({sinExtension});
    return INT_PTR(IDOK);
  });
  ASSERT_EQ(dialogo.DoModal(), IDOK);
  // This test has no fixture to remove the hook, which refers to its locals.
  kv::SetFileDialogHook({});
  EXPECT_EQ(dialogo.GetPathName(), sinExtension + ".png");
}

// "foto" typed with the PNG filter chosen opens foto.png; the all-pictures filter tries bitmaps
// first; the folder is remembered and the current directory stays.
TEST_F(SelectExportFileTest, APictureTypedWithoutExtensionTakesTheChosenFiltersOne) {
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "SelectImageFileTest";
  std::filesystem::create_directories(carpeta);
  std::ofstream(carpeta / "foto.png") << "x";
  // Both files exist, so the result depends on the chosen filter alone.
  std::ofstream(carpeta / "foto.bmp") << "x";
  const CString foto = CString((carpeta / "foto").string().c_str());
  const std::filesystem::path antes = std::filesystem::current_path();
  struct Caso {
    DWORD filtro;
    const char* extension;
  };
  // Filter 7 counts from 1 and is the PNG entry at index 6 of the offered list; filter 1 covers
  // all pictures.
  for (const Caso& caso : {Caso{7, ".png"}, Caso{1, ".bmp"}}) {
    Responde(foto, caso.filtro);
    CString ruta;
    // Answers 1 for a picture chosen and 0 for a cancel.
    ASSERT_EQ(kv::SelectImageFile(ruta, 0, nullptr, kPerfil), 1);
    EXPECT_EQ(ruta, foto + caso.extension);
  }
  ASSERT_EQ(ofrecidos.size(), 13u);
  EXPECT_EQ(ofrecidos[6], "Formato PNG (*.png)");
  EXPECT_EQ(ofrecidos[10], "Archivos PDF de Adobe (*.pdf)");
  EXPECT_EQ(kPerfil.GetProfileString("Settings\\File", "ImpDirImages"), CString((carpeta.string() + "/").c_str()));
  EXPECT_EQ(std::filesystem::current_path(), antes);

  Responde("", 1);
  CString ruta = "/obra/planta.png";
  EXPECT_EQ(kv::SelectImageFile(ruta, 0, nullptr, kPerfil), 0);
  EXPECT_EQ(ruta, "/obra/planta.png");
  EXPECT_EQ(carpetaInicial, "") << "a path given opens its own folder";
  // With no path given, the dialog falls back to the folder remembered from the last picture
  // chosen.
  ruta.Empty();
  Responde("", 1);
  kv::SelectImageFile(ruta, 0, nullptr, kPerfil);
  EXPECT_EQ(carpetaInicial, CString((carpeta.string() + "/").c_str()));
}

TEST(ProgressDlg, ThePercentageWrapsAndStepItReadsCancelOnlyWhenItChanges) {
  CWnd propietario;
  ASSERT_TRUE(propietario.CreateEx(0, "Static", "propietario", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  {
    // In a block of its own, because its end is part of the test: the owner is disabled while the
    // dialog lives and must be enabled again once it is destroyed.
    kv::CProgressDlg progreso;
    ASSERT_TRUE(progreso.Create(&propietario));
    EXPECT_FALSE(propietario.IsWindowEnabled());
    CString texto;
    progreso.GetWindowText(texto);
    EXPECT_EQ(texto, "Progreso");
    const struct {
      int posicion;
      // For the range 0 to 100. Exactly 100 still shows as "100%"; past it the count starts again,
      // so 150 shows 50 and 200 shows 0.
      const char* porcentaje;
    } casos[] = {{100, "100%"}, {150, "50%"}, {200, "0%"}, {37, "37%"}};
    for (const auto& caso : casos) {
      progreso.SetPos(caso.posicion);
      progreso.GetDlgItemText(kv::CProgressDlg::kIdPorcentaje, texto);
      EXPECT_EQ(texto, caso.porcentaje);
    }
    progreso.SetRange(0, 1000);
    EXPECT_FALSE(progreso.StepIt());  // 0 % shown for the first time
    // Only notes the press. StepIt reports it later, at a step that changes the percentage shown.
    progreso.OnCancel();
    // Steps 2 to 9 of 1000 are 0.2 to 0.9 %, all shown as 0 %. The tenth is the first to reach 1
    // %.
    for (int i = 2; i < 10; ++i) EXPECT_FALSE(progreso.StepIt());  // still 0 %: Cancel is not read
    EXPECT_TRUE(progreso.StepIt());  // 1 %: Cancel is seen now, once
    // The StepIt that reported the press also used it up.
    EXPECT_FALSE(progreso.IsCancelled());
    progreso.OnCancel();
    EXPECT_TRUE(progreso.TakeCancel());
    EXPECT_FALSE(progreso.TakeCancel()) << "a press is taken once";
    // An empty range has no span to take a percentage of; StepIt must still return, and report no
    // cancel.
    progreso.SetRange(0, 0);
    EXPECT_FALSE(progreso.StepIt());
  }
  EXPECT_TRUE(propietario.IsWindowEnabled());
  propietario.DestroyWindow();
}

}  // namespace
