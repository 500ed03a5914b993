// The shipped symbol libraries as a new project imports them: every symbol of the program's table
// with its category and connection points, the pipe pieces to their true length, and the sheet
// formats the detail sheet asks for.
#include <cmath>
#include <filesystem>
#include <set>

#include "Kelvora/Network/TablaSimbolos.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "Kelvora/Network/tests/PintaVista.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Opens a new document on top of RedTest's set-up and checks the symbols the engine then holds
// against kSimbolosBiblioteca. The measuring tests look a symbol up by name, get its id and
// compare its category, points or length; Conexion and Grados turn its connection points into
// numbers they can compare. The sheet tests draw the symbols and write PNG files under the binary
// directory, where the code checks only that the calls and the saving succeed. The tests work on
// the engine's one current document, so each depends on this set-up having run first.
class Bibliotecas : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    // The shipped libraries, not the tests' own.
    const kv::MessageBoxAnswerer anterior = kv::SetMessageBoxHook([](const kv::MessageBoxRequest& caja) {
      // A message box raised while the document is made becomes a failure carrying its text. It is
      // answered with IDOK, so the call goes on without a person.
      ADD_FAILURE() << caja.text.ToUtf8();
      return IDOK;
    });
    ASSERT_EQ(proyecto->NuevoDocumento(), 1);
    kv::SetMessageBoxHook(anterior);
  }

  struct Punto {
    double x, y, z;
  };
  static Punto Conexion(DWORD simbolo, int i) {
    // NaN equals nothing, so if the engine leaves the point unfilled, the callers' comparisons
    // fail too instead of passing on a stray 0.
    double p[3] = {NAN, NAN, NAN};
    EXPECT_TRUE(sgDamePuntoConexion3DSimbolo(simbolo, i, p));
    return {p[0], p[1], p[2]};
  }
  // The angle is signed and seen in plan, z being ignored: (1, 1) gives 45 and a point below the x
  // axis gives a negative angle.
  static double Grados(const Punto& p) { return std::atan2(p.y, p.x) * 180 / M_PI; }
};

CString Nombre(DWORD id) {
  char nombre[256] = {};
  sgDameNombreSimbolo(id, nombre, sizeof nombre);
  return nombre;
}

}  // namespace

TEST_F(Bibliotecas, EverySymbolOfTheTableHasItsCategoryAndPointsWithPointZeroAtTheBase) {
  for (const SimboloBiblioteca& s : kSimbolosBiblioteca) {
    SCOPED_TRACE(s.nombre);
    const DWORD id = sgGetIdSimbolo(s.nombre);
    ASSERT_NE(id, 0u);
    unsigned short categoria = 0xFFFF;
    ASSERT_TRUE(sgDameCategoriaSimbolo(id, &categoria));
    EXPECT_EQ(categoria, s.categoria);
    // Stops at a wrong count, because the loop below reads points up to s.puntos - 1.
    ASSERT_EQ(sgDameNumeroPuntosConexionSimbolo(id), s.puntos);
    double base[2] = {NAN, NAN};
    ASSERT_TRUE(sgDamePuntoBaseSimbolo(id, &base[0], &base[1]));
    EXPECT_EQ(base[0], 0.0);
    EXPECT_EQ(base[1], 0.0);
    const Punto cero = Conexion(id, 0);
    EXPECT_EQ(cero.x, 0.0);
    EXPECT_EQ(cero.y, 0.0);
    for (int i = 1; i < s.puntos; ++i) {
      const Punto p = Conexion(id, i);
      // A "puntual" symbol has its points on the base in plan. Their z is not compared, so they
      // may differ in height.
      if (s.puntual) {
        EXPECT_EQ(p.x, 0.0) << i;
        EXPECT_EQ(p.y, 0.0) << i;
      } else {
        EXPECT_GE(std::hypot(p.x, p.y), 0.1) << i;  // ends apart, the shortest piece 0.1 m
      }
    }
  }
}

