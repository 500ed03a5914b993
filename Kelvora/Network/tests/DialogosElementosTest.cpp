// The pipe run's, the fitting's and the riser's edit dialogs: what they are given and what the
// element takes back on acceptance, through dialogs the tests install.
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/elementos/ElementosProyectoRed.h"
#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/tests/Ayuda.h"

namespace {

// What the installed dialog saw, and what it answers with.
template <typename Datos>
struct DialogoPrueba {
  // Each data type has its own set of these statics. They outlive a test, which is why the tests
  // reset respuesta first and put acepta back to true after a cancelled edit.
  static inline Datos visto;
  static inline Datos respuesta;
  static inline bool acepta = true;
  static bool Abrir(CWnd*, Datos& datos) {
    // The copy has to come first, as the next line may overwrite datos. On acceptance the whole
    // structure is replaced, so a field the test leaves unset returns as its default and not as
    // the value shown; this is how a cleared "forced" mark reaches the element. On cancel datos
    // stays untouched.
    visto = datos;
    if (acepta) datos = respuesta;
    return acepta;
  }
};
using DialogoConducto = DialogoPrueba<CDatosConducto>;
using DialogoFlexible = DialogoPrueba<CDatosTuboFlexible>;
using DialogoAccesorio = DialogoPrueba<CDatosAccesorio>;
using DialogoCambioNivel = DialogoPrueba<CDatosCambioNivel>;
using DialogoBajante = DialogoPrueba<CDatosBajante>;

class DialogoElemento : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(Fixture("Tuberias.xml")));
    ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(Fixture("Mangueras.xml")));
    proyecto->m_strSerieTuberias = "Serie T";
    CDialogosElementos& dialogos = DameDialogosElementos();
    dialogos.conducto = DialogoConducto::Abrir;
    dialogos.tuboFlexible = DialogoFlexible::Abrir;
    dialogos.accesorio = DialogoAccesorio::Abrir;
    dialogos.cambioNivel = DialogoCambioNivel::Abrir;
    dialogos.bajante = DialogoBajante::Abrir;
  }
  void TearDown() override {
    // The dialog table is shared between tests, so it is emptied here; otherwise a later test
    // could open these dialogs with leftover answers.
    DameDialogosElementos() = {};
    RedTest::TearDown();
  }
  // A symbol reference of the name from (0, 0) to (1, 0), in the category of the element type.
  static DWORD Simbolo(const char* nombre, int tipo) {
    const double base[3] = {0, 0, 0};
    // A single line is enough to give the block a name and an entity. The category is the element
    // type counted from kPrimeraCategoria, so the first type gives category 0.
    return sgConvertirEnBloque({sgLinea(0, 0, 1, 0)}, nombre, "", base, tipo - kPrimeraCategoria);
  }
};

