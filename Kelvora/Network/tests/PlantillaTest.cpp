// The plan, the grid, the measures' texts, the sheet formats with their title block, the
// currencies and the extra budget lines; an A3 sheet painted for a person to look at.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/tests/AyudaEsquema.h"
#include "Kelvora/Network/tests/PintaVista.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using Plantilla = EsquemaTest;
namespace fs = std::filesystem;

// The engine's reports silenced, as the sheet command has them while it builds the sheet.
class CSinAvisos {
 public:
  // The flag goes to 1 here and to 0 at the end of the scope, whatever it was before, so guards
  // must not nest: the inner one would end the silence of the outer one.
  CSinAvisos() { sgModificaGFlag(kGFlagSinAvisos, 1); }
  ~CSinAvisos() { sgModificaGFlag(kGFlagSinAvisos, 0); }
  // A copy's destructor would clear the flag while the first guard still counts on it.
  CSinAvisos(const CSinAvisos&) = delete;
  CSinAvisos& operator=(const CSinAvisos&) = delete;
  static constexpr DWORD kGFlagSinAvisos = 0x20;
};

// A sheet frame in the drawing under the format's name: its outline, in sheet units.
void Marco(const char* nombre, double ancho, double alto) {
  const std::vector<DWORD> ids = {sgLinea(0, 0, ancho, 0), sgLinea(ancho, 0, ancho, alto), sgLinea(ancho, alto, 0, alto),
                                  sgLinea(0, alto, 0, 0), sgLinea(ancho - 3, 0, ancho - 3, alto)};
  const double base[3] = {0, 0, 0};
  const CSinAvisos sinAvisos;
  const DWORD bloque = sgConvertirEnBloque(ids, nombre, "", base, 0);
  // A fatal assertion leaves only this helper, so after a failure here the calling test goes on
  // without the frame.
  ASSERT_NE(bloque, 0u);
  // What the conversion put in the drawing goes away again; the name stays known to it, and
  // InsertarFormato later places the frame by that name.
  sgBorrar(bloque);
}

// The names of the symbol references on a layer.
std::vector<CString> Simbolos(DWORD capa) {
  // The layer's entities are walked as a chain that ends at id 0, and those of type 5 give their
  // names. Repeated names are kept, so the size of the result counts references and not different
  // symbols.
  std::vector<CString> nombres;
  for (DWORD id = sgDamePrimeraEntidadCapa(capa); id; id = sgDameSiguienteEntidadCapa(capa, id)) {
    unsigned tipo = 0;
    char nombre[64] = {};
    if (sgDameTipo(id, &tipo) && tipo == 5 && sgDameNombre(id, nombre, sizeof nombre)) nombres.emplace_back(nombre);
  }
  return nombres;
}

// In the run's own temporary folder: the binary runs twice at once (the second under a Spanish
// locale), and one run rewriting the picture while the other reads it fails that read.
CString Logo() {
  const fs::path ruta = fs::temp_directory_path() / "kelvora_logo_prueba.png";
  CImageDC logo(80, 40);
  // The picture is 80 by 40, the 2:1 proportion that the logo box test relies on; another shape
  // would not fill the box and its size checks would fail.
  logo.FillSolidRect(0, 0, 80, 40, RGB(20, 90, 200));
  logo.FillSolidRect(10, 10, 20, 20, RGB(250, 200, 0));
  // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
  // void.
  EXPECT_TRUE(logo.SaveAsPng(ruta.string().c_str()));
  return ruta.string().c_str();
}

}  // namespace

// The name is put together from the arguments. Paper index 2 gives "FA3" (index plus one), title
// block 1 gives "CC" and 0 gives "SC", the orientation gives V or H, and "_CL" or "_SL" tells
// whether there is a logo. Without a title block there is no logo ending, even when a logo is set,
// as in "FA1SCH".
TEST_F(Plantilla, SheetFormatsAreNamedByPaperTitleBlockOrientationAndLogo) {
  const CString logo = Logo();
  const struct {
    int vertical, papel, cajetin;
    bool conLogo;
    const char* simbolo;
  } casos[] = {{1, 2, 1, true, "FA3CCV_CL"}, {1, 2, 1, false, "FA3CCV_SL"}, {0, 0, 0, true, "FA1SCH"},
               {0, 3, 1, false, "FA4CCH_SL"}};
  for (const auto& caso : casos) {
    // The frame has to exist under its name before the format is asked for, since the sheet refers
    // to it by that name.
    Marco(caso.simbolo, 10, 10);
    // The case without a logo is made with a path to no file: a path in the profile is not enough
    // to count as a logo.
    DamePerfilPrograma().WriteProfileString(kSeccionPerfil, "PathLogo", caso.conLogo ? logo : CString("/no/existe.png"));
    // Each case draws on a new layer, so that the symbols counted below are its own and not those
    // of the cases before it.
    const DWORD capa = DWORD(sgNuevaCapaEx(caso.simbolo, 0, -1, -1, -1, -1));
    sgAsignaCapaActual(capa);
    // This guard must come after Marco, whose own guard clears the flag as it returns.
    const CSinAvisos sinAvisos;
    EXPECT_EQ(proyecto->InsertarFormato(CDWordArray(), caso.vertical, caso.papel, caso.cajetin), 1);
    const std::vector<CString> nombres = Simbolos(capa);
    // This has to be a fatal check, because the next line reads the first name.
    ASSERT_EQ(nombres.size(), 1u) << caso.simbolo;
    EXPECT_EQ(nombres[0], caso.simbolo);
  }
  // The profile is shared by the tests of the program, so the path is emptied again and later
  // sheets do not pick up this logo.
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, "PathLogo", "");
}