TEST_F(Bibliotecas, TheLibrariesHoldNoElementSymbolTheTableDoesNotName) {
  std::set<CString> tabla;
  for (const SimboloBiblioteca& s : kSimbolosBiblioteca) tabla.insert(s.nombre);
  int elementos = 0;
  // Id 0 ends the walk, both for an empty library and after the last symbol.
  for (DWORD id = sgDamePrimerSimbolo(); id; id = sgDameSiguienteSimbolo(id)) {
    unsigned short categoria = 0;
    ASSERT_TRUE(sgDameCategoriaSimbolo(id, &categoria));
    if (categoria == 0) continue;  // the installation details
    EXPECT_TRUE(tabla.count(Nombre(id))) << Nombre(id);
    ++elementos;
  }
  // The loop shows that each element symbol is in the table; equal counts then show, as long as
  // names don't repeat in the library, that no table name is missing from it.
  EXPECT_EQ(elementos, int(tabla.size()));
}

TEST_F(Bibliotecas, PipePiecesAreTheirNamesLength) {
  for (int n = 1; n <= simbolos_detalle::kPiezasTuberia; ++n) {
    CString nombre;
    nombre.Format("KVRF_TUB%02d_01M", n);
    SCOPED_TRACE(nombre.GetString());
    // Starts at a value that is neither yes nor no, so the 0 expected below must have been written
    // by the call.
    int flexible = -1;
    const double metros = CElmConducto::LongitudDeSimbolo(nombre, flexible);
    EXPECT_EQ(flexible, 0);
    EXPECT_DOUBLE_EQ(metros, n / 10.0);
    // Ties the length read from the name to the drawn geometry: for n = 7, KVRF_TUB07_01M must
    // read as 0.7 m and end at (0.7, 0).
    const Punto fin = Conexion(sgGetIdSimbolo(nombre), 1);
    EXPECT_DOUBLE_EQ(fin.x, metros);
    EXPECT_EQ(fin.y, 0.0);
  }
  // A literal length, so this check does not lean on LongitudDeSimbolo as the loop does.
  EXPECT_DOUBLE_EQ(Conexion(sgGetIdSimbolo("KVRF_TUB09_01M"), 1).x, 0.9);
}

TEST_F(Bibliotecas, The45DegreePiecesAndHosesMeasureWhatTheirNamesSay) {
  for (const char* nombre : {"KVRF_TUB45_1M", "KVRF_TUB45_05M"}) {
    const Punto fin = Conexion(sgGetIdSimbolo(nombre), 1);
    // Length is measured straight from the base to point 1. An end at (0.7071, 0.7071) gives
    // 0.99999, inside the tolerance.
    EXPECT_NEAR(std::hypot(fin.x, fin.y), 1.0, 1e-4) << nombre;
    EXPECT_NEAR(Grados(fin), 45.0, 0.01) << nombre;
  }
  const struct {
    const char* nombre;
    double metros;
  } mangueras[] = {{"KVRF_TFLEX_1M", 1.0}, {"KVRF_TFLEX_05M", 0.5}};
  for (const auto& m : mangueras) {
    const Punto fin = Conexion(sgGetIdSimbolo(m.nombre), 1);
    EXPECT_NEAR(fin.x, m.metros, 1e-9) << m.nombre;
    EXPECT_NEAR(fin.y, 0.0, 1e-9) << m.nombre;
  }
}

TEST_F(Bibliotecas, TheSBentTubesChordRuns16Point7DegreesBelowItsAxis) {
  // Negative because the end lies below the axis: a drop of 0.3 for each 1 along x gives about
  // -16.7.
  EXPECT_NEAR(Grados(Conexion(sgGetIdSimbolo("KVRF_ACCES06"), 1)), -16.7, 0.1);
}

