// The project: defaults and flags, profile values, data-file names, its layers and grid on the
// real drawing, searches and the meeting of two pipe pieces.
#include <cmath>
#include <vector>

#include "Kelvora/Catalogues/dialogs/DlgTabOpciones.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Network/Conexion.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using Proyecto = RedTest;

// Writes to the profile section that the CProntuario constructor reads, so a value reaches a
// project only if it is written before that project is made.
void Escribe(const char* valor, const char* texto) {
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, valor, texto);
}

// Counts every entity on the layer, not lines alone; the tests below draw nothing but lines, so
// there the two agree.
int Lineas(DWORD capa) { return sgDameNumeroEntidadesCapa(capa); }

}  // namespace

// The language takes one bit of m_nFlags beside the 6 that is on in every case here. Changing
// language swaps that bit: "ITA" gives 0x86, "DEU" then gives 0x206.
TEST_F(Proyecto, ANewProjectShowsTheGridOnTheFineGridWithReducedLabelsInItsLanguage) {
  EXPECT_EQ(proyecto->m_nFlags, 6 | 0x10);
  // The constructor takes the language from the application object, so it is set before italiano
  // is made.
  aplicacion.m_strIdioma = "ITA";
  CProntuario italiano;
  EXPECT_EQ(italiano.m_nFlags, 6 | 0x80);
  italiano.AsignarIdioma("DEU");
  EXPECT_EQ(italiano.m_nFlags, 6 | 0x200);
  // A code that is not known still clears the previous language bit and sets none: 0x206 falls
  // back to 6.
  italiano.AsignarIdioma("XXX");
  EXPECT_EQ(italiano.m_nFlags, 6);
  EXPECT_EQ(proyecto->m_arrModelosAccesorios.GetSize(), 55);
  EXPECT_DOUBLE_EQ(proyecto->m_dTipoCambio, 1.0);
}

TEST_F(Proyecto, LabelHeightsComeFromTheProfileAndGoBackUnchanged) {
  // The profile holds heights as text in thousandths: "150" is read as 0.15. RotulaT1 feeds the
  // fine height alone, while TablaT1 feeds both m_dAlturaRotulo and m_dTablaAltura.
  Escribe("RotulaT1", "150");
  Escribe("TablaT1", "300");
  CProntuario leido;
  EXPECT_DOUBLE_EQ(leido.m_dAlturaRotuloFina, 0.15);
  EXPECT_DOUBLE_EQ(leido.m_dAlturaRotulo, 0.3);
  EXPECT_DOUBLE_EQ(leido.m_dTablaAltura, 0.3);
  EXPECT_DOUBLE_EQ(leido.DameAlturaRotulo(), 0.15);  // the fine grid is on
  // The zero is planted behind the project's back. Finding "150" again after the save shows that
  // 0.15 was scaled back and written, not that the old text was left alone.
  Escribe("RotulaT1", "0");
  EXPECT_TRUE(leido.GuardarOpcionesEnRegistro());
  EXPECT_EQ(DamePerfilPrograma().GetProfileString(kSeccionPerfil, "RotulaT1", ""), "150");
  EXPECT_EQ(DamePerfilPrograma().GetProfileString(kSeccionPerfil, "TablaT1", ""), "300");
  EXPECT_EQ(DamePerfilPrograma().GetProfileString(kSeccionPerfil, "RotulaF1", ""), "Arial");
  // Any project made later reads these keys, so the test does not leave its own 150 and 300
  // behind.
  Escribe("RotulaT1", "100");
  Escribe("TablaT1", "250");
}