// A logo of its box's proportions (2:1, turned on landscape sheets) fills the box: on every paper
// and orientation the box keeps its size and lies within the frame, in the title block's strip.
TEST_F(Plantilla, TheLogoBoxLiesWithinTheFrameOnEveryPaperAndOrientation) {
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, "PathLogo", Logo());
  // Sheet units are centimetres, as the paper sizes below show: a border of 0.5 around the sheet
  // and a strip of 2.5 inside it for the title block.
  constexpr double kMargen = 0.5, kFranja = 2.5, kEpsilon = 1e-9;
  const struct {
    const char* nombre;
    double corto, largo;
  } papeles[] = {{"A1", 59.4, 84.1}, {"A2", 42.0, 59.4}, {"A3", 29.7, 42.0}, {"A4", 21.0, 29.7}};
  for (int papel = 0; papel < 4; ++papel)
    for (int vertical = 0; vertical < 2; ++vertical) {
      // The case's name, such as "A3V", also names its layer, which keeps the logo search below to
      // this sheet alone.
      const CString caso = CString(papeles[papel].nombre) + (vertical ? "V" : "H");
      SCOPED_TRACE(caso.GetString());
      const DWORD capa = DWORD(sgNuevaCapaEx(caso, 0, -1, -1, -1, -1));
      sgAsignaCapaActual(capa);
      {
        // The silence covers only the insertion; the block closes before the queries, so those run
        // with the reports on again.
        const CSinAvisos sinAvisos;
        ASSERT_EQ(proyecto->InsertarFormato(CDWordArray(), vertical, papel, 1), 1);
      }
      DWORD logo = 0;
      // The logo is the entity of type 8 on the layer. An id left at 0 means that no picture was
      // placed.
      for (DWORD id = sgDamePrimeraEntidadCapa(capa); id; id = sgDameSiguienteEntidadCapa(capa, id)) {
        unsigned tipo = 0;
        if (sgDameTipo(id, &tipo) && tipo == 8) logo = id;
      }
      ASSERT_NE(logo, 0u);
      double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
      // The engine gives the box as top left and bottom right, so the highest y comes before the
      // highest x and the lowest y is last.
      ASSERT_TRUE(sgDameExtension(logo, &xmin, &ymax, &xmax, &ymin));
      const double ancho = vertical ? papeles[papel].corto : papeles[papel].largo;
      const double alto = vertical ? papeles[papel].largo : papeles[papel].corto;
      // The 4 by 2 box of an upright sheet becomes 2 by 4 on a landscape one, where the logo is
      // turned with the title block.
      EXPECT_NEAR(xmax - xmin, vertical ? 4 : 2, kEpsilon);
      EXPECT_NEAR(ymax - ymin, vertical ? 2 : 4, kEpsilon);
      // On a landscape A3 the strip runs down the right side: x from 42 - 0.5 - 2.5 = 39 to 41.5,
      // with y up to 29.7 - 0.5 = 29.2. On an upright one it lies along the bottom: y from 0.5 to
      // 3, with x from 0.5 to 29.2.
      EXPECT_GE(xmin, (vertical ? kMargen : ancho - kMargen - kFranja) - kEpsilon);
      EXPECT_LE(xmax, ancho - kMargen + kEpsilon);
      EXPECT_GE(ymin, kMargen - kEpsilon);
      EXPECT_LE(ymax, (vertical ? kMargen + kFranja : alto - kMargen) + kEpsilon);
    }
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, "PathLogo", "");
}