TEST_F(Bibliotecas, EverySheetFormatIsInItsLibrary) {
  ASSERT_TRUE(sgImportaSBL(kv::ProgramFolder() + "Formatos.sbl"));
  for (const char* papel : {"A1", "A2", "A3", "A4"})
    for (const char* orientacion : {"H", "V"}) {
      CString nombre;
      // For A4 and "H" the three names are FA4SCH, FA4CCH_CL and FA4CCH_SL; the loops ask for 24
      // in all.
      nombre.Format("F%sSC%s", papel, orientacion);
      EXPECT_NE(sgGetIdSimbolo(nombre), 0u) << nombre.GetString();
      for (const char* logo : {"CL", "SL"}) {
        nombre.Format("F%sCC%s_%s", papel, orientacion, logo);
        EXPECT_NE(sgGetIdSimbolo(nombre), 0u) << nombre.GetString();
      }
    }
}

// Every symbol of the table at scales 1 and 0.5, in the three themes and in the print look, kept
// as pictures for a person to look at.
TEST_F(Bibliotecas, ContactSheets) {
  constexpr int kAncho = 1600, kAlto = 1000, kColumnas = 8;
  constexpr double kPaso = 1.6, kPasoPiezas = 0.3;
  sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Esquema"));
  sgOnSize(0, kAncho, kAlto);
  sgZoomVentana(0, 30, 40, 0);
  // The sheet is laid out inside the window the view shows.
  double vista[4] = {};
  ASSERT_TRUE(sgGetCurrentZoomRect(&vista[0], &vista[1], &vista[2], &vista[3]));
  // The two corners are taken in either order, and the sheet starts one unit inside the top left
  // one.
  const double izquierda = std::min(vista[0], vista[2]) + 1, arriba = std::max(vista[1], vista[3]) - 1;
  // The other symbols in a grid, one grid per scale; the pipe pieces stacked beside them.
  for (int e = 0; e < 2; ++e) {
    // The second grid starts 8 * 1.6 + 7 = 19.8 units to the right of the first, which leaves room
    // for the first one's column of pipe pieces.
    const double escala = e ? 0.5 : 1.0, x0 = izquierda + e * (kColumnas * kPaso + 7);
    int i = 0;
    for (const SimboloBiblioteca& s : kSimbolosBiblioteca) {
      // Pipe pieces are told by position, not by name: the table must keep them as its first
      // kPiezasTuberia entries.
      const bool pieza = i < simbolos_detalle::kPiezasTuberia;
      const int k = pieza ? i : i - simbolos_detalle::kPiezasTuberia;
      // With 8 columns, k = 10 among the other symbols falls in column 2, row 1: 3.2 right and 1.6
      // down. Pieces share one x and go down 0.3 at a time.
      const double x = pieza ? x0 + kColumnas * kPaso + 0.5 : x0 + (k % kColumnas) * kPaso;
      const double y = pieza ? arriba - k * kPasoPiezas : arriba - (k / kColumnas) * kPaso;
      ASSERT_NE(sgSimbolo(s.nombre, x, y, 0, escala), 0u) << s.nombre;
      // Pieces get no label: 0.7 below its symbol, it would fall among the rows that follow.
      if (!pieza) sgTexto(x - 0.75, y - 0.7, s.nombre, 0.12, 0);
      ++i;
    }
  }
  const auto guardar = [&](const std::string& nombre) {
    // The image has the size given to sgOnSize, so the view fills it.
    CImageDC imagen(kAncho, kAlto);
    PintaVista(imagen);
    const auto ruta = std::filesystem::path(KV_BINARY_DIR) / "screenshots" / ("kelvora_simbolos_" + nombre + ".png");
    std::filesystem::create_directories(ruta.parent_path());
    EXPECT_TRUE(imagen.SaveAsPng(ruta.string().c_str()));
  };
  // The symbols are placed once; between pictures only the theme and the pens change.
  for (int tema = 0; tema < 3; ++tema) {
    proyecto->m_nTema = tema;
    const int esquema = 1;
    proyecto->AsignarPlumillas(&esquema);
    guardar("tema" + std::to_string(tema));
  }
  const int detalle = 2;
  proyecto->AsignarPlumillas(&detalle);
  guardar("impresion");
}