// The incidences window switch is a program setting: the calculation tab writes it to the profile
// at once, for a project never saved, and leaves the project unmodified.
TEST_F(Proyecto, TheIncidencesSwitchOfTheCalculationTabGoesStraightToTheProfile) {
  CWnd padre;
  ASSERT_TRUE(padre.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
  CDlgTabOpciones tab(*proyecto);
  ASSERT_TRUE(tab.Create(IDD_TAB_OPCIONES, &padre));
  // CheckDlgButton changes the box without sending BN_CLICKED, so the notification a real click
  // would bring is sent by hand: control id in the low word, code in the high word, window handle
  // in LPARAM.
  tab.CheckDlgButton(IDC_CUADRO_INCIDENCIAS, BST_UNCHECKED);
  tab.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CUADRO_INCIDENCIAS, BN_CLICKED),
                  LPARAM(tab.GetDlgItem(IDC_CUADRO_INCIDENCIAS)->m_hWnd));
  EXPECT_EQ(DamePerfilPrograma().GetProfileString(kSeccionPerfil, "CuadroIncidencia", ""), "0");
  EXPECT_EQ(proyecto->m_bModificado, 0);
  EXPECT_EQ(CProntuario().m_bCuadroIncidencias, 0);  // a new project starts from it
  // New projects start from this switch, so it is turned on again.
  Escribe("CuadroIncidencia", "1");
}

TEST_F(Proyecto, DataFileNamesChangeOnlyTheirExtension) {
  const CString programa = kv::ProgramFolder();
  // The Catalogo value is read at each call, not kept by the project: the same object answers with
  // _NPT names now and with plain ones once it is 0.
  DamePerfilPrograma().WriteProfileInt(kSeccionPerfil, "Catalogo", 1);
  EXPECT_EQ(proyecto->DameNombreCatalogoTuberias(), "BDatos\\Kelvora02_NPT.xml");
  EXPECT_EQ(proyecto->DameNombreCatalogoAccesorios(), "BDatos\\Kelvora03_NPT.xml");
  EXPECT_EQ(proyecto->DameNombreCatalogoValvulas(), "BDatos\\Kelvora04_NPT.xml");
  EXPECT_EQ(proyecto->DameRutaBasePrecios(), programa + "BDatos/Kelvora_NPT.bc3");
  // The user's price base carries no _NPT suffix even while Catalogo is 1.
  EXPECT_EQ(proyecto->DameRutaBasePreciosUsuario(), programa + "BDatos/Kelvora-USER.srl");
  DamePerfilPrograma().WriteProfileInt(kSeccionPerfil, "Catalogo", 0);
  EXPECT_EQ(proyecto->DameNombreCatalogoTuberias(), "BDatos\\Kelvora02.xml");
  EXPECT_EQ(proyecto->DameRutaBasePrecios(), programa + "BDatos/Kelvora.bc3");
  EXPECT_EQ(proyecto->DameRutaBaseConfBajantes(), programa + "BDatos/BDConfBaj.srl");
  // The language is looked up at call time too: the existing project's riser file gains "-ITA"
  // without being told of the change.
  aplicacion.m_strIdioma = "ITA";
  EXPECT_EQ(proyecto->DameRutaBaseConfBajantes(), programa + "BDatos/BDConfBaj-ITA.srl");

}

TEST_F(Proyecto, CalculationLayersAreMadeOnceAndKeepTheirEntities) {
  ASSERT_EQ(proyecto->CrearCapasCalculo(), 1);
  const DWORD esquema = sgDameIdenCapa("Kelvora. Esquema");
  ASSERT_NE(esquema, 0u);
  EXPECT_TRUE(sgEstadoCFlag(esquema, 8));
  // New entities go to the current layer, so Esquema must be current for the line to land on it.
  sgAsignaCapaActual(esquema);
  sgLinea(0, 0, 1, 1);
  // The second call has to find the layer by name and leave it as it is. Had it been made afresh,
  // the id could differ and the line drawn above would be lost.
  ASSERT_EQ(proyecto->CrearCapasCalculo(), 1);
  EXPECT_EQ(sgDameIdenCapa("Kelvora. Esquema"), esquema);
  EXPECT_EQ(Lineas(esquema), 1);
  EXPECT_FALSE(sgEstadoCFlag(sgDameIdenCapa("Kelvora. Esquema_Error"), 8));
}