// The fields are filled and emptied step by step on the same project, so each check depends on the
// lines above it. A separator appears only when there is text on both sides: a lone reference or
// description stands without the colon, and the title has no dash until there is an author.
TEST_F(Plantilla, TitleBlockTexts) {
  proyecto->m_strDescripcion = "Nave 3";
  EXPECT_EQ(proyecto->DameReferenciaCajetin(), "Nave 3");
  proyecto->m_strReferencia = "P-17";
  EXPECT_EQ(proyecto->DameReferenciaCajetin(), "P-17: Nave 3");
  proyecto->m_strDescripcion.Empty();
  EXPECT_EQ(proyecto->DameReferenciaCajetin(), "P-17");
  EXPECT_EQ(proyecto->DameTituloCajetin(), "Esquema de instalación");
  proyecto->m_strAutor = "Ana";
  EXPECT_EQ(proyecto->DameTituloCajetin(), "Esquema de instalación - Ana");
  proyecto->m_strDireccion = "Calle Mayor 1";
  proyecto->m_strCodigoPostal = "28001";
  proyecto->m_strPais = "España";
  EXPECT_EQ(proyecto->DameDireccionCajetin(), "Calle Mayor 1 28001 España");
}

TEST_F(Plantilla, MeasuresShowTwoDecimalsWithTheUnitAndWholeDegrees) {
  // The numbers in the user's format (a comma with the Spanish locale).
  const CString coma = nuConvertFltToIntlStr(0.5, 1, 3).Mid(1, 1);
  // The angle goes in as radians and comes out in degrees: half of pi is 90.
  EXPECT_EQ(CProntuario::TextoDistancia(2.5, M_PI / 2), "Distancia = 2" + coma + "50 m\nAngulo = 90°");
  // The area is rounded and not cut, 12.345 becoming 12,35, while 14.2 is filled up to two
  // decimals.
  EXPECT_EQ(CProntuario::TextoArea(12.345, 14.2), "Área = 12" + coma + "35 m²\nPerímetro = 14" + coma + "20 m");
}

TEST_F(Plantilla, CurrenciesAndBudgetLines) {
  // The three arrays run in parallel. Indices 0 to 4 are the currencies; 5 and -1 lie just outside
  // and must give empty texts instead of reading past the table. The symbols are HTML character
  // references, not the characters themselves.
  const char* codigos[] = {"EUR", "CAD", "USD", "GBP", "INR", "", ""};
  const char* simbolos[] = {"&#8364;", "C&#0036;", "&#0036;", "&#0163;", "&#8377;", "", ""};
  const int indices[] = {0, 1, 2, 3, 4, 5, -1};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(DameCodigoMoneda(indices[i]), codigos[i]);
    proyecto->m_nTipoMoneda = indices[i];
    EXPECT_EQ(proyecto->DameSimboloMoneda(), simbolos[i]);
  }
  // The texts include a decimal comma and an empty field, the two that a careless split or number
  // conversion would spoil.
  const CString textos[6] = {"A1", "Mano de obra", "12,5", "h", "", "x"};
  CString linea;
  EXPECT_TRUE(ComponerLineaPresupuesto(3, textos, linea));
  // The number and each text are followed by the separator, the last one too. The empty fifth text
  // therefore shows as two separators in a row, and it must keep its place for the sixth to be
  // read back correctly.
  EXPECT_EQ(linea, "3~#~A1~#~Mano de obra~#~12,5~#~h~#~~#~x~#~");
  int n = 0;
  CString leidos[6];
  EXPECT_EQ(LeerLineaPresupuesto(linea, n, leidos), 1);
  EXPECT_EQ(n, 3);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(leidos[i], textos[i]) << i;

  // The result tells whether the line has a usable amount, which is the third text. Here it is 0,
  // so the line is refused, yet the number and the texts it does have are still handed over and
  // the absent ones come back empty.
  EXPECT_EQ(LeerLineaPresupuesto("3~#~a~#~b~#~0~#~", n, leidos), 0);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(leidos[2], "0");
  EXPECT_EQ(leidos[3], "");
  // With no separator the whole line is the number. The array still holds the texts of the
  // previous call, so this also checks that they are cleared.
  EXPECT_EQ(LeerLineaPresupuesto("42", n, leidos), 0);
  EXPECT_EQ(n, 42);
  for (const CString& texto : leidos) EXPECT_TRUE(texto.IsEmpty());
  // A negative amount is refused like a zero one, and so is one too small to matter: 0,0000001
  // counts as nothing.
  EXPECT_EQ(LeerLineaPresupuesto("1~#~a~#~b~#~-4~#~", n, leidos), 0);
  EXPECT_EQ(LeerLineaPresupuesto("1~#~a~#~b~#~0,0000001~#~", n, leidos), 0);
}