// The run starts with series and size forced, and the accepted answer sets neither mark. Both
// texts must be dropped even though the answer still carries "Otra" and "40", while the length,
// whose mark is set, is kept as 12.5.
TEST_F(DialogoElemento, ARigidRunTakesBackOnlyWhatTheUserForced) {
  auto* tramo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB01");
  tramo->m_strSerie = "Otra";
  tramo->m_bSerieForzada = 1;
  tramo->m_strReferencia = "32";
  tramo->m_bTamanoForzado = 1;
  // Only the number of entries matters here: one is shown, and the empty list in the answer leaves
  // none.
  tramo->m_arrFijaciones.Add("1~#~a~#~0,6~#~b~#~~#~c~#~");
  DialogoConducto::respuesta = {};
  DialogoConducto::respuesta.nombre = "PRINCIPAL";
  DialogoConducto::respuesta.nombreManual = 1;
  DialogoConducto::respuesta.tipoTramo = 3;
  DialogoConducto::respuesta.longitudForzada = 1;
  DialogoConducto::respuesta.longitud = 12.5;
  DialogoConducto::respuesta.serie = "Otra";  // shown but no longer forced
  DialogoConducto::respuesta.referencia = "40";
  DialogoConducto::respuesta.rotular = 0;
  DialogoConducto::respuesta.posicionRotulo = 5;
  // Makes the chosen run type the project's default as well, which is why m_nTipoTramo is also
  // checked on the project.
  DialogoConducto::respuesta.tramoPorDefecto = 1;
  ASSERT_TRUE(tramo->Editar(nullptr, nullptr));

  const CDatosConducto& visto = DialogoConducto::visto;
  EXPECT_EQ(visto.nombre, "TUB01");
  EXPECT_EQ(visto.serie, "Otra");
  EXPECT_EQ(visto.referencia, "32");
  EXPECT_EQ(visto.fijaciones.GetSize(), 1);
  EXPECT_EQ(tramo->m_strNombre, "PRINCIPAL");
  EXPECT_EQ(tramo->DameNombreManual(), 1);
  EXPECT_EQ(tramo->m_nTipoTramo, 3);
  EXPECT_EQ(tramo->DameLongitud(), 12.5);
  EXPECT_TRUE(tramo->m_strSerie.IsEmpty());
  EXPECT_TRUE(tramo->m_strModelo.IsEmpty());
  EXPECT_EQ(tramo->DameSerie(), "Serie T");  // back on the project's default series
  EXPECT_TRUE(tramo->m_strReferencia.IsEmpty());
  EXPECT_EQ(tramo->m_bRotular, 0);
  EXPECT_EQ(tramo->m_nPosicionRotulo, 5);
  EXPECT_EQ(tramo->m_arrFijaciones.GetSize(), 0);
  EXPECT_EQ(proyecto->m_nTipoTramo, 3);

  // Cancelled, or no dialog installed: nothing changes.
  DialogoConducto::acepta = false;
  EXPECT_FALSE(tramo->Editar(nullptr, nullptr));
  // Restored before the next check, so that the missing dialog alone explains why Editar returns
  // false.
  DialogoConducto::acepta = true;
  DameDialogosElementos().conducto = nullptr;
  EXPECT_FALSE(tramo->Editar(nullptr, nullptr));
  EXPECT_EQ(tramo->m_strNombre, "PRINCIPAL");
}

// Two edits of one hose: the first leaves the mounting alone and must keep the symbol, the second
// changes the mounting and must replace it.
TEST_F(DialogoElemento, AHoseChangesItsSymbolOnlyWhenItsMountingChanges) {
  // Creating a reference and deleting it leaves the block known to the drawing, so Editar can
  // switch to it. Both lengths are present, so picking the wrong one would show.
  for (const char* nombre : {"KVRF_TFLEX_1Mc180", "KVRF_TFLEX_05Mc180"}) sgBorrar(Simbolo(nombre, kTipoConducto));
  proyecto->m_nFlags |= kFlagRejillaFina;  // short hoses
  auto* manguera = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TFX01");
  manguera->m_idEntidad = Simbolo("KVRF_TFLEX_05M", kTipoConducto);
  manguera->AsignaFlexible(1);
  manguera->m_strTamanoFlexible = "M20";
  // Reads m_idEntidad afresh at each call, since an edit may put another entity there. The buffer
  // starts zeroed and one byte is held back, so the name stays terminated.
  const auto simbolo = [&] {
    char nombre[64] = {};
    sgDameNombre(manguera->m_idEntidad, nombre, sizeof nombre - 1);
    return CString(nombre);
  };

  DialogoFlexible::respuesta = {};
  DialogoFlexible::respuesta.nombre = "TFX01";
  DialogoFlexible::respuesta.serie = "Serie T";
  DialogoFlexible::respuesta.tamano = "M25";  // not forced: dropped
  ASSERT_TRUE(manguera->Editar(nullptr, nullptr));
  EXPECT_EQ(DialogoFlexible::visto.tamano, "M20");
  EXPECT_EQ(simbolo(), "KVRF_TFLEX_05M");
  EXPECT_TRUE(manguera->m_strTamanoFlexible.IsEmpty());
  EXPECT_EQ(manguera->m_strSerieFlexible, "Serie T");

  // The rest of the answer is kept from the first edit, "M25" included. The same text that was
  // dropped then is stored now, because its mark is set.
  DialogoFlexible::respuesta.montaje = 3;
  DialogoFlexible::respuesta.tamanoForzado = 1;
  ASSERT_TRUE(manguera->Editar(nullptr, nullptr));
  EXPECT_EQ(manguera->m_nMontaje, 3);
  // Mounting 3 gives the c180 form, and the short-hose flag set above selects 05M instead of 1M.
  EXPECT_EQ(simbolo(), "KVRF_TFLEX_05Mc180");
  EXPECT_EQ(manguera->m_strTamanoFlexible, "M25");
}

