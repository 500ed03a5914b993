// The insertion commands as a user runs them: the command, then clicks on the drawing where the
// symbol goes; the project makes the element from the shipped symbol's category. Pipe commands
// lay runs, join two selected entities in one undo step, and the link and swap rules.
#include <cmath>
#include <vector>

#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/tests/AyudaCalculo.h"
#include "Kelvora/Network/tests/PintaVista.h"
#include "Kelvora/Shell/insercion/ComandosInsercion.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "Platform/Ui/CmdTarget.h"

namespace {

constexpr int kAncho = 800, kAlto = 600;

struct EstadoComando : CCmdUI {
  void Enable(BOOL on) override { activo = on; }
  BOOL activo = -1;
};

class Insercion : public CalculoTest, public CBotonesDesplegables {
 protected:
  void SetUp() override {
    CalculoTest::SetUp();
    BibliotecaEnviada();
    sgModificaFlagHerramienta(kHerrSimbolo, 1, 1);  // as the drawing window sets it up
    proyecto->m_nFlags &= ~kFlagRejillaFina;
    sgOnSize(0, kAncho, kAlto);
    sgZoomVentana(0, 12, 16, 0);
  }
  void AsignarBotonDesplegable(int boton, UINT comando) override { botones.push_back({boton, comando}); }

  static CPoint Dispositivo(double x, double y) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    sgGetCurrentZoomRect(&x1, &y1, &x2, &y2);
    const double escala = kAncho / (x2 - x1);
    return CPoint(int(std::lround((x - x1) * escala)), int(std::lround((y1 - y) * escala)));
  }
  static void Clic(double x, double y) {
    const CPoint p = Dispositivo(x, y);
    sgOnMouseMove(0, p);
    sgOnLButtonDown(MK_LBUTTON, p);
    sgOnLButtonUp(0, p);
  }
  // The symbol tool's two clicks: where, then the direction (along x).
  static void ColocaConClics(double x, double y) {
    Clic(x, y);
    Clic(x + 1, y);
  }
  static CString NombreSimbolo(DWORD entidad) {
    char nombre[64] = {};
    sgDameNombreSimbolo(sgDameSimboloAsociado(entidad), nombre, sizeof nombre - 1);
    return nombre;
  }
  bool Ejecuta(UINT id) { return EjecutarComandoInsercion(id, *this); }
  BOOL Activo(UINT id) {
    EstadoComando estado;
    estado.m_nID = id;
    EXPECT_TRUE(ActualizarComandoInsercion(&estado));
    return estado.activo;
  }

  std::vector<std::pair<int, UINT>> botones;
};

TEST_F(Insercion, everyInsertionCommandPlacesItsShippedSymbolWhereTheUserClicks) {
  const struct {
    UINT primero, ultimo;
    int boton;
  } grupos[] = {{34001, 34001, 0}, {34031, 34039, 8}, {34061, 34066, 9}, {34041, 34049, 10},
                {34071, 34072, 11}, {34084, 34085, 12}, {34081, 34083, 13}};
  double x = 1;
  int comandos = 0;
  for (const auto& grupo : grupos)
    for (UINT id = grupo.primero; id <= grupo.ultimo; ++id, x += 1.5) {
      SCOPED_TRACE(id);
      ++comandos;
      botones.clear();
      ASSERT_TRUE(Ejecuta(id));
      EXPECT_EQ(botones, (grupo.boton ? decltype(botones){{grupo.boton, id}} : decltype(botones){}));
      const INT_PTR antes = proyecto->m_arrElementos.GetSize();
      const double y = 2 + 3 * ((comandos - 1) % 3);
      ColocaConClics(std::fmod(x, 15), y);
      ASSERT_EQ(proyecto->m_arrElementos.GetSize(), antes + 1) << DameSimboloInsercion(id);
      const CElemento* elemento = proyecto->m_arrElementos[antes];
      EXPECT_EQ(NombreSimbolo(elemento->DameIdEntidad()), DameSimboloInsercion(id));
      double px = 0, py = 0;
      sgDamePunto(elemento->DameIdEntidad(), 0, &px, &py);
      EXPECT_NEAR(py, y, 0.5);
    }
  EXPECT_EQ(comandos, 32);
  EXPECT_FALSE(Ejecuta(34050));
  EXPECT_EQ(DameSimboloInsercion(34050), nullptr);
  GuardaVista("kelvora_insercion_simbolos.png", 0, 12, 16, 0);
}