TEST_F(Plantilla, AProjectWithAGridFarAwayOpensAndDrawsIt) {
  // Any box raised while opening is answered at once, as the test would otherwise wait for a
  // person; the earlier answerer returns right after.
  const kv::MessageBoxAnswerer anterior = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDNO; });
  CString ruta = Fixture("RejillaLejana.kvr");
  EXPECT_EQ(proyecto->Abrir(ruta, 0), 1);
  kv::SetMessageBoxHook(anterior);
  // The largest of the four grid values in size. The check below proves that the fixture really
  // brings an extreme grid and that opening kept it, without which the redraw would prove nothing.
  const double lejos = std::max({std::fabs(proyecto->m_dRejillaX0), std::fabs(proyecto->m_dRejillaY0),
                                 std::fabs(proyecto->m_dRejillaAncho), std::fabs(proyecto->m_dRejillaAlto)});
  EXPECT_GT(lejos, 1e200);
  // There is no result to compare: the test passes if the redraw comes back.
  sgRedibuja();
}

TEST_F(Plantilla, PlanCommandsWithoutAPlanDoNothing) {
  const UINT brillo = 32595, mover = 32597;
  EXPECT_EQ(proyecto->EliminarPlantilla(), 0);
  EXPECT_EQ(proyecto->GirarPlantilla(), 0);
  EXPECT_EQ(proyecto->AjustarBrilloPlantilla(&brillo), 0);
  proyecto->MoverPlantilla(&mover);
  // A command that did nothing must not leave an action either, or the user would have an undo
  // step with no effect.
  EXPECT_TRUE(proyecto->m_acciones.DameLista().IsEmpty());
  // The dialogs are replaceable functions shared by the whole program, so the one in place is kept
  // and put back at the end.
  const auto motor = DameDialogosProyecto().elegirImagen;
  DameDialogosProyecto().elegirImagen = [](CString&) { return false; };
  EXPECT_EQ(proyecto->InsertarPlantilla(), 0);  // the image dialog cancelled
  EXPECT_EQ(CProntuario::ElegirLogo(), 0);
  DameDialogosProyecto().elegirImagen = motor;
}

TEST_F(Plantilla, AnInsertedPlanFillsTwoThirdsOfTheGridAndMovesAndTurnsUndoably) {
  const CString imagen = Logo();
  // Static so that the lambda can read it without a capture. It is assigned apart because a
  // static's initialiser runs only once, even if the test is repeated in the same process.
  static CString elegida;
  elegida = imagen;
  const auto motor = DameDialogosProyecto().elegirImagen;
  DameDialogosProyecto().elegirImagen = [](CString& ruta) {
    ruta = elegida;
    return true;
  };
  // Cleared first, so that finding the flag up later can only be the work of the insertion.
  proyecto->m_nFlags &= ~kFlagPlantilla;
  ASSERT_EQ(proyecto->InsertarPlantilla(), 1);
  DameDialogosProyecto().elegirImagen = motor;
  EXPECT_TRUE(proyecto->m_nFlags & kFlagPlantilla);
  const DWORD capa = sgDameIdenCapa("Kelvora. Plantilla");
  ASSERT_NE(capa, 0u);
  const DWORD plano = sgDamePrimeraEntidadCapa(capa);
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  ASSERT_TRUE(sgDameExtension(plano, &xmin, &ymax, &xmax, &ymin));
  // The plan is two thirds of the grid's width and centred on a grid that starts at -0.5. With a
  // grid 24 wide it would be 16 wide, with its centre at 11.5, from 3.5 to 19.5.
  EXPECT_NEAR(xmax - xmin, proyecto->m_dRejillaAncho * 2 / 3, 1e-6);
  EXPECT_NEAR((xmin + xmax) / 2, proyecto->m_dRejillaAncho / 2 - 0.5, 1e-6);
  EXPECT_NEAR((ymin + ymax) / 2, proyecto->m_dRejillaAlto / 2 - 0.5, 1e-6);

  const UINT derecha = 32597;
  // Reset because the insertion may have marked the project already; the mark checked below has to
  // come from the move.
  proyecto->m_bModificado = 0;
  proyecto->MoverPlantilla(&derecha);
  double x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  sgDameExtension(plano, &x2, &y2, &x3, &y3);
  EXPECT_NEAR(x2 - xmin, 0.05, 1e-9);
  EXPECT_EQ(proyecto->m_bModificado, 1);
  // Undoing also puts the plan back for the turn below, whose expected values are worked out from
  // the first position.
  EXPECT_EQ(proyecto->Deshacer(), 1);
  sgDameExtension(plano, &x2, &y2, &x3, &y3);
  EXPECT_NEAR(x2, xmin, 1e-9);

  // Turned about the point the dialog gives, a quarter turn for its 90 degrees; brightened.
  DameDialogosProyecto().girarPlantilla = [](double& grados, double& x, double& y) {
    // The dialog receives the angle already filled in; only the centre is changed here, to the
    // origin.
    EXPECT_EQ(grados, 90.0);
    x = 0;
    y = 0;
    return true;
  };
  ASSERT_EQ(proyecto->GirarPlantilla(), 1);
  DameDialogosProyecto().girarPlantilla = nullptr;
  double gx1 = 0, gy2 = 0, gx2 = 0, gy1 = 0;
  sgDameExtension(plano, &gx1, &gy2, &gx2, &gy1);
  // A quarter turn to the left about the origin takes (x, y) to (-y, x). The old bottom edge
  // becomes the right edge, at -ymin, and the old left edge becomes the bottom one, at xmin.
  EXPECT_NEAR(gx2, -ymin, 1e-6);
  EXPECT_NEAR(gy1, xmin, 1e-6);
  EXPECT_EQ(proyecto->m_acciones.DameActual()->m_strNombre, "Girar plantilla");
  const UINT brillo = 32595;
  EXPECT_EQ(proyecto->AjustarBrilloPlantilla(&brillo), 1);
  EXPECT_EQ(proyecto->m_acciones.DameActual()->m_strNombre, "Propiedades");

  // Showing toggles the layer and the flag together.
  proyecto->MostrarPlantilla();
  // The plan was showing, so the first call hides it: the project's flag goes down as the layer's
  // goes up, since the two have opposite senses.
  EXPECT_FALSE(proyecto->m_nFlags & kFlagPlantilla);
  EXPECT_TRUE(sgEstadoCFlag(capa, 2));
  proyecto->MostrarPlantilla();
  EXPECT_FALSE(sgEstadoCFlag(capa, 2));

  // The two calls above left the plan showing, so the flag going down here is the removal's own
  // doing. The layer stays, empty.
  EXPECT_EQ(proyecto->EliminarPlantilla(), 1);
  EXPECT_EQ(sgDameNumeroEntidadesCapa(capa), 0);
  EXPECT_FALSE(proyecto->m_nFlags & kFlagPlantilla);
}