TEST_F(Proyecto, TheGridDrawsItsLinesAndRefusesSizesThatAreNoSize) {
  proyecto->m_nFlags &= ~kFlagRejillaFina;
  ASSERT_EQ(proyecto->CrearRejilla(), 1);
  const DWORD rejilla = sgDameIdenCapa("Kelvora. Rejilla");
  // Each direction has one line more than it has steps: 16 steps give 17 lines and 24 give 25.
  EXPECT_EQ(Lineas(rejilla), 17 + 25);  // 24 x 16 at step 1
  // Drawing the grid must not leave its layer current, or whatever is drawn next would land among
  // the grid lines.
  EXPECT_NE(sgDameCapaActual(), rejilla);
  proyecto->m_dRejillaAncho = 2.5;
  proyecto->m_dRejillaAlto = 1;
  proyecto->m_nFlags |= kFlagRejillaFina;
  ASSERT_EQ(proyecto->CrearRejilla(), 1);
  // The fine step is 0.1: a height of 1 makes 10 steps and 11 lines, a width of 2.5 makes 25 steps
  // and 26 lines. The 42 lines of the first grid are gone, so each call replaces the grid.
  EXPECT_EQ(Lineas(rejilla), 11 + 26);
  // NaN fails every ordered comparison and infinity passes any test for a positive size, so a
  // plain check against zero or below would let both through.
  for (double malo : {0.0, -3.0, std::nan(""), HUGE_VAL}) {
    proyecto->m_dRejillaAncho = malo;
    EXPECT_EQ(proyecto->CrearRejilla(), 0) << malo;
    // A refused size still empties the layer: the 37 lines drawn before do not survive it.
    EXPECT_EQ(Lineas(rejilla), 0);
  }
  proyecto->m_dRejillaAncho = 1e9;  // capped, not a billion lines
  // The fine grid is still on, so a height of 0.1 is a single step with 2 lines, while the other
  // direction stops at 10000.
  proyecto->m_dRejillaAlto = 0.1;
  ASSERT_EQ(proyecto->CrearRejilla(), 1);
  EXPECT_EQ(Lineas(rejilla), 2 + 10000);
}

TEST_F(Proyecto, ANewDocumentHasTheProjectsLayersAndCategories) {
  // The shipped libraries lie beside the program: both are imported without a word.
  std::vector<CString> avisos;
  // Answering IDOK keeps a message box from holding up the run, and keeping its text lets the test
  // demand that none appeared.
  const kv::MessageBoxAnswerer anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& caja) {
    avisos.push_back(caja.text);
    return IDOK;
  });
  ASSERT_EQ(proyecto->NuevoDocumento(), 1);
  kv::SetMessageBoxHook(anterior);
  EXPECT_TRUE(avisos.empty());
  EXPECT_NE(sgGetIdSimbolo("KVRF_COMPRESOR"), 0u);
  EXPECT_NE(sgGetIdSimbolo("KVRF_DET_BAJANTE"), 0u);
  std::vector<DWORD> mensajes;
  ASSERT_TRUE(sgObtenerSimbolosCategoria(mensajes, 8));  // the ninth category, "Mensaje"
  for (const char* capa : {"Kelvora. Plantilla", "Kelvora. Rejilla", "Kelvora. Esquema_Tuberia", "Kelvora. Esquema",
                           "Kelvora. Esquema_Calculo", "Kelvora. Esquema_Error", "Kelvora. Esquema_ApAux",
                           "Kelvora. Esquema_Tabla1", "Kelvora. Rótulos", "Kelvora. Etiquetas"})
    EXPECT_NE(sgDameIdenCapa(capa), 0u) << capa;
  EXPECT_FALSE(sgEstadoCFlag(sgDameIdenCapa("0"), 8));
  short colores[4] = {};
  ASSERT_TRUE(sgGetLayerDrawProperties(sgDameIdenCapa("Kelvora. Rótulos"), &colores[0], &colores[1], &colores[2],
                                       &colores[3]));
  EXPECT_EQ(colores[0], 14);
  EXPECT_EQ(colores[3], 1);  // solid background
  CDWordArray capas;
  const int conRejilla = 1, visibles = 0;
  EXPECT_EQ(proyecto->DameCapasEsquema(capas, &conRejilla, &visibles), 10);
  const int detalle = 0;
  proyecto->ActivarVistaEsquema(&detalle);
  // Flag 2 is set on a layer that is out of view: the schema has it while the view is switched off
  // with 0 and loses it when switched on with 1.
  EXPECT_TRUE(sgEstadoCFlag(sgDameIdenCapa("Kelvora. Esquema"), 2));
  const int esquema = 1;
  proyecto->ActivarVistaEsquema(&esquema);
  EXPECT_FALSE(sgEstadoCFlag(sgDameIdenCapa("Kelvora. Esquema"), 2));
  EXPECT_TRUE(sgEstadoCFlag(sgDameIdenCapa("Kelvora. Plantilla"), 2));  // flag 0x1 is off
  EXPECT_FALSE(sgEstadoCFlag(sgDameIdenCapa("Kelvora. Rejilla"), 2));
  capas.RemoveAll();
  const int sinRejilla = 0, soloVisibles = 1;
  // Two fewer than the ten above: the grid is left out by the first option, and the Plantilla
  // layer by the second because it is out of view.
  EXPECT_EQ(proyecto->DameCapasEsquema(capas, &sinRejilla, &soloVisibles), 8);
}