// Every symbol of the library fitted into a cell with its name, for a person to look at.
TEST_F(Bibliotecas, ContactSheetOfEverySymbol) {
  constexpr int kColumnas = 12, kCelda = 130, kRotulo = 18;
  // Rounds up so that a part-filled last row gets its space: 24 symbols take 2 rows, 25 take 3.
  const int filas = int((kSimbolosBiblioteca.size() + kColumnas - 1) / kColumnas);
  CImageDC imagen(kColumnas * kCelda, filas * (kCelda + kRotulo));
  imagen.FillSolidRect(0, 0, kColumnas * kCelda, filas * (kCelda + kRotulo), RGB(255, 255, 255));
  int i = 0;
  for (const SimboloBiblioteca& s : kSimbolosBiblioteca) {
    const int x = (i % kColumnas) * kCelda, y = (i / kColumnas) * (kCelda + kRotulo);
    // Two pixels are kept free on each side, so neighbouring symbols do not touch. The name goes
    // in the 18-pixel strip below the cell.
    RECT celda{x + 2, y + 2, x + kCelda - 2, y + kCelda - 2};
    sgDibujarSimbolo(imagen.GetSafeHdc(), s.nombre, &celda, 8, RGB(255, 255, 255), 0);
    // Drops the five characters of "KVRF_": KVRF_TUB01_01M is labelled TUB01_01M.
    imagen.TextOut(x + 4, y + kCelda, CString(s.nombre).Mid(5));
    ++i;
  }
  const auto ruta = std::filesystem::path(KV_BINARY_DIR) / "screenshots" / "kelvora_simbolos_hoja.png";
  std::filesystem::create_directories(ruta.parent_path());
  EXPECT_TRUE(imagen.SaveAsPng(ruta.string().c_str()));
}

// Every paper and orientation with the title block, a long title and a 3:1 logo, kept as pictures
// for a person to look at: the texts and the logo sit in the frame's cells.
TEST_F(Bibliotecas, SheetFormatsWithTitleBlockAndLogo) {
  // The logo's path is handed over through the program's profile, not through the project's fields
  // set below.
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, "PathLogo", Fixture("logo3x1.png"));
  proyecto->m_strAutor = "Ingeniería de Instalaciones Neumáticas del Norte, S.L. - Departamento Técnico";
  proyecto->m_strReferencia = "REF-2026-0042";
  proyecto->m_strDescripcion = "Ampliación de la red de aire comprimido de la nave 3";
  proyecto->m_strFecha = "15/12/2026";
  proyecto->m_strTitulares = "Talleres Hermanos García";
  proyecto->m_strDireccion = "Polígono Industrial Sur, calle 7, nave 3";
  const char* papeles[] = {"A1", "A2", "A3", "A4"};
  for (int papel = 0; papel < 4; ++papel)
    for (int vertical = 0; vertical < 2; ++vertical) {
      // Starts each sheet on an emptied document, so that the picture does not show the format
      // before it.
      sgDeleteContents();
      sgOnNewDocument();
      const CDWordArray copias;
      ASSERT_EQ(proyecto->InsertarFormato(copias, vertical, papel, 1), 1);
      CString nombre;
      // The index given to InsertarFormato also picks the name here, so papeles must keep its
      // order: papel 2 with vertical 1 expects FA3CCV_CL.
      nombre.Format("F%sCC%s_CL", papeles[papel], vertical ? "V" : "H");
      EXPECT_NE(sgGetIdSimbolo(nombre), 0u) << nombre.GetString();
      // 1400 by 1000 comes close to the 1.414 ratio of A-series paper, so the sheet nearly fills
      // the picture.
      const int ancho = vertical ? 1000 : 1400, alto = vertical ? 1400 : 1000;
      sgOnSize(0, ancho, alto);
      sgZoom(1);
      CImageDC imagen(ancho, alto);
      PintaVista(imagen);
      const auto ruta = std::filesystem::path(KV_BINARY_DIR) / "screenshots" /
                        ("kelvora_formato_" + std::string(nombre.Mid(1).GetString()) + ".png");
      std::filesystem::create_directories(ruta.parent_path());
      EXPECT_TRUE(imagen.SaveAsPng(ruta.string().c_str()));
    }
  // The profile is not part of the project the fixture discards, so the path is emptied here.
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, "PathLogo", "");
}