// The grid dialog sizes the grid and anchors it below and left of the pipes on the grid's step.
// A plan read from a folder whose name Windows-1252 lacks, and its project saved there under such
// a name: the project opens again with the plan where it was.
TEST_F(Plantilla, APlanFromAFolderOfAnyNameComesBackWithItsProject) {
  // The literal is in two parts because a hexadecimal escape takes every hexadecimal digit after
  // it, and the "d" of "dir" is one.
  const fs::path carpeta = fs::temp_directory_path() / "\xCE\xA9" "dir";
  fs::create_directories(carpeta);
  fs::copy_file(Logo().GetString(), carpeta / "plano.png", fs::copy_options::overwrite_existing);
  static CString elegida;
  // The file calls take the native name, while the program's own strings need it converted; the
  // save path below goes through the same step.
  elegida = kv::FromNativePath((carpeta / "plano.png").string());
  const auto motor = DameDialogosProyecto().elegirImagen;
  DameDialogosProyecto().elegirImagen = [](CString& ruta) {
    ruta = elegida;
    return true;
  };
  // The result is kept so that the dialog is restored before the assertion, which may leave the
  // test.
  const int insertada = proyecto->InsertarPlantilla();
  DameDialogosProyecto().elegirImagen = motor;
  ASSERT_EQ(insertada, 1);
  // The layer is looked up by name on each call, because it is deleted and made again between the
  // two uses and an old id could not be relied on.
  const auto extension = [] {
    const DWORD capa = sgDameIdenCapa("Kelvora. Plantilla");
    std::vector<double> caja(4);
    EXPECT_EQ(sgDameNumeroEntidadesCapa(capa), 1);
    EXPECT_TRUE(sgDameExtension(sgDamePrimeraEntidadCapa(capa), &caja[0], &caja[1], &caja[2], &caja[3]));
    return caja;
  };
  const std::vector<double> antes = extension();

  CString ruta = kv::FromNativePath((carpeta / "\xCE\xA9mega.kvr").string());
  ASSERT_EQ(proyecto->Guardar(ruta, 0), 1);
  // Looks on the disk under the native name, since a save to some altered name could also have
  // returned 1.
  ASSERT_TRUE(fs::is_regular_file(carpeta / "\xCE\xA9mega.kvr"));
  // With the layer gone from the drawing, the plan found after opening can only have come from the
  // saved project.
  sgBorraCapa(sgDameIdenCapa("Kelvora. Plantilla"), 0);
  std::vector<CString> cajas;
  const kv::MessageBoxAnswerer anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& caja) {
    // The symbol libraries the test's program folder does not ship are said missing on every open.
    if (caja.text.Find("No se puede abrir el archivo <") != 0) cajas.push_back(caja.text);
    return IDOK;
  });
  EXPECT_EQ(proyecto->Abrir(ruta, 0), 1);
  kv::SetMessageBoxHook(anterior);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(cajas.empty()) << cajas.front().GetString();
  // Compared without a tolerance: the four edges must come back exactly as they were saved.
  EXPECT_EQ(extension(), antes);
  fs::remove_all(carpeta);
}