TEST_F(DialogoElemento, AFittingTakesBackItsNameAndLabelAndMayMoveToTheSchemaLayer) {
  // Comes first because the edit moves the entity to a layer that the test looks up by name at the
  // end.
  proyecto->CrearCapasCalculo();
  auto* accesorio = Nuevo<CElmAccesorio>(nullptr, 0, 0, 0, "UNI01");
  accesorio->m_idEntidad = Simbolo("KVRF_ACCES01", kTipoAccesorio);
  accesorio->m_strReferencia = "M25";
  DialogoAccesorio::respuesta = {};
  DialogoAccesorio::respuesta.nombre = "UNION";
  DialogoAccesorio::respuesta.referencia = "M99";  // shown only
  DialogoAccesorio::respuesta.rotular = 0;
  DialogoAccesorio::respuesta.pasarACapaEsquema = 1;
  ASSERT_TRUE(accesorio->Editar(nullptr, nullptr));
  EXPECT_EQ(DialogoAccesorio::visto.referencia, "M25");
  EXPECT_EQ(accesorio->m_strNombre, "UNION");
  EXPECT_EQ(accesorio->m_strReferencia, "M25");
  EXPECT_EQ(accesorio->m_bRotular, 0);
  DWORD capa = 0;
  ASSERT_TRUE(sgDameCapa(accesorio->m_idEntidad, &capa));
  EXPECT_EQ(capa, sgDameIdenCapa("Kelvora. Esquema"));
}

}  // namespace

// No riser type is assigned, and Editar then opens the level-change dialog. The fitting's size is
// shown but not taken back: the element keeps "T25" although the answer says "T99".
TEST_F(DialogoElemento, ALevelChangeTakesBackItsDataAndShowsItsFitting) {
  // Index 4 is the fitting type the dialog is expected to see, so "TE90" must appear as its model.
  proyecto->m_arrModelosAccesorios[4] = "TE90";
  auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV01");
  montante->m_dDesnivel = -2.5;
  montante->m_strTamanoAccesorio = "T25";
  montante->m_arrFijaciones.Add("1~#~a~#~0,6~#~b~#~~#~c~#~");
  DialogoCambioNivel::respuesta = {};
  DialogoCambioNivel::respuesta.nombre = "SUBIDA";
  DialogoCambioNivel::respuesta.desnivel = 3;
  // Of series and size only the series is marked as forced, so series and model are stored while
  // "32" is not.
  DialogoCambioNivel::respuesta.serieForzada = 1;
  DialogoCambioNivel::respuesta.serie = "Serie T";
  DialogoCambioNivel::respuesta.modelo = "TT";
  DialogoCambioNivel::respuesta.referencia = "32";  // the size is not forced: dropped
  DialogoCambioNivel::respuesta.opcionDimensionado1 = 2;
  DialogoCambioNivel::respuesta.opcionDimensionado2 = 1;
  DialogoCambioNivel::respuesta.tamanoAccesorio = "T99";  // shown only
  DialogoCambioNivel::respuesta.sistemaFijacion = 1;
  ASSERT_TRUE(montante->Editar(nullptr, nullptr));

  const CDatosCambioNivel& visto = DialogoCambioNivel::visto;
  EXPECT_EQ(visto.nombre, "CNIV01");
  EXPECT_DOUBLE_EQ(visto.desnivel, -2.5);
  // The riser has no series of its own yet, so the dialog shows the project's default.
  EXPECT_EQ(visto.serie, "Serie T");
  EXPECT_EQ(visto.modelo, "TT");
  EXPECT_EQ(visto.tipoAccesorio, 4);
  EXPECT_EQ(visto.serieAccesorio, "Serie T");
  EXPECT_EQ(visto.modeloAccesorio, "TE90");
  EXPECT_EQ(visto.tamanoAccesorio, "T25");
  EXPECT_EQ(visto.fijaciones.GetSize(), 1);
  EXPECT_EQ(montante->m_strNombre, "SUBIDA");
  EXPECT_DOUBLE_EQ(montante->m_dDesnivel, 3);
  EXPECT_EQ(montante->m_strSerie, "Serie T");
  EXPECT_EQ(montante->m_strModelo, "TT");
  EXPECT_TRUE(montante->m_strReferencia.IsEmpty());
  EXPECT_EQ(montante->m_nOpcionDimensionado1, 2);
  EXPECT_EQ(montante->m_nOpcionDimensionado2, 1);
  EXPECT_EQ(montante->m_strTamanoAccesorio, "T25");
  EXPECT_EQ(montante->m_bSistemaFijacion, 1);
  EXPECT_EQ(montante->m_arrFijaciones.GetSize(), 0);

  DialogoCambioNivel::acepta = false;
  EXPECT_FALSE(montante->Editar(nullptr, nullptr));
  DialogoCambioNivel::acepta = true;
  EXPECT_DOUBLE_EQ(montante->m_dDesnivel, 3);
  EXPECT_EQ(montante->m_strNombre, "SUBIDA");
}