TEST_F(Insercion, aPipeDrawnWithThePolylineToolBecomesRunsOfShippedPieces) {
  ASSERT_TRUE(Ejecuta(34011));
  EXPECT_EQ(botones, (decltype(botones){{7, 34011}}));
  EXPECT_TRUE(sgEsHerramientaActual(kHerrPolilinea));
  EXPECT_EQ(sgGetToolData(kHerrPolilinea), DWORD(kTipoConducto));
  Clic(1, 1);
  Clic(7, 1);
  Clic(7, 10);
  sgOnChar(13, 1, 0);  // Enter ends the polyline
  EXPECT_EQ(Tramos(), (std::vector<CString>{"1,1-6,1", "6,1-7,1", "7,1-7,6", "7,6-7,10"}));
  GuardaVista("kelvora_insercion_polilinea.png", 0, 12, 16, 0);
}

TEST_F(Insercion, aRunIsCoveredByTheLongestPiecesTheGridAllows) {
  const struct {
    double largo;
    int largas, mediaRejilla;
    std::vector<CString> piezas;
  } casos[] = {
      {10.0, 1, 0, {"KVRF_TUB50_01M", "KVRF_TUB50_01M"}},  // 5.8 m is no whole metre
      {10.3, 1, 0, {"KVRF_TUB50_01M", "KVRF_TUB50_01M"}},  // 0.3 m left uncovered
      {10.3, 1, 1, {"KVRF_TUB58_01M", "KVRF_TUB45_01M"}},
      {9.0, 0, 0, {"KVRF_TUB40_01M", "KVRF_TUB40_01M", "KVRF_TUB10_01M"}},
      {0.99995, 0, 0, {"KVRF_TUB10_01M"}},  // short of a metre by less than the tolerance
      {0.5, 0, 0, {}},
      {INFINITY, 1, 1, {}},
      {NAN, 1, 1, {}},
  };
  for (const auto& caso : casos) {
    proyecto->m_nTipoLongTub = caso.largas;
    proyecto->m_nFlags = caso.mediaRejilla ? proyecto->m_nFlags | kFlagRejillaFina : proyecto->m_nFlags & ~kFlagRejillaFina;
    CDWordArray piezas;
    EXPECT_EQ(DibujarTramoTuberia(*proyecto, {0, 0}, {caso.largo, 0}, kToleranciaTramo, &piezas),
              int(caso.piezas.size()))
        << caso.largo;
    std::vector<CString> nombres;
    for (DWORD pieza : piezas) nombres.push_back(NombreSimbolo(pieza));
    EXPECT_EQ(nombres, caso.piezas) << caso.largo << (caso.mediaRejilla ? " on the half-metre grid" : "");
  }
}

TEST_F(Insercion, joiningTwoSelectedPipesIsOneUndoStepAndOtherwiseThePolylineToolStarts) {
  proyecto->m_nTipoLongTub = 1;
  DibujarTramoTuberia(*proyecto, {1, 1}, {4, 1}, kToleranciaTramo);
  DibujarTramoTuberia(*proyecto, {8, 5}, {11, 5}, kToleranciaTramo);
  const DWORD seleccion[] = {proyecto->m_arrElementos[0]->DameIdEntidad(), proyecto->m_arrElementos[1]->DameIdEntidad()};
  sgSeleccionaEntidades(seleccion, 2, 1, 0);
  ASSERT_TRUE(Ejecuta(34011));
  EXPECT_FALSE(sgEsHerramientaActual(kHerrPolilinea));
  EXPECT_EQ(Tramos(), (std::vector<CString>{"1,1-4,1", "8,5-11,5", "4,1-4,5", "4,5-8,5"}));
  ASSERT_NE(proyecto->m_acciones.DameActual(), nullptr);
  EXPECT_EQ(proyecto->m_acciones.DameActual()->m_strNombre, "AutoConductos");
  EXPECT_EQ(proyecto->m_acciones.DameAbierta(), nullptr);
  sgAnularSeleccion();
  GuardaVista("kelvora_insercion_union.png", 0, 8, 16, 0);
  ASSERT_EQ(proyecto->Deshacer(), 1);
  EXPECT_EQ(Tramos(), (std::vector<CString>{"1,1-4,1", "8,5-11,5"}));
}