TEST_F(Plantilla, TheGridDialogSizesTheGridAnchoredAtThePipes) {
  ASSERT_EQ(proyecto->CrearCapasCalculo(), 1);
  const DWORD linea = sgLinea(3.27, 2.04, 8, 5);
  // The anchor is taken from the pipes, so the line has to be on their layer to count.
  ASSERT_TRUE(sgCambiaEntidadDeCapa(linea, sgDameIdenCapa("Kelvora. Esquema_Tuberia")));
  proyecto->m_nFlags |= kFlagRejillaFina;
  proyecto->m_dRejillaAncho = 24;
  proyecto->m_dRejillaAlto = 16;

  auto& dialogos = DameDialogosProyecto();
  // Cancelling must leave the size and the modified mark as they were.
  dialogos.configurarEntramado = [](UINT&, UINT&, int) { return false; };
  proyecto->m_bModificado = 0;
  EXPECT_EQ(proyecto->ConfigurarEntramado(), 0);
  EXPECT_EQ(proyecto->m_dRejillaAncho, 24);
  EXPECT_EQ(proyecto->m_bModificado, 0);

  dialogos.configurarEntramado = [](UINT& ancho, UINT& alto, int medioMetro) {
    EXPECT_EQ(ancho, 24u);
    EXPECT_EQ(alto, 16u);
    EXPECT_EQ(medioMetro, 1);
    ancho = 3;
    alto = 2;
    return true;
  };
  EXPECT_EQ(proyecto->ConfigurarEntramado(), 1);
  dialogos.configurarEntramado = nullptr;
  // The pipe's lower left corner goes down to the 0.1 step and then half a metre further: 3.27
  // becomes 3.2 and then 2.7, and 2.04 becomes 2.0 and then 1.5.
  EXPECT_NEAR(proyecto->m_dRejillaX0, 3.2 - 0.5, 1e-9);
  EXPECT_NEAR(proyecto->m_dRejillaY0, 2.0 - 0.5, 1e-9);
  EXPECT_EQ(proyecto->m_dRejillaAncho, 3);
  EXPECT_EQ(proyecto->m_dRejillaAlto, 2);
  // A width of 3 has 30 steps and so 31 lines, a height of 2 has 20 steps and 21 lines: 52 in all,
  // with nothing left of the former grid.
  EXPECT_EQ(sgDameNumeroEntidadesCapa(sgDameIdenCapa("Kelvora. Rejilla")), 31 + 21);  // lines every 0.1 m
  EXPECT_EQ(proyecto->m_bModificado, 1);
}