// The cancelled edit runs first, while the answer still differs from the element: 1000 against
// 400, CB2 against CB1. Anything taken over by mistake would show in the checks after it.
TEST_F(DialogoElemento, ADropLineTakesBackItsConsumptionAndFollowsItsConfiguration) {
  sgBorrar(Simbolo("KVRF_MONT007", kTipoMontante));  // the configuration's symbol, known to the drawing
  // Joins the application's list under "CB2", the reference the answer chooses. It has no
  // components, and the symbol expected for it at the end is KVRF_MONT007.
  auto* configuracion = new CItemConfBajante;
  configuracion->m_strReferencia = "CB2";
  aplicacion.m_lstConfBajantes.AddTail(configuracion);
  proyecto->m_strConfBajante = "CB1";
  auto* bajante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "BAJ01");
  // The type decides which dialog Editar opens: with 5 it is the drop line's, not the level
  // change's.
  bajante->AsignaTipoMontante(5);
  bajante->m_idEntidad = Simbolo("KVRF_BAJA01", kTipoMontante);
  bajante->m_dCaudalConsumo = 400;
  DialogoBajante::respuesta = {};
  DialogoBajante::respuesta.nombre = "BAJ01";
  DialogoBajante::respuesta.desnivel = 3;
  DialogoBajante::respuesta.tramoHorizontal = 1;
  DialogoBajante::respuesta.longitudHorizontal = 0.5;
  // The element starts with 1, as the check on visto confirms, so reading 0 afterwards proves the
  // answer was taken back.
  DialogoBajante::respuesta.horizontalAlInicio = 0;
  DialogoBajante::respuesta.consumo = 1000;
  DialogoBajante::respuesta.presionMinima = 6;
  DialogoBajante::respuesta.configuracionPropia = 1;
  DialogoBajante::respuesta.configuracion = "CB2";

  // Cancelled: nothing changes, the symbol neither.
  DialogoBajante::acepta = false;
  EXPECT_FALSE(bajante->Editar(nullptr, nullptr));
  DialogoBajante::acepta = true;
  EXPECT_DOUBLE_EQ(bajante->m_dCaudalConsumo, 400);
  EXPECT_EQ(bajante->DameNombreSimbolo(), "KVRF_BAJA01");

  ASSERT_TRUE(bajante->Editar(nullptr, nullptr));
  const CDatosBajante& visto = DialogoBajante::visto;
  EXPECT_DOUBLE_EQ(visto.consumo, 400);
  EXPECT_EQ(visto.configuracion, "CB1");  // the project's, as none of its own is chosen
  EXPECT_EQ(visto.tipoAccesorio, 12);
  EXPECT_EQ(visto.serieAccesorio, "Dravenics");
  EXPECT_EQ(visto.horizontalAlInicio, 1);
  EXPECT_EQ(bajante->m_bTramoHorizontal, 1);
  EXPECT_DOUBLE_EQ(bajante->m_dLongitudHorizontal, 0.5);
  EXPECT_EQ(bajante->m_bHorizontalAlInicio, 0);
  EXPECT_DOUBLE_EQ(bajante->m_dCaudalConsumo, 1000);
  EXPECT_DOUBLE_EQ(bajante->m_dPresionMinima, 6);
  EXPECT_EQ(bajante->m_bConfiguracionPropia, 1);
  EXPECT_EQ(bajante->m_strConfiguracion, "CB2");
  EXPECT_EQ(bajante->DameNombreSimbolo(), "KVRF_MONT007");
}