TEST_F(Insercion, theSlopedAndFlexiblePipesFollowTheGridAndScale) {
  const struct {
    UINT id;
    bool media;
    const char* simbolo;
    double escala;
  } casos[] = {{34012, false, "KVRF_TUB45_1M", 1}, {34012, true, "KVRF_TUB45_05M", 0.5},
               {34013, false, "KVRF_TFLEX_1M", 1}, {34013, true, "KVRF_TFLEX_05M", 0.5}};
  double y = 1;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.simbolo);
    proyecto->m_nFlags = caso.media ? (proyecto->m_nFlags | kFlagRejillaFina) : (proyecto->m_nFlags & ~kFlagRejillaFina);
    botones.clear();
    ASSERT_TRUE(Ejecuta(caso.id));
    EXPECT_EQ(botones, (decltype(botones){{7, caso.id}}));
    const DWORD ultima = sgDameNumeroEntidades();
    ColocaConClics(2, y += 2);
    ASSERT_GT(sgDameNumeroEntidades(), ultima);
    const CElemento* elemento = proyecto->m_arrElementos[proyecto->m_arrElementos.GetSize() - 1];
    EXPECT_EQ(NombreSimbolo(elemento->DameIdEntidad()), caso.simbolo);
  }
}

TEST_F(Insercion, theLinkAndSwapRulesFollowTheSelectedElements) {
  // Elements as the project makes them from the placed symbols.
  const CElemento* tramoA = Coloca("KVRF_TUB37_01M", 0, 0);
  const CElemento* tramoB = Coloca("KVRF_TUB37_01M", 5, 0);
  auto* collarin = static_cast<CElmMontante*>(Coloca("KVRF_BAJA01", 9, 0));
  const CElemento* nivel = Coloca("KVRF_MONT01", 12, 0);
  ASSERT_TRUE(tramoA && tramoB && collarin && nivel);
  ASSERT_EQ(collarin->DameTipoMontante(), 5);
  const auto selecciona = [](std::initializer_list<const CElemento*> elementos) {
    sgAnularSeleccion();
    std::vector<DWORD> ids;
    for (const CElemento* e : elementos) ids.push_back(e->DameIdEntidad());
    if (!ids.empty()) sgSeleccionaEntidades(ids.data(), int(ids.size()), 1, 0);
  };
  const struct {
    std::initializer_list<const CElemento*> seleccion;
    BOOL enlace, intercambio;
  } casos[] = {{{tramoA, tramoB}, TRUE, FALSE},  {{collarin, tramoA}, TRUE, TRUE}, {{tramoA, collarin}, FALSE, TRUE},
               {{tramoA}, FALSE, FALSE},         {{nivel, tramoB}, TRUE, FALSE},   {{tramoA, tramoB, nivel}, FALSE, FALSE}};
  for (const auto& caso : casos) {
    selecciona(caso.seleccion);
    EXPECT_EQ(Activo(32590), caso.enlace) << caso.seleccion.size();
    EXPECT_EQ(Activo(34112), caso.intercambio) << caso.seleccion.size();
  }

  // No, then Yes: kind 5 becomes 6 with its drop fitting, the model texts emptied.
  selecciona({collarin, tramoA});
  collarin->m_strModeloAccesorio = "C-50";
  proyecto->m_bCalculado = 1;
  kv::MessageBoxScript respuestas;
  respuestas.Answer(IDNO).Answer(IDYES);
  ASSERT_TRUE(Ejecuta(34112));
  EXPECT_EQ(collarin->DameTipoMontante(), 5);
  ASSERT_TRUE(Ejecuta(34112));
  EXPECT_EQ(respuestas.Texts(), (std::vector<CString>(2, "¿Desea cambiar el carácter de las entidades seleccionadas?")));
  EXPECT_EQ(collarin->DameTipoMontante(), 6);
  EXPECT_EQ(collarin->m_nTipoAccesorio, 13);
  EXPECT_TRUE(collarin->m_strModeloAccesorio.IsEmpty());
  EXPECT_EQ(proyecto->m_bModificado, 1);
  EXPECT_EQ(proyecto->m_bCalculado, 0);
  // Nothing swappable selected: no question at all.
  selecciona({tramoA, nivel});
  ASSERT_TRUE(Ejecuta(34112));
  EXPECT_EQ(respuestas.Boxes().size(), 2u);

  // The connector tool links the two selected entities at once and leaves the link selected.
  selecciona({tramoA, tramoB});
  const int antes = int(sgDameNumeroEntidades());
  ASSERT_TRUE(Ejecuta(32590));
  EXPECT_EQ(int(sgDameNumeroEntidades()), antes + 1);
  EXPECT_EQ(sgDameNumeroEntSel(), 1);
}

}  // namespace