// The results table's and the labels' dialogs: the values taken on OK, written to the profile
// (only their own three each), the project marked; nothing on Cancel.
TEST_F(Plantilla, TheTableAndLabelDialogsKeepTheirValuesAndWriteTheirProfileValues) {
  const kv::Profile& perfil = DamePerfilPrograma();
  const char* const kValores[] = {"TablaT1", "TablaL1", "TablaF1", "RotulaT1", "RotulaTF1", "RotulaF1"};
  // A dash is a value neither dialog writes, so any entry that still holds it was left alone.
  for (const char* nombre : kValores) perfil.WriteProfileString(kSeccionPerfil, nombre, "-");
  proyecto->m_arrFuentes[0] = proyecto->m_arrFuentes[1] = "Arial";
  proyecto->m_dAlturaRotuloFina = 0.1;
  auto& dialogos = DameDialogosProyecto();
  dialogos.configurarTablaResultados = [](CString&, double&, double&) { return false; };
  dialogos.configurarRotulacion = [](CString&, double&, int&, int&) { return false; };
  proyecto->m_bModificado = 0;
  proyecto->m_bCalculado = 1;
  EXPECT_EQ(proyecto->ConfigurarTablaResultados(), 0);
  EXPECT_EQ(proyecto->ConfigurarRotulacion(), 0);
  EXPECT_EQ(proyecto->m_bModificado, 0);
  EXPECT_EQ(perfil.GetProfileString(kSeccionPerfil, "TablaT1", ""), "-");

  dialogos.configurarTablaResultados = [](CString& fuente, double& tamano, double& distancia) {
    EXPECT_EQ(fuente, "Arial");
    fuente = "Courier";
    tamano = 0.3;
    distancia = 0.15;
    return true;
  };
  EXPECT_EQ(proyecto->ConfigurarTablaResultados(), 1);
  EXPECT_EQ(proyecto->m_arrFuentes[1], "Courier");
  EXPECT_EQ(proyecto->m_dTablaAltura, 0.3);
  EXPECT_EQ(proyecto->m_dTablaInterlinea, 0.15);
  EXPECT_EQ(proyecto->m_bModificado, 1);
  // Accepting the table's settings also drops the calculated state, which was set to 1 above to
  // make this visible.
  EXPECT_EQ(proyecto->m_bCalculado, 0);
  // Sizes go to the profile as whole thousandths: 0.3 is written "300" and 0.15 is "150".
  EXPECT_EQ(perfil.GetProfileString(kSeccionPerfil, "TablaT1", ""), "300");
  EXPECT_EQ(perfil.GetProfileString(kSeccionPerfil, "TablaL1", ""), "150");
  EXPECT_EQ(perfil.GetProfileString(kSeccionPerfil, "TablaF1", ""), "Courier");
  EXPECT_EQ(perfil.GetProfileString(kSeccionPerfil, "RotulaT1", ""), "-");

  // On the half-metre grid the dialog edits that grid's own label size.
  proyecto->m_nFlags |= kFlagRejillaFina;
  proyecto->m_nFlags &= ~kFlagRotulacionCompleta;
  proyecto->m_dAlturaRotulo = 0.2;
  dialogos.configurarRotulacion = [](CString& fuente, double& tamano, int& fondo, int& completa) {
    // The 0.1 shows which field was handed over: the fine grid's size and not the 0.2 of the
    // ordinary one, which must still be 0.2 after OK.
    EXPECT_EQ(tamano, 0.1);
    EXPECT_EQ(completa, 0);
    fuente = "Helvetica";
    tamano = 0.125;
    fondo = 1;
    completa = 1;
    return true;
  };
  EXPECT_EQ(proyecto->ConfigurarRotulacion(), 1);
  dialogos.configurarTablaResultados = nullptr;
  dialogos.configurarRotulacion = nullptr;
  EXPECT_EQ(proyecto->m_arrFuentes[0], "Helvetica");
  EXPECT_EQ(proyecto->m_dAlturaRotuloFina, 0.125);
  EXPECT_EQ(proyecto->m_dAlturaRotulo, 0.2);
  EXPECT_EQ(proyecto->m_nFondoRotulos, 1);
  EXPECT_TRUE(proyecto->m_nFlags & kFlagRotulacionCompleta);
  EXPECT_EQ(perfil.GetProfileString(kSeccionPerfil, "RotulaT1", ""), "125");
  EXPECT_EQ(perfil.GetProfileString(kSeccionPerfil, "RotulaTF1", ""), "1");
  EXPECT_EQ(perfil.GetProfileString(kSeccionPerfil, "RotulaF1", ""), "Helvetica");
  // The next projects of the suite start from the defaults again.
  const char* const kDefectos[] = {"250", "120", "Arial", "100", "0", "Arial"};
  // The two arrays are matched by position, so a name added to one needs its default at the same
  // place in the other.
  for (std::size_t i = 0; i < std::size(kValores); ++i) perfil.WriteProfileString(kSeccionPerfil, kValores[i], kDefectos[i]);
}