namespace {

// What the element dialogs ask the project about an entity, answered from the project's elements.
TEST_F(RedTest, TheProjectAnswersTheDialogsAboutTheElementOfAnEntity) {
  // The queries take an entity id, not an element, so the answer depends on finding the project
  // element that holds that id.
  CElementosProyectoRed respuestas;
  auto* corte = Nuevo<CElmValvula>(nullptr, 0, 0, 0, "VCT01");
  auto* filtro = Nuevo<CElmComponente>("KVRF_FILTRO", 2, 0);
  auto* bajante = Nuevo<CElmMontante>(nullptr, 4, 0, 0, "BAJ01");
  // Type 6 makes this one a riser; cambio keeps its initial type and must get null from
  // DameMontante.
  bajante->m_nTipoMontante = 6;
  auto* cambio = Nuevo<CElmMontante>(nullptr, 6, 0, 0, "CN01");
  // These three are created without a symbol, so each is given a line as the entity it is looked
  // up by. The list type is spelled out because the pointers differ in type and no common one
  // would be deduced.
  for (CElemento* sinSimbolo : std::initializer_list<CElemento*>{corte, bajante, cambio})
    sinSimbolo->m_idEntidad = sgLinea(0, 0, 1, 1);
  EXPECT_EQ(respuestas.DameClase(corte->m_idEntidad), kClaseValvulaCorte);
  EXPECT_EQ(respuestas.DameClase(filtro->m_idEntidad), kClaseComponente);
  EXPECT_EQ(respuestas.DameTipoComponente(filtro->m_idEntidad), kComponenteFiltro);
  EXPECT_EQ(respuestas.DameTipoComponente(corte->m_idEntidad), kComponenteNinguno);
  EXPECT_EQ(respuestas.DameClase(sgLinea(0, 9, 1, 9)), kClaseNinguna) << "a plain entity is no element";
  EXPECT_NE(respuestas.DameMontante(bajante->m_idEntidad), nullptr);
  EXPECT_EQ(respuestas.DameMontante(cambio->m_idEntidad), nullptr) << "a level change is no riser";
  int primero = 0, segundo = 0;
  EXPECT_EQ(respuestas.DameTiposCatalogo(corte->m_idEntidad, primero, segundo),
            corte->DameTiposCatalogo(primero, segundo));
}

}  // namespace

namespace {

// A component's edit: the dialog sees its kind, drop, model and colour; only a tank or a dryer
// takes a model and colour back.
TEST_F(RedTest, AComponentTakesBackItsDropAndOnlyATankOrDryerItsModel) {
  struct Caso {
    const char* simbolo;
    int clase;
    // True when the model and colour from the dialog are to be stored; the drop is stored in all
    // three cases.
    bool conModelo;
  };
  const Caso kCasos[] = {{"KVRF_FILTRO", CElmComponente::kFiltro, false},
                         {"KVRF_SECADOR", CElmComponente::kSecador, true},
                         {"KVRF_DEPOSITO", CElmComponente::kDeposito, true}};
  for (const Caso& caso : kCasos) {
    auto* componente = Nuevo<CElmComponente>(caso.simbolo, 2, 0);
    // Starts at 7 while the answer gives 9, so the colour tells whether it was taken: the filter
    // keeps 7, the dryer and the tank end with 9.
    componente->m_nColor = 7;
    // Static, so the lambda can write to it without capturing anything.
    static CDatosComponente visto;
    DameDialogosElementos().componente = [](CWnd*, CDatosComponente& datos) {
      visto = datos;
      datos.perdida = 250;
      datos.modelo = "F#M";
      datos.color = 9;
      return true;
    };
    EXPECT_TRUE(componente->Editar(nullptr, nullptr));
    // Removed inside the loop, so that the last check of each case runs with no dialog installed.
    DameDialogosElementos().componente = nullptr;
    EXPECT_EQ(visto.clase, caso.clase);
    EXPECT_EQ(visto.idEntidad, componente->m_idEntidad);
    EXPECT_DOUBLE_EQ(componente->m_dPerdidaFija, 250);
    EXPECT_EQ(componente->m_nColor, caso.conModelo ? 9 : 7);
    // Compares two truth values, so the filter passes only if "F#M" was not stored.
    EXPECT_EQ(componente->m_strModelo == "F#M", caso.conModelo);
    EXPECT_FALSE(componente->Editar(nullptr, nullptr)) << "no dialog installed counts as cancelled";
  }
}

}  // namespace