TEST_F(Proyecto, SearchesAndEmptying) {
  auto* filtro = Nuevo<CElmComponente>("KVRF_FILTRO");
  // BuscarElemento accepts either number, the id of the drawn entity or m_idMarca, and answers
  // null when neither matches.
  filtro->m_idMarca = 4242;
  auto* secador = Nuevo<CElmComponente>("KVRF_SECADOR");
  auto* compresor = Nuevo<CElmCompresor>("KVRF_COMPRESOR");
  compresor->m_dCaudalAportado = 120;
  EXPECT_EQ(proyecto->BuscarElemento(filtro->DameIdEntidad()), filtro);
  EXPECT_EQ(proyecto->BuscarElemento(4242), filtro);
  EXPECT_EQ(proyecto->BuscarElemento(99999), nullptr);
  EXPECT_EQ(proyecto->ContarSecadores(), 1);
  EXPECT_DOUBLE_EQ(proyecto->DameCaudalCompresores(), 120);
  // The array is flat, x followed by y, so these two entries are the one point (1.5, 2).
  proyecto->m_arrPuntosLazo.Add(1.5);
  proyecto->m_arrPuntosLazo.Add(2.0);
  // Points match within a tolerance: 0.0000005 off in x still counts, 0.1 off in y does not.
  EXPECT_TRUE(proyecto->EsPuntoDeLazo(1.5000005, 2));
  EXPECT_FALSE(proyecto->EsPuntoDeLazo(1.5, 2.1));
  AnadeRamal(*proyecto, {secador}, 7);
  EXPECT_DOUBLE_EQ(proyecto->DamePresionRamal(secador->DameIdEntidad()), 7);
  // An element that belongs to no branch has pressure 0, which is not reported as a failure.
  EXPECT_DOUBLE_EQ(proyecto->DamePresionRamal(filtro->DameIdEntidad()), 0);
  proyecto->m_strAutor = "alguien";
  proyecto->BorrarContenido();
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 0);
  EXPECT_EQ(proyecto->m_strAutor, "");
  EXPECT_EQ(sgDameNumeroEntidades(), 0u);
}