TEST_F(Plantilla, AnA3SheetWithTitleBlockAndLogoIsPaintedForAPersonToLookAt) {
  const kv::MessageBoxAnswerer anterior = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  ASSERT_EQ(proyecto->NuevoDocumento(), 1);
  kv::SetMessageBoxHook(anterior);
  ASSERT_TRUE(sgImportaSBL(Fixture("Componentes.sbl")));
  // The frame: the sheet's outline and the title block's strip on the right.
  {
    // Drawn by hand and not with Marco because this frame has an inner border too. Its name is the
    // one that landscape, paper index 2, title block and logo lead to, so it must agree with the
    // call to InsertarEnFormato below.
    const std::vector<DWORD> ids = {sgLinea(0, 0, 42, 0),       sgLinea(42, 0, 42, 29.7),   sgLinea(42, 29.7, 0, 29.7),
                                    sgLinea(0, 29.7, 0, 0),     sgLinea(0.5, 0.5, 41.5, 0.5), sgLinea(41.5, 0.5, 41.5, 29.2),
                                    sgLinea(41.5, 29.2, 0.5, 29.2), sgLinea(0.5, 29.2, 0.5, 0.5), sgLinea(39, 0.5, 39, 29.2)};
    const double base[3] = {0, 0, 0};
    const CSinAvisos sinAvisos;
    const DWORD bloque = sgConvertirEnBloque(ids, "FA3CCH_CL", "", base, 0);
    ASSERT_NE(bloque, 0u);
    sgBorrar(bloque);
  }
  sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Esquema_Tuberia"));
  sgLinea(4, 9, 18, 9);
  sgLinea(11, 9, 11, 5);
  sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Esquema"));
  // The first entry, written as a tuple, fixes the type of the rest. The symbols stand on the main
  // line at y = 9, with one more at the lower end of the branch.
  for (const auto& [simbolo, x, y] : {std::tuple{"KVRF_COMPRESOR", 4.0, 9.0}, {"KVRF_DEPOSITO", 7.0, 9.0},
                                      {"KVRF_SECADOR", 11.0, 9.0}, {"KVRF_FILTRO", 14.0, 9.0},
                                      {"KVRF_APARATO", 18.0, 9.0}, {"KVRF_APARATO", 11.0, 5.0}})
    ASSERT_NE(Coloca(simbolo, x, y), nullptr) << simbolo;
  proyecto->m_strAutor = "Ana Ruiz";
  proyecto->m_strReferencia = "P-17";
  proyecto->m_strDescripcion = "Nave 3";
  proyecto->m_strFecha = "15/12/2026";
  proyecto->m_strTitulares = "Talleres del Norte";
  proyecto->m_strDireccion = "Calle Mayor 1";
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, "PathLogo", Logo());

  // Building the sheet works on other layers, and the user's current layer must be in place again
  // afterwards.
  const DWORD actual = sgDameCapaActual();
  ASSERT_EQ(proyecto->InsertarEnFormato(0, 2, 1), 1);
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, "PathLogo", "");
  EXPECT_EQ(sgDameCapaActual(), actual);
  const DWORD detalle = sgDameIdenCapa("Kelvora. Det2");
  ASSERT_NE(detalle, 0u);
  // The schema's copies lie within the drawing area, left of the title block.
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  int copias = 0;
  for (DWORD id = sgDamePrimeraEntidadCapa(detalle); id; id = sgDameSiguienteEntidadCapa(detalle, id)) {
    unsigned tipo = 0;
    sgDameTipo(id, &tipo);
    // Only the lines are measured and counted, so the two copies expected are the main pipe and
    // its branch. The right limit is 42 - 0.5 - 2.5 = 39, where the title block's strip begins.
    if (tipo != 1) continue;
    ++copias;
    sgDameExtension(id, &xmin, &ymax, &xmax, &ymin);
    EXPECT_GT(xmin, 0.5);
    EXPECT_LT(xmax, 42 - 0.5 - 2.5);
    EXPECT_GT(ymin, 0.5);
    EXPECT_LT(ymax, 29.7 - 0.5);
  }
  EXPECT_EQ(copias, 2);
  EXPECT_EQ(Simbolos(detalle).size(), 7u);  // the frame and six symbols

  const int vista = 0;
  proyecto->ActivarVistaEsquema(&vista);
  constexpr int kAncho = 1260, kAlto = 900;
  sgOnSize(0, kAncho, kAlto);
  // The window leaves half a unit around the sheet, 43 by 30.7, nearly the 1.4 proportion of the
  // 1260 by 900 picture, so the sheet fills it with little distortion or waste.
  sgZoomVentana(-0.5, 30.2, 42.5, -0.5);
  CImageDC imagen(kAncho, kAlto);
  PintaVista(imagen);
  const fs::path ruta = fs::path(KV_BINARY_DIR) / "screenshots" / "kelvora_hoja_a3.png";
  fs::create_directories(ruta.parent_path());
  ASSERT_TRUE(imagen.SaveAsPng(ruta.string().c_str()));
  // Every second pixel is compared both ways, 630 by 450 samples, with the corner pixel, which
  // lies outside the sheet and stands for the background. More than 2000 that differ show that
  // something was really painted.
  int tinta = 0;
  for (int x = 0; x < kAncho; x += 2)
    for (int y = 0; y < kAlto; y += 2) tinta += imagen.GetPixel(x, y) != imagen.GetPixel(0, 0);
  EXPECT_GT(tinta, 2000);
}