TEST_F(Proyecto, MeetingsOfPipePieces) {
  // The points go in pairs, two ends for each piece. The pieces 0 to 1 and 1 to 3 share x = 1,
  // which leaves 0 and 3 as the outer ends.
  const CConexion::Punto a[4] = {{0, 0}, {1, 0}, {1, 0}, {3, 0}};
  const CConexion primera(a, 0);
  EXPECT_DOUBLE_EQ(primera.m_comun.x, 1);
  EXPECT_DOUBLE_EQ(primera.m_extremo1.x, 0);
  EXPECT_DOUBLE_EQ(primera.m_extremo2.x, 3);
  // Here the pieces 0 to 1 and 2 to 3 share no end, and the common point stays at x = 0.
  const CConexion::Punto sueltos[4] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  const CConexion sinComun(sueltos, 1);
  EXPECT_DOUBLE_EQ(sinComun.m_comun.x, 0);
  EXPECT_EQ(sinComun.m_nOrientacion, 1);

  // Far points (0,0),(1,0) and (5,0),(2,0): the pair (0,0)-(5,0) stays; the root compressor at
  // (6,0) puts (5,0) first.
  CConexion::Punto p1[4] = {{0, 0}, {0.5, 0}, {0.5, 0}, {1, 0}};
  CConexion::Punto p2[4] = {{5, 0}, {3, 0}, {3, 0}, {2, 0}};
  CConexion uno(p1, 0), dos(p2, 0);
  auto* e1 = Nuevo<CElmComponente>(nullptr);
  auto* e2 = Nuevo<CElmComponente>(nullptr);
  uno.m_arrElementos.Add(e1);
  // e2 is in both connections but appears once in the union, hence 2 elements and not 3.
  uno.m_arrElementos.Add(e2);
  dos.m_arrElementos.Add(e2);
  // The distances between an end of one and an end of the other are 5, 2, 4 and 1; the pair kept
  // is the one 5 apart.
  const CConexion unidas(uno, dos);
  EXPECT_EQ(unidas.m_arrElementos.GetSize(), 2);
  EXPECT_DOUBLE_EQ(unidas.m_extremo1.x, 0);
  EXPECT_DOUBLE_EQ(unidas.m_extremo2.x, 5);
  auto* compresor = Nuevo<CElmCompresor>("KVRF_COMPRESOR", 6, 0);
  // The joining constructor is not handed the compressor but takes it from the project, so this is
  // set before hacia is made. From x = 6 the end at 5 is 1 away and the end at 0 is 6 away, which
  // turns the order round.
  proyecto->m_pCompresor = compresor;
  const CConexion hacia(uno, dos);
  EXPECT_DOUBLE_EQ(hacia.m_extremo1.x, 5);
  EXPECT_DOUBLE_EQ(hacia.m_extremo2.x, 0);
}

TEST_F(Proyecto, DefaultModelsFillOnlyEmptyFieldsFromTheCatalogues) {
  // Filled beforehand to show that a model chosen by the user outlives the defaults.
  proyecto->m_arrModelosAccesorios[6] = "propio";
  proyecto->AsignarModelosPorDefecto();
  EXPECT_EQ(proyecto->m_strSerieTuberias, "Sistema KV");
  EXPECT_EQ(proyecto->m_strSerieValvulasCorte, "Válvulas KV");
  EXPECT_EQ(proyecto->m_strSerieValvulasReguladoras, "Válvulas KV");
  EXPECT_EQ(proyecto->m_arrModelosAccesorios[0], "KVM");
  EXPECT_EQ(proyecto->m_arrModelosAccesorios[4], "KVT");
  EXPECT_EQ(proyecto->m_arrModelosAccesorios[6], "propio");
  EXPECT_EQ(proyecto->m_arrModelosAccesorios[1], "");  // the family has no model of that kind
  // A brand kind takes its model from the brand's family, not from the pipe series.
  EXPECT_EQ(proyecto->m_arrModelosAccesorios[36], "DRV36");
  EXPECT_EQ(proyecto->m_strConfBajante, "");
}

TEST_F(Proyecto, ExchangeRatesComeFromTheDaysText) {
  aplicacion.m_strTiposCambio = "<Cube currency='USD' rate='1.0523'/><Cube currency='GBP' rate='0.8312'/>";
  // The euro is the base: it gives 1 though the text has no entry for it, and the code may be in
  // lower case.
  EXPECT_DOUBLE_EQ(DameTipoCambioDivisa("eur"), 1.0);
  // The rate comes back with 0.000001 added, and the comparison is tight enough to notice if that
  // were dropped.
  EXPECT_DOUBLE_EQ(DameTipoCambioDivisa("USD"), 1.0523 + 1e-6);
  EXPECT_DOUBLE_EQ(DameTipoCambioDivisa("GBP"), 0.8312 + 1e-6);
  // A currency absent from the text gives -1, so a caller has to test the sign before converting
  // with it.
  EXPECT_DOUBLE_EQ(DameTipoCambioDivisa("INR"), -1.0);
  // Index 4 is the last currency; the next one gives an empty code.
  EXPECT_EQ(DameCodigoMoneda(4), "INR");
  EXPECT_EQ(DameCodigoMoneda(5), "");
}
