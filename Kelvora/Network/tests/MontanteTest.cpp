// The riser: its kinds, record, defaults, copies, names, symbol by configuration, checks, branch,
// the sizing of its vertical pipe and its parts, with the tree wired by hand.
#include <cmath>
#include <limits>
#include <memory>

#include "Kelvora/Catalogues/CamposTexto.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Network/ElementosUsuario.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "OstrelaItem/OstrelaItem.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"

namespace {

// Checks the riser one step at a time, without calculating a network. Neighbours are wired by
// hand: m_pAnteriorCalculo names the element upstream for the sizing, and Enlaza makes the tree
// links that the tee, branch and sign tests walk. Bajante() and CambioNivel() give a drop line and
// a level change ready to size. ReiniciarResultados puts the diameters back to their starting
// values, so the tests call it before writing results by hand and again before sizing the same
// riser anew. kFilas is the reference table of the kinds.
class Montante : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(Fixture("Tuberias.xml")));
    // This series has pipe sizes but no fittings. Tests that need elbows, tees or couplings change
    // the project to "Sistema KV" or force that series on the riser.
    proyecto->m_strSerieTuberias = "Serie T";
  }

  // A symbol reference of the name in the riser category.
  static DWORD Simbolo(const char* nombre) {
    // The drawing is a token line. What counts is the block's name, from which the riser reads its
    // kind, and the category it is filed under.
    const double base[3] = {0, 0, 0};
    return sgConvertirEnBloque({sgLinea(0, 0, 0, 1)}, nombre, "", base, kTipoMontante - kPrimeraCategoria);
  }

  // The list receives the new object, and nothing here deletes it. Names may repeat, and the order
  // of the calls matters, because the two lookups of a configuration settle a repeated name
  // differently.
  void Configuracion(const char* nombre, const char* simbolo) {
    auto* configuracion = new CItemConfBajante;
    configuracion->m_strReferencia = nombre;
    configuracion->m_strSimbolo = simbolo;
    aplicacion.m_lstConfBajantes.AddTail(configuracion);
  }

  // A drop line of 3 m fed with 1000 l/min at 7 bar, in the project.
  CElmMontante* Bajante() {
    auto* bajante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "BAJ01");
    bajante->AsignaTipoMontante(5);
    bajante->m_dDesnivel = 3;
    bajante->m_dCaudalConsumo = 1000;
    // The kind, the level difference and the consumption are data and survive the reset. Flow and
    // pressure are set after it so that they stand.
    bajante->ReiniciarResultados();
    bajante->m_dCaudal = 1000;
    bajante->m_dPresion = 7;
    return bajante;
  }

  // A level change continuing a main-network run of 1000 l/min.
  CElmMontante* CambioNivel(int tipoRed = kRedPrincipal) {
    // The level change is given no flow of its own. Sizing has to take the 1000 l/min, the network
    // type and, when homogenising, the 40 mm from this run, which it reaches through
    // m_pAnteriorCalculo.
    auto* tramo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB01");
    tramo->ReiniciarResultados();
    tramo->m_dCaudal = 1000;
    tramo->m_nTipoRed = tipoRed;
    tramo->m_dDi = 40;
    auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV01");
    montante->ReiniciarResultados();
    montante->m_dDesnivel = 3;
    montante->m_dPresion = 7;
    montante->m_nOpcionDimensionado1 = 2;  // no homogenisation
    montante->m_pAnteriorCalculo = tramo;
    return montante;
  }

  // Covers the values a division by a zero flow or diameter would spoil; isfinite rejects
  // infinities and NaN alike.
  static void EsperaFinitos(const CElmMontante& m) {
    for (double valor : {m.m_dDi, m.m_dEspesor, m.m_dVelocidad, m.m_dPerdida, m.m_dPerdidaAcumulada, m.m_dDiV,
                         m.m_dDJuni, m.m_dDmin, m.m_dDHom, m.m_dDGrp})
      EXPECT_TRUE(std::isfinite(valor));
  }
};

// One row for each kind: its family, its symbol, the pair from DameTiposCatalogo (0 where there is
// no second type) and the fitting type and series from DameTipoAccesorioCatalogo. The series is
// the project's for some kinds and a fixed one for others.
struct FilaTipo {
  int tipo;
  bool bajante, conTe;
  const char* simbolo;
  int primero, segundo;
  int tipoAccesorio;
  const char* serie;
};
// The number of digits in a symbol name matters. Kinds 7 to 10 use three (KVRF_MONT006 onwards),
// because the two-digit KVRF_MONT06 and KVRF_MONT07 are read as the drop line kinds 5 and 6.
constexpr FilaTipo kFilas[] = {
    {0, false, false, "KVRF_MONT01", 7, 8, 4, "Serie T"},       {1, false, false, "KVRF_MONT02", 9, 0, 5, "Serie T"},
    {2, false, false, "KVRF_MONT03", 10, 11, 6, "Serie T"},     {3, false, false, "KVRF_MONT04", 12, 0, 7, "Serie T"},
    {4, false, false, "KVRF_MONT05", 10, 11, 6, "Serie T"},     {5, true, false, "KVRF_BAJA01", 17, 0, 12, "Dravenics"},
    {6, true, false, "KVRF_BAJA02", 18, 0, 13, "Dravenics"},    {7, false, true, "KVRF_MONT006", 17, 0, 12, "Dravenics"},
    {8, false, true, "KVRF_MONT007", 18, 0, 13, "Dravenics"},   {9, false, false, "KVRF_MONT008", 86, 0, 12, "Dravenics"},
    {10, false, false, "KVRF_MONT009", 87, 0, 4, "Serie T"},
};

}  // namespace

// The object is not added to the project, yet it already takes the project's minimum diameter. An
// arrangement of -1 means not sized yet: sizing a tee kind sets 0 or 1.
TEST_F(Montante, ANewRiserIsAnAscendingLevelChangeOfOneMetre) {
  CElmMontante montante;
  EXPECT_EQ(montante.DameTipoMontante(), 0);
  EXPECT_DOUBLE_EQ(montante.m_dDesnivel, 1.0);
  EXPECT_EQ(montante.m_bHorizontalAlInicio, 1);
  EXPECT_EQ(montante.m_bDatosConsumo, 1);
  EXPECT_EQ(montante.DameTipoElemento(), kTipoMontante);
  EXPECT_EQ(montante.DameSimboloPropio(CString()), "KVRF_MONT01");
  EXPECT_DOUBLE_EQ(montante.m_dDi, 22);  // the project's main-network minimum
  EXPECT_EQ(montante.m_nDisposicion, -1);
  EXPECT_EQ(montante.m_pAccesorio2, nullptr);
}

TEST_F(Montante, EachKindHasItsFamilySymbolFittingAndCatalogueTypes) {
  for (const FilaTipo& fila : kFilas) {
    SCOPED_TRACE(fila.tipo);
    CElmMontante montante;
    montante.AsignaTipoMontante(fila.tipo);
    EXPECT_TRUE(montante.EsMontante());
    EXPECT_EQ(bool(montante.EsBajante()), fila.bajante);
    EXPECT_EQ(bool(montante.EsCambioNivel()), !fila.bajante);
    EXPECT_EQ(bool(montante.EsCambioNivelConTe()), fila.conTe);
    EXPECT_EQ(montante.DameSimboloPropio(CString()), fila.simbolo);
    // The starting values are ones no row contains, so a call that returned true without filling
    // them in would be noticed.
    int primero = -1, segundo = -1;
    ASSERT_TRUE(montante.DameTiposCatalogo(primero, segundo));
    EXPECT_EQ(primero, fila.primero);
    EXPECT_EQ(segundo, fila.segundo);
    CString serie;
    int tipoAccesorio = -1;
    ASSERT_TRUE(montante.DameTipoAccesorioCatalogo(serie, tipoAccesorio));
    EXPECT_EQ(tipoAccesorio, fila.tipoAccesorio);
    EXPECT_EQ(serie, fila.serie);
  }
  // Outside the table: a level change with nothing of its own.
  for (int tipo : {-1, 11}) {
    CElmMontante montante;
    montante.AsignaTipoMontante(tipo);
    EXPECT_TRUE(montante.EsCambioNivel());
    EXPECT_FALSE(montante.EsCambioNivelConTe());
    EXPECT_EQ(montante.DameSimboloPropio(CString()), "");
    int primero = 0, segundo = 0, tipoAccesorio = 0;
    CString serie;
    EXPECT_FALSE(montante.DameTiposCatalogo(primero, segundo));
    EXPECT_FALSE(montante.DameTipoAccesorioCatalogo(serie, tipoAccesorio));
  }
}

// An unknown name such as KVRF_OTRO is no error: it gives kind 0, the plain level change.
TEST_F(Montante, TheKindFollowsTheSymbolOlderDropLineNamesIncluded) {
  const std::pair<const char*, int> casos[] = {
      {"KVRF_MONT01", 0},  {"KVRF_MONT05", 4},  {"KVRF_MONT006", 7}, {"KVRF_MONT009", 10}, {"KVRF_BAJA01", 5},
      {"KVRF_MONT06", 5},  {"KVRF_BAJA02", 6},  {"KVRF_MONT07", 6},  {"KVRF_OTRO", 0},
  };
  for (const auto& [simbolo, tipo] : casos) {
    CElmMontante montante;
    montante.m_idEntidad = Simbolo(simbolo);
    EXPECT_EQ(montante.DameTipoPorSimbolo(), tipo) << simbolo;
  }
}

TEST_F(Montante, ItsDirectionAndLengths) {
  CElmMontante montante;
  // The sign has a tolerance: -5e-7 still counts as ascending and -1e-5 as descending. A flat
  // riser is therefore ascending, never both or neither.
  const std::tuple<double, bool, bool> direcciones[] = {
      {5e-7, true, false}, {-5e-7, true, false}, {-1e-5, false, true}, {2, true, false}};
  for (const auto& [desnivel, ascendente, descendente] : direcciones) {
    montante.AsignaDesnivel(desnivel);
    EXPECT_EQ(bool(montante.EsAscendente()), ascendente) << desnivel;
    EXPECT_EQ(bool(montante.EsDescendente()), descendente) << desnivel;
  }
  // Lengths ignore the signs. The equivalent length is 1.2 times the real one: 3 x 1.2 = 3.6, and
  // with the horizontal piece switched on (3 + 0.5) x 1.2 = 4.2. The total length, 3.5, is without
  // the factor.
  montante.AsignaTipoMontante(5);
  montante.AsignaDesnivel(-3);
  montante.m_dLongitudHorizontal = -0.5;
  EXPECT_NEAR(montante.DameLongitudEquivalente(), 3.6, 1e-12);  // the horizontal piece is off
  montante.m_bTramoHorizontal = 1;
  EXPECT_NEAR(montante.DameLongitudEquivalente(), 4.2, 1e-12);
  EXPECT_DOUBLE_EQ(montante.DameLongitudTotal(), 3.5);
}

TEST_F(Montante, DropLinesAndLevelChangesCountApart) {
  // The counters live outside the risers and pass from one to the next. Kinds 5 and 6 share the
  // BAJ count, 0 and 9 the CNIV count, so mixing the kinds leaves no gaps in either series.
  int contadores[kNumeroContadores] = {};
  CString nombres;
  for (int tipo : {5, 0, 6, 9, 5}) {
    CElmMontante montante;
    montante.AsignaTipoMontante(tipo);
    ASSERT_TRUE(montante.Numerar(contadores));
    nombres += montante.m_strNombre + " ";
  }
  EXPECT_EQ(nombres, "BAJ01 CNIV01 BAJ02 CNIV02 BAJ03 ");
}

// Two lookups with different rules. The symbol follows the riser's own configuration text whatever
// the flag says and falls back to the kind's symbol when the name is unknown or has no symbol.
// DameConfiguracion reads the own text only when m_bConfiguracionPropia is set, uses the project's
// name otherwise, and gives null for an unknown one.
TEST_F(Montante, ADropLineShowsTheSymbolOfItsConfiguration) {
  Configuracion("CB1", "KVRF_MONT006");
  Configuracion("CB1", "KVRF_MONT007");  // the later one of the name wins
  Configuracion("CB2", "");
  proyecto->m_strConfBajante = "CB1";
  CElmMontante bajante;
  bajante.AsignaTipoMontante(5);
  EXPECT_EQ(bajante.DameSimboloPropio(CString()), "KVRF_MONT007");
  EXPECT_EQ(bajante.DameConfiguracion()->m_strSimbolo, "KVRF_MONT006");  // the first of the name
  bajante.m_strConfiguracion = "CB2";  // its own text names it even without the flag
  EXPECT_EQ(bajante.DameSimboloPropio(CString()), "KVRF_BAJA01");
  bajante.AsignaTipoMontante(6);
  EXPECT_EQ(bajante.DameSimboloPropio(CString()), "KVRF_BAJA02");
  bajante.m_strConfiguracion = "NINGUNA";
  EXPECT_EQ(bajante.DameSimboloPropio(CString()), "KVRF_BAJA02");
  EXPECT_EQ(bajante.DameConfiguracion()->m_strSimbolo, "KVRF_MONT006");  // the flag is off: the project's
  bajante.m_bConfiguracionPropia = 1;
  EXPECT_EQ(bajante.DameConfiguracion(), nullptr);
}

// A saved project carries the configuration each drop line uses: its own when it chose one, else
// the project's; each once, none for a level change or a name the application lacks.
TEST_F(Montante, AProjectCarriesTheConfigurationOfEachDropLineOnce) {
  Configuracion("CB1", "KVRF_BAJA01");
  Configuracion("PROPIA", "KVRF_BAJA03");
  Configuracion("CAMBIO", "KVRF_BAJA04");
  proyecto->m_strConfBajante = "CB1";
  const struct {
    int tipo;
    int propia;
    const char* nombre;
  } montantes[] = {{5, 1, "PROPIA"}, {6, 0, "PROPIA"}, {5, 1, "PROPIA"}, {0, 1, "CAMBIO"}, {6, 1, "NINGUNA"}};
  // PROPIA is collected from the first riser and skipped on the third. The second has its flag
  // off, so its text is ignored and the project's CB1 counts. The level change and the unknown
  // NINGUNA add nothing, which leaves two entries in the order of first use.
  for (const auto& m : montantes) {
    auto* montante = Nuevo<CElmMontante>(nullptr);
    montante->AsignaTipoMontante(m.tipo);
    montante->m_bConfiguracionPropia = m.propia;
    montante->m_strConfiguracion = m.nombre;
  }
  CElementosUsuario usuario;
  RecogerElementosUsuario(*proyecto, usuario);
  ASSERT_EQ(usuario.m_arrConfBajantes.GetSize(), 2);
  const auto& propia = static_cast<const CItemConfBajante&>(*usuario.m_arrConfBajantes[0]);
  EXPECT_EQ(propia.m_strReferencia, "PROPIA");
  EXPECT_EQ(propia.m_strSimbolo, "KVRF_BAJA03");
  EXPECT_EQ(static_cast<const CItemConfBajante&>(*usuario.m_arrConfBajantes[1]).m_strReferencia, "CB1");
}

// The values differ from those of a new riser wherever the defaults are known, so a member left
// out of the record or of the clone shows up as its default.
TEST_F(Montante, ItsRecordKeepsEveryStoredMemberAndSetsTheConsumptionFlag) {
  CElmMontante guardado;
  guardado.m_strNombre = "BAJ07";
  guardado.AsignaTipoMontante(6);
  guardado.m_dDesnivel = -2.5;
  guardado.m_bTramoHorizontal = 1;
  guardado.m_dLongitudHorizontal = 0.75;
  guardado.m_bHorizontalAlInicio = 0;
  guardado.m_bSerieForzada = 1;
  guardado.m_bTamanoForzado = 1;
  guardado.m_dReservadoA = 1.5;
  guardado.m_nReservadoB = 2;
  guardado.m_dReservadoC = 3.5;
  guardado.m_nReservadoD = 4;
  guardado.m_strReservado = "R";
  guardado.m_strModeloAccesorio = "MA";
  guardado.m_strTamanoAccesorio = "TA";
  guardado.m_bSistemaFijacion = 1;
  guardado.m_arrFijaciones.Add("1~#~a~#~");
  guardado.m_arrFijaciones.Add("2~#~b~#~");
  guardado.m_bDatosConsumo = 0;
  guardado.m_dCaudalConsumo = 250;
  guardado.m_dPresionMinima = 6;
  guardado.m_bConfiguracionPropia = 1;
  guardado.m_strConfiguracion = "CB9";
  const std::vector<BYTE> bytes = Guarda(guardado);
  EXPECT_EQ(guardado.m_bDatosConsumo, 1);  // set on storing too

  CElmMontante leido;
  Carga(leido, bytes);
  std::unique_ptr<CElemento> clon(guardado.Clonar());
  // Reading a record and cloning have to keep the same members, so both results go through the
  // same checks. The casts give the list one element type.
  for (const CElmMontante* m : {static_cast<const CElmMontante*>(&leido), static_cast<const CElmMontante*>(clon.get())}) {
    EXPECT_EQ(m->m_strNombre, "BAJ07");
    EXPECT_EQ(m->DameTipoMontante(), 6);
    EXPECT_DOUBLE_EQ(m->m_dDesnivel, -2.5);
    EXPECT_EQ(m->m_bTramoHorizontal, 1);
    EXPECT_DOUBLE_EQ(m->m_dLongitudHorizontal, 0.75);
    EXPECT_EQ(m->m_bHorizontalAlInicio, 0);
    EXPECT_EQ(m->m_bSerieForzada, 1);
    EXPECT_EQ(m->m_bTamanoForzado, 1);
    EXPECT_DOUBLE_EQ(m->m_dReservadoA, 1.5);
    EXPECT_EQ(m->m_nReservadoB, 2);
    EXPECT_DOUBLE_EQ(m->m_dReservadoC, 3.5);
    EXPECT_EQ(m->m_nReservadoD, 4);
    EXPECT_EQ(m->m_strReservado, "R");
    EXPECT_EQ(m->m_strModeloAccesorio, "MA");
    EXPECT_EQ(m->m_bSistemaFijacion, 1);
    ASSERT_EQ(m->m_arrFijaciones.GetSize(), 2);
    EXPECT_EQ(m->m_arrFijaciones[1], "2~#~b~#~");
    EXPECT_EQ(m->m_bDatosConsumo, 1);
    EXPECT_DOUBLE_EQ(m->m_dCaudalConsumo, 250);
    EXPECT_DOUBLE_EQ(m->m_dPresionMinima, 6);
    EXPECT_EQ(m->m_bConfiguracionPropia, 1);
    EXPECT_EQ(m->m_strConfiguracion, "CB9");
  }
  EXPECT_EQ(leido.m_strTamanoAccesorio, "TA");
}

// A riser record as an older version wrote it: the fields up to the configuration name, then what
// the version adds.
std::vector<BYTE> RegistroAntiguo(SHORT version) {
  CElmMontante base;
  base.m_strNombre = "CNIV03";
  CMemFile fichero;
  {
    // The archive has a block of its own because its destructor flushes the buffer. Detaching the
    // file's bytes before that could leave out the end of the record.
    CArchive ar(&fichero, CArchive::store);
    // The qualified call writes the common part of an element alone. A plain Serialize would run
    // the riser's own override and write today's format.
    base.CElemento::Serialize(ar);
    SHORT escrita = version;
    ucSerializeVerObject(ar, version, escrita);
    // The literal types are part of the format: 2.5 and 10.0 are written as eight-byte doubles, 0
    // and 1 as four-byte integers. Writing 10 for 10.0 would shift every field after it. The 1 in
    // eighth place is the riser's kind.
    ar << 2.5 << 0 << 0 << 10.0 << 0 << 8.0 << 0 << 1 << CString() << CString("M") << CString("T") << 0 << 5.0
       << 6.0 << 0 << CString("CB");
    if (version >= 2) {
      // From version 2 on, the record also has the fixing system flag and the list of fixings.
      ar << 1;
      CStringArray fijaciones;
      fijaciones.Add("1~#~x~#~");
      fijaciones.Serialize(ar);
    }
  }
  return fichero.Detach();
}

TEST_F(Montante, OlderRecordsLoadWithTheLaterMembersAtTheirDefaults) {
  for (SHORT version : {1, 2}) {
    SCOPED_TRACE(version);
    CElmMontante leido;
    // The riser starts with values that an old record cannot supply, so the load has to put the
    // defaults back itself. For version 1 that includes emptying the list that holds "viejo".
    leido.m_bTramoHorizontal = 1;
    leido.m_dLongitudHorizontal = 9;
    leido.m_bHorizontalAlInicio = 0;
    leido.m_arrFijaciones.Add("viejo");
    Carga(leido, RegistroAntiguo(version));
    EXPECT_EQ(leido.m_strNombre, "CNIV03");
    EXPECT_DOUBLE_EQ(leido.m_dDesnivel, 2.5);
    EXPECT_EQ(leido.DameTipoMontante(), 1);
    EXPECT_EQ(leido.m_strModeloAccesorio, "M");
    EXPECT_DOUBLE_EQ(leido.m_dPresionMinima, 6);
    EXPECT_EQ(leido.m_strConfiguracion, "CB");
    EXPECT_EQ(leido.m_bDatosConsumo, 1);  // stored as 0
    EXPECT_EQ(leido.m_bTramoHorizontal, 0);
    EXPECT_DOUBLE_EQ(leido.m_dLongitudHorizontal, 0);
    EXPECT_EQ(leido.m_bHorizontalAlInicio, 1);
    EXPECT_EQ(leido.m_bSistemaFijacion, version >= 2 ? 1 : 0);
    EXPECT_EQ(leido.m_arrFijaciones.GetSize(), version >= 2 ? 1 : 0);
  }
}

TEST_F(Montante, ARecordWithAFixingCountBeyondItsBytesFailsBeforeAllocating) {
  CElmMontante guardado;
  guardado.m_arrFijaciones.Add("1~#~a~#~");
  std::vector<BYTE> bytes = Guarda(guardado);
  // The count is the last field but one string: make it huge.
  const size_t posicion = bytes.size() - (1 + 8) - 2;
  // Makes sure the computed offset really hits the low byte of the count, 1, before it is
  // overwritten. The last string takes one length byte and eight characters, and the two-byte
  // count stands just before it.
  ASSERT_EQ(bytes[posicion], 1);
  // In the archive format a count of 0xFFFF announces a 32-bit count in the next four bytes. Those
  // inserted below read, low byte first, 0x7FFFFFFF: over two thousand million strings in a record
  // that holds one.
  bytes[posicion] = 0xFF;
  bytes[posicion + 1] = 0xFF;
  bytes.insert(bytes.begin() + long(posicion) + 2, {0xFF, 0xFF, 0xFF, 0x7F});
  CElmMontante leido;
  // The failure has to be the archive's own exception, which callers can treat as a bad file, and
  // not a failed allocation.
  EXPECT_THROW(Carga(leido, bytes), CArchiveException);
}

// Copiar replaces the list of fixings instead of adding to it. The valve model and the diameter of
// 99 are results, so the target keeps its own empty text and 22.
TEST_F(Montante, CopyingTakesTheStoredMembersButNoResults) {
  CElmMontante otro;
  otro.AsignaTipoMontante(9);
  otro.m_dDesnivel = 4;
  otro.m_arrFijaciones.Add("1~#~a~#~");
  otro.m_strModeloValvula = "V";
  otro.m_dDi = 99;
  CElmMontante montante;
  montante.m_arrFijaciones.Add("viejo");
  montante.Copiar(otro);
  EXPECT_EQ(montante.DameTipoMontante(), 9);
  EXPECT_DOUBLE_EQ(montante.m_dDesnivel, 4);
  ASSERT_EQ(montante.m_arrFijaciones.GetSize(), 1);
  EXPECT_EQ(montante.m_arrFijaciones[0], "1~#~a~#~");
  EXPECT_EQ(montante.m_strModeloValvula, "");
  EXPECT_DOUBLE_EQ(montante.m_dDi, 22);
  // Copying onto itself must not empty the list before reading from it; the one fixing has to
  // survive.
  montante.Copiar(montante);
  EXPECT_EQ(montante.m_arrFijaciones.GetSize(), 1);
}

TEST_F(Montante, DataChecks) {
  CStringArray lista;
  CElmMontante montante;
  montante.m_strNombre = "CNIV01";
  // A flat level change is valid but gets a warning. Each incidence starts with a mark, here "~W",
  // so the first entry of the list is the mark and the text comes after it.
  montante.AsignaDesnivel(5e-7);
  EXPECT_TRUE(montante.ComprobarDatos(&lista));
  EXPECT_EQ(CuentaIncidencias(lista, "AVISO 09"), 1);
  EXPECT_EQ(lista[0], "~W");
  CStringArray sinAviso;
  // The clamp with valve may be flat, so the same zero difference brings no warning for kind 9.
  montante.AsignaTipoMontante(9);
  montante.AsignaDesnivel(0);
  EXPECT_TRUE(montante.ComprobarDatos(&sinAviso));
  EXPECT_EQ(sinAviso.GetSize(), 0);

  CElmMontante bajante;
  bajante.AsignaTipoMontante(5);
  bajante.m_bDatosConsumo = 0;
  CStringArray errores;
  EXPECT_FALSE(bajante.ComprobarDatos(&errores));
  EXPECT_EQ(CuentaIncidencias(errores, "ERROR 17"), 1);
  bajante.m_bDatosConsumo = 1;
  // A null consumption is error 12; a negative one is named as such (error 47).
  const struct {
    double consumo;
    bool valido;
    const char* error;
  } consumos[] = {{0, false, "ERROR 12"}, {-5, false, "ERROR 47"}, {1e-6, false, "ERROR 12"}, {2e-6, true, nullptr}};
  // Up to 1e-6 the consumption counts as zero, and 2e-6 is the first value here to pass. A
  // negative value has to be told apart before the test for zero, or -5 would be reported as
  // missing.
  for (const auto& [consumo, valido, error] : consumos) {
    CStringArray consumoLista;
    bajante.m_dCaudalConsumo = consumo;
    EXPECT_EQ(bool(bajante.ComprobarConsumo(&consumoLista)), valido) << consumo;
    EXPECT_EQ(consumoLista.GetSize() ? 1 : 0, valido ? 0 : 1) << consumo;
    if (error) {
      EXPECT_EQ(CuentaIncidencias(consumoLista, error), 1) << consumo;
    }
  }
  montante.m_dCaudalConsumo = 0;
  EXPECT_TRUE(montante.ComprobarConsumo(&lista));  // level changes have no consumption
}

// At 7 bar the 1000 l/min shrink to 1000 / (7 + 1) = 125 l/min, about 0.00208 m3/s. Through a bore
// of 25 mm that is 4.244 m/s. The diameter for the speed limit, 16.29 mm, is the bore at which the
// same flow runs at 10 m/s.
TEST_F(Montante, TheDropLineWorkedExample) {
  CElmMontante* bajante = Bajante();
  bajante->m_bTamanoForzado = 1;
  bajante->m_strReferencia = "25";
  CStringArray lista;
  ASSERT_TRUE(bajante->CalcularPerdidaAcumulada(&lista, nullptr));
  EXPECT_NEAR(bajante->m_dVelocidad, 4.244, 5e-4);
  EXPECT_NEAR(bajante->DameLongitudEquivalente(), 3.6, 1e-12);
  EXPECT_NEAR(bajante->m_dPerdida, 3.62e-3, 5e-6);
  EXPECT_NEAR(bajante->m_dDiV, 16.29, 5e-3);
  EXPECT_NEAR(bajante->m_dDJuni, 14.56, 5e-3);
  EXPECT_DOUBLE_EQ(bajante->m_dDmin, 18);
  EXPECT_DOUBLE_EQ(bajante->m_dDi, 25);
  EXPECT_DOUBLE_EQ(bajante->m_dEspesor, 1.5);
  // The text keeps the place of both bar codes: nothing before the slash means that this size has
  // no code for the longer bar.
  EXPECT_EQ(bajante->m_strDescripcion, "/B1");
  EXPECT_EQ(lista.GetSize(), 0);

  bajante->m_bTramoHorizontal = 1;
  bajante->m_dLongitudHorizontal = 0.5;
  ASSERT_TRUE(bajante->CalcularPerdidaAcumulada(&lista, nullptr));
  // The loss grows with the equivalent length, from 3.6 to 4.2 m: 3.62e-3 x 4.2 / 3.6 = 4.22e-3.
  EXPECT_NEAR(bajante->m_dPerdida, 4.22e-3, 5e-6);

  // The automatic size: the smallest not below DiV.
  bajante->m_bTamanoForzado = 0;
  ASSERT_TRUE(bajante->CalcularPerdidaAcumulada(&lista, nullptr));
  // Size 20 clears all three minimums: 16.29 for speed, 14.56 for pressure loss and the project's
  // 18.
  EXPECT_EQ(bajante->DameReferencia(), "20");
  EXPECT_DOUBLE_EQ(bajante->m_dDi, 20);
}

TEST_F(Montante, ALevelChangeTakesTheLimitsOfTheLineItContinues) {
  CElmMontante* principal = CambioNivel(kRedPrincipal);
  CStringArray lista;
  ASSERT_TRUE(principal->CalcularPerdidaAcumulada(&lista, nullptr));
  // The same 125 l/min as in the drop line example, but at the lower speed of the main network,
  // needs 21.03 mm instead of 16.29. The project's minimum of 22 is larger still, and 25 is the
  // size that meets it.
  EXPECT_NEAR(principal->m_dDiV, 21.03, 5e-3);  // at 6 m/s
  EXPECT_DOUBLE_EQ(principal->m_dDmin, 22);
  EXPECT_EQ(principal->DameReferencia(), "25");
  // Only the network type of the upstream run differs, and with it the speed limit and the minimum
  // diameter, which become those of a drop line.
  CElmMontante* tomas = CambioNivel(kRedTomas);
  ASSERT_TRUE(tomas->CalcularPerdidaAcumulada(&lista, nullptr));
  EXPECT_NEAR(tomas->m_dDiV, 16.29, 5e-3);
  EXPECT_DOUBLE_EQ(tomas->m_dDmin, 18);
  // Homogenisation takes the upstream run's diameter.
  tomas->m_nOpcionDimensionado1 = 1;
  // The 40 mm of the run outweighs the 16.29 and 18 found before, so the size goes from what the
  // flow needs to what the line has.
  ASSERT_TRUE(tomas->CalcularPerdidaAcumulada(&lista, nullptr));
  EXPECT_DOUBLE_EQ(tomas->m_dDHom, 40);
  EXPECT_DOUBLE_EQ(tomas->m_dDGrp, 0);  // not on a loop
  EXPECT_EQ(tomas->DameReferencia(), "40");
  EXPECT_EQ(lista.GetSize(), 0);
}

TEST_F(Montante, ForcedSizesAreCheckedAgainstEveryMinimum) {
  CElmMontante* bajante = Bajante();
  bajante->m_bTamanoForzado = 1;
  bajante->m_strReferencia = "25";
  proyecto->m_dDiametroMinTomas = 25 + 5e-7;  // equal within the tolerance
  CStringArray igual;
  ASSERT_TRUE(bajante->DimensionarTuberiaBajante(&igual));
  EXPECT_EQ(igual.GetSize(), 0);
  // A forced size is kept and merely reported on. Against the minimums of the worked example, 16
  // falls short of 16.29 and of the project's 25 but clears 14.56, so warnings 05 and 08 appear
  // and 06 does not.
  bajante->m_strReferencia = "16";
  bajante->m_nOpcionDimensionado2 = 1;  // not for drop lines
  CStringArray avisos;
  ASSERT_TRUE(bajante->DimensionarTuberiaBajante(&avisos));
  EXPECT_EQ(CuentaIncidencias(avisos, "AVISO 05"), 1);
  EXPECT_EQ(CuentaIncidencias(avisos, "AVISO 06"), 0);
  EXPECT_EQ(CuentaIncidencias(avisos, "AVISO 08"), 1);
  // Gives the position of the first text starting with the prefix, or -1. Both returns are INT_PTR
  // because a lambda deduces a single type. The counts checked above rule out -1 for the two texts
  // compared below.
  const auto linea = [&avisos](const char* prefijo) {
    for (INT_PTR i = 0; i < avisos.GetSize(); ++i)
      if (avisos[i].Find(prefijo) == 0) return i;
    return INT_PTR(-1);
  };
  EXPECT_LT(linea("AVISO 05"), linea("AVISO 08"));  // in the order of the minimums

  CElmMontante* montante = CambioNivel();
  montante->m_bTamanoForzado = 1;
  montante->m_strReferencia = "16";
  CStringArray conAvisos;
  ASSERT_TRUE(montante->DimensionarTuberiaCambioNivel(&conAvisos));
  EXPECT_EQ(CuentaIncidencias(conAvisos, "AVISO 05"), 1);
  // On a level change this option silences the warnings about a forced size that is too small; the
  // size itself is accepted as before.
  montante->m_nOpcionDimensionado2 = 1;
  CStringArray silencio;
  ASSERT_TRUE(montante->DimensionarTuberiaCambioNivel(&silencio));
  EXPECT_EQ(silencio.GetSize(), 0);

  montante->ReiniciarResultados();
  // A forced size that the series lacks is an error, not a warning: the sizing stops, the riser
  // leaves the budget and no new diameter is written.
  montante->m_strReferencia = "99";
  CStringArray falta;
  EXPECT_FALSE(montante->DimensionarTuberiaCambioNivel(&falta));
  EXPECT_EQ(CuentaIncidencias(falta, "ERROR 13"), 1);
  EXPECT_EQ(montante->DamePresupuestar(), 0);
  EXPECT_DOUBLE_EQ(montante->m_dDi, 22);  // the reset's
}

// 20000 l/min at 7 bar need about 73 mm at 10 m/s for the drop line and about 94 mm at 6 m/s for
// the level change, more than the catalogue offers. The calculation still succeeds: it keeps the
// required diameter and writes it into the reference after "S/N(". The mark is a warning for the
// drop line and an error for the level change.
TEST_F(Montante, WithoutALargeEnoughSizeTheRequiredDiameterIsKept) {
  const std::pair<CElmMontante*, const char*> casos[] = {{Bajante(), "~W"}, {CambioNivel(), "~E"}};
  for (const auto& [montante, marca] : casos) {
    montante->m_dCaudal = 20000;
    // The level change reads the flow of its upstream run, so raising its own value alone would
    // not change its size.
    if (montante->m_pAnteriorCalculo) montante->m_pAnteriorCalculo->m_dCaudal = 20000;
    CStringArray lista;
    ASSERT_TRUE(montante->CalcularPerdidaAcumulada(&lista, nullptr));
    ASSERT_EQ(CuentaIncidencias(lista, "AVISO 14"), 1);
    EXPECT_EQ(lista[0], marca);
    EXPECT_GT(montante->m_dDi, 40);
    EXPECT_EQ(montante->DameReferencia().Left(4), "S/N(");
    EXPECT_EQ(montante->DameReferencia().Find("mm"), -1);
    EsperaFinitos(*montante);
  }
}

TEST_F(Montante, SizingWithoutFlowOrUpstreamElementStopsSoundly) {
  CElmMontante* bajante = Bajante();
  // Too small to count as a flow. The riser keeps the minimum diameter of 18, has no loss and
  // leaves the budget, but the call returns true.
  bajante->m_dCaudal = 1e-7;
  CStringArray lista;
  EXPECT_TRUE(bajante->CalcularPerdidaAcumulada(&lista, nullptr));
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 22"), 1);
  EXPECT_EQ(lista[0], "~W");
  EXPECT_EQ(bajante->DamePresupuestar(), 0);
  EXPECT_DOUBLE_EQ(bajante->m_dDi, 18);
  EXPECT_DOUBLE_EQ(bajante->m_dPerdida, 0);
  EsperaFinitos(*bajante);

  CElmMontante* montante = CambioNivel();
  montante->m_pAnteriorCalculo = nullptr;
  // Values left as if from an earlier calculation: the failed one has to set the losses to zero
  // instead of leaving old figures behind.
  montante->m_dPerdida = montante->m_dPerdidaAcumulada = 1;
  CStringArray sinAnterior;
  EXPECT_FALSE(montante->CalcularPerdidaAcumulada(&sinAnterior, nullptr));
  EXPECT_EQ(CuentaIncidencias(sinAnterior, "ERROR 25"), 1);
  EXPECT_EQ(sinAnterior[0], "~E");
  EXPECT_DOUBLE_EQ(montante->m_dPerdida, 0);
  EXPECT_DOUBLE_EQ(montante->m_dPerdidaAcumulada, 0);
  EXPECT_DOUBLE_EQ(montante->m_dPerdidaAnterior, 0);
}

TEST_F(Montante, CouplingsJoinThePipeBars) {
  proyecto->m_strSerieTuberias = "Sistema KV";  // the fittings' family
  struct Caso {
    double desnivel;
    int tipoLongTub;
    int manguitos;
  };
  // A level difference no riser has (a file's, by mistake) gets none rather than endless ones.
  const Caso casos[] = {{9, 0, 2},  {-8, 0, 1},   {4.0000005, 0, 0}, {4.5, 0, 1}, {9, 1, 1}, {5.8, 1, 0},
                        {1e15, 0, 0}, {-1e15, 1, 0}, {std::numeric_limits<double>::infinity(), 0, 0}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.desnivel);
    proyecto->m_nTipoLongTub = caso.tipoLongTub;
    CElmMontante montante;
    montante.m_dDesnivel = caso.desnivel;
    montante.m_dDi = 18;
    montante.m_dEspesor = 1;  // 20 mm outside
    ASSERT_TRUE(montante.AnadirManguitos(nullptr));
    EXPECT_EQ(Auxiliares(montante), Piezas(size_t(caso.manguitos), {0, "20"}));
  }
  // A size the series lacks.
  CElmMontante grande;
  grande.m_dDesnivel = 9;
  // The outer diameter, not the length, makes this fail: the series has no coupling of that size,
  // so the call returns false.
  grande.m_dDi = 100;
  EXPECT_FALSE(grande.AnadirManguitos(nullptr));
}

TEST_F(Montante, ADropLinesHorizontalPieceGetsAnElbow) {
  proyecto->m_strSerieTuberias = "Sistema KV";  // the fittings' family
  CElmMontante bajante;
  bajante.AsignaTipoMontante(5);
  bajante.m_dDi = 18;
  bajante.m_dEspesor = 1;
  // A length alone does not make a horizontal piece: m_bTramoHorizontal decides, and while it is
  // off the call succeeds without adding anything.
  bajante.m_dLongitudHorizontal = 0.5;
  ASSERT_TRUE(bajante.AnadirCodoHorizontal(nullptr));
  EXPECT_TRUE(bajante.m_arrAuxiliares.IsEmpty());  // the piece is switched off
  bajante.m_bTramoHorizontal = 1;
  ASSERT_TRUE(bajante.AnadirCodoHorizontal(nullptr));
  ASSERT_EQ(Auxiliares(bajante).size(), 1u);
  EXPECT_EQ(Auxiliares(bajante)[0].first, 6);
}

TEST_F(Montante, TheElbowKindsTakeTwoElbowsForTheLinesTheyJoin) {
  proyecto->m_strSerieTuberias = "Sistema KV";  // the fittings' family
  const double base[3] = {0, 0, 0};
  // Each pipe ends at the origin, where the riser stands. They are drawn there but not linked with
  // Enlaza.
  const auto tubo = [&](double x, double y) {
    auto* tramo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB");
    tramo->m_idEntidad = sgLinea(x, y, 0, 0);
    tramo->m_dDi = 18;
    tramo->m_dEspesor = 1;
    return tramo;
  };
  auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV01");
  montante->m_idEntidad = sgConvertirEnBloque({sgLinea(0, 0, 0, 1)}, "KVRF_MONT03", "", base, 3);
  montante->AsignaTipoMontante(2);
  montante->m_dDi = 18;
  montante->m_dEspesor = 1;
  montante->m_pAnteriorCalculo = tubo(-1, 0);
  // With the upstream pipe alone there is nothing for the second elbow to join, so the sizing
  // stops with error 15 and takes the riser out of the budget.
  CStringArray sinSalida;
  EXPECT_FALSE(montante->DimensionarAccesorio(&sinSalida));
  EXPECT_EQ(CuentaIncidencias(sinSalida, "ERROR 15"), 1);
  EXPECT_EQ(montante->DamePresupuestar(), 0);

  // The reset puts the riser back into the budget after the failure above, but it also restores
  // the diameters, so these have to be written again.
  montante->ReiniciarResultados();
  montante->m_dDi = 18;
  montante->m_dEspesor = 1;
  // The returned pointer is not needed: the riser finds this pipe by its end at the origin.
  tubo(1, 0);
  CStringArray lista;
  ASSERT_TRUE(montante->DimensionarAccesorio(&lista));
  EXPECT_EQ(lista.GetSize(), 0);
  EXPECT_EQ(montante->m_nTipoAccesorio, 6);
  EXPECT_EQ(montante->m_strModeloAccesorio, "KVC");
  EXPECT_EQ(montante->m_strTamanoAccesorio, "20");
  EXPECT_EQ(montante->m_strCodigoAccesorio, "KVC20");
  ASSERT_NE(montante->m_pAccesorio2, nullptr);
  EXPECT_EQ(montante->m_pAccesorio2->DameTipoAccesorio(), 6);
  EXPECT_EQ(montante->m_pAccesorio2->DameReferencia(), "20");
  EXPECT_TRUE(montante->m_arrAuxiliares.IsEmpty());  // equal diameters, one bar

  // A larger riser than the catalogue's elbows: both are reported, the riser leaves the budget.
  montante->ReiniciarResultados();
  montante->m_dDi = 38;
  CStringArray sinTamano;
  // Having no elbow of the size is reported but does not stop the sizing, so the call returns
  // true, unlike the missing pipe above.
  ASSERT_TRUE(montante->DimensionarAccesorio(&sinTamano));
  EXPECT_EQ(CuentaIncidencias(sinTamano, "ERROR 30"), 1);  // the same text once per entity
  EXPECT_EQ(montante->DamePresupuestar(), 0);
}

// A riser of a series of its own on a project of another, which has no fittings here: its elbows
// and couplings are of the riser's series.
TEST_F(Montante, ARiserOfItsOwnSeriesTakesItsElbowsAndCouplingsFromIt) {
  const double base[3] = {0, 0, 0};
  auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV01");
  montante->m_idEntidad = sgConvertirEnBloque({sgLinea(0, 0, 0, 1)}, "KVRF_MONT03", "", base, 3);
  montante->AsignaTipoMontante(2);
  // The flag and the series name work together. The project stays on "Serie T" from SetUp, so any
  // elbow or coupling found here must come from the riser's own series.
  montante->m_bSerieForzada = 1;
  montante->m_strSerie = "Sistema KV";
  montante->m_strModelo = "TT";  // a pipe model, no fitting family
  montante->m_dDesnivel = 9;     // two couplings on 4 m bars
  for (const double x : {-1.0, 1.0}) {
    auto* tramo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB");
    tramo->m_idEntidad = sgLinea(x, 0, 0, 0);
    tramo->m_dDi = 18;
    tramo->m_dEspesor = 1;
    // The west run becomes the upstream one. The east run is left for the riser to find by its end
    // at the origin.
    if (x < 0) montante->m_pAnteriorCalculo = tramo;
  }
  montante->ReiniciarResultados();
  montante->m_dDi = 18;
  montante->m_dEspesor = 1;
  CStringArray lista;
  ASSERT_TRUE(montante->DimensionarAccesorio(&lista));
  EXPECT_EQ(lista.GetSize(), 0);
  EXPECT_EQ(montante->m_strModeloAccesorio, "KVC");
  ASSERT_NE(montante->m_pAccesorio2, nullptr);
  EXPECT_EQ(montante->m_pAccesorio2->DameDescripcion(), "KVC20");
  // 9 m on 4 m bars takes three bars, hence two couplings of 18 + 2 x 1 = 20 mm outside diameter.
  EXPECT_EQ(Auxiliares(*montante), Piezas(2, {0, "20"}));
  EXPECT_EQ(montante->DamePresupuestar(), 1);
}

TEST_F(Montante, ATeeKindTakesItsTeeAndElbowInTheOrderOfTheArrangement) {
  const double base[3] = {0, 0, 0};
  struct Caso {
    double x2, y2;  // the end of the second downstream run; the first runs on to (1, 0) or up to (0, 1)
    bool recto;
    bool serieForzada;  // the riser's own series on a project of another: the same fittings
  };
  for (const Caso& caso : {Caso{-5, 0, true, false}, Caso{0, -1, false, false}, Caso{-5, 0, true, true},
                           Caso{0, -1, false, true}}) {
    SCOPED_TRACE(testing::Message() << caso.recto << caso.serieForzada);
    proyecto->m_strSerieTuberias = caso.serieForzada ? "Serie T" : "Sistema KV";  // Serie T has no fittings
    auto* arriba = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB01");
    arriba->m_idEntidad = sgLinea(-1, 0, 0, 0);
    auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV01");
    montante->m_idEntidad = sgConvertirEnBloque({sgLinea(0, 0, 0, 1)}, "KVRF_MONT01", "", base, 3);
    montante->m_pAnteriorCalculo = arriba;
    // The riser's series is filled in for all cases, but the flag decides whether it counts. With
    // the flag off the project's series is the same one, so both ways lead to the same fittings.
    montante->m_bSerieForzada = caso.serieForzada;
    montante->m_strSerie = "Sistema KV";
    Enlaza(arriba, montante);
    auto* primero = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB02");
    // This first downstream run decides the arrangement: eastwards it carries on in the direction
    // of the upstream run, northwards the line turns at the riser.
    primero->m_idEntidad = caso.recto ? sgLinea(0, 0, 1, 0) : sgLinea(0, 0, 0, 1);
    Enlaza(montante, primero);
    for (CElmConducto* tramo : {arriba, primero}) {
      tramo->m_dDi = 18;
      tramo->m_dEspesor = 1;
      tramo->m_nVerticeSalida = 1;  // oriented from its first vertex
    }
    montante->ReiniciarResultados();
    montante->m_dDi = 18;
    montante->m_dEspesor = 1;
    // A tee joins three lines, so one downstream run is not enough and the sizing stops with error
    // 15.
    CStringArray pocos;
    EXPECT_FALSE(montante->DimensionarAccesorio(&pocos));
    EXPECT_EQ(CuentaIncidencias(pocos, "ERROR 15"), 1);

    auto* segundo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB03");
    segundo->m_idEntidad = sgLinea(0, 0, caso.x2, caso.y2);
    segundo->m_dDi = 18;
    segundo->m_dEspesor = 1;
    segundo->m_nVerticeSalida = 1;
    Enlaza(montante, segundo);
    montante->ReiniciarResultados();
    montante->m_dDi = 18;
    montante->m_dEspesor = 1;
    CStringArray lista;
    ASSERT_TRUE(montante->DimensionarAccesorio(&lista));
    EXPECT_EQ(lista.GetSize(), 0);
    // Straight through, the tee is the main fitting and the elbow the second, arrangement 0. When
    // the line turns, the elbow comes first and the tee becomes the second fitting, arrangement 1.
    EXPECT_EQ(montante->m_nDisposicion, caso.recto ? 0 : 1);
    EXPECT_EQ(montante->m_nTipoAccesorio, caso.recto ? 4 : 6);
    EXPECT_EQ(montante->m_strModeloAccesorio, caso.recto ? "KVT" : "KVC");
    ASSERT_NE(montante->m_pAccesorio2, nullptr);
    EXPECT_EQ(montante->m_pAccesorio2->DameTipoAccesorio(), caso.recto ? 6 : 4);
    // Removes the riser and its three runs. All cases are drawn at the origin, so runs left behind
    // would meet the next case's riser there.
    QuitaUltimos(4);
  }
}

TEST_F(Montante, ADropLineOpensABranchUpToItsSource) {
  auto* compresor = Nuevo<CElmCompresor>(nullptr, 0, 0, 0, "CMP");
  compresor->m_bPrincipal = 1;
  compresor->m_dPresion = 7.5;
  CElmMontante* bajante = Bajante();
  // The drop line hangs straight from the compressor, so the way up from it ends there and the
  // branch takes the compressor's 7.5 as its source pressure.
  Enlaza(compresor, bajante);
  auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV01");
  Enlaza(compresor, montante);
  // Asking a level change for a branch is no error: the call returns true and leaves the project's
  // list empty.
  EXPECT_TRUE(montante->CrearRamal(nullptr));
  EXPECT_EQ(proyecto->m_arrRamales.GetSize(), 0);  // level changes open none
  EXPECT_TRUE(bajante->CrearRamal(nullptr));
  ASSERT_EQ(proyecto->m_arrRamales.GetSize(), 1);
  EXPECT_DOUBLE_EQ(proyecto->m_arrRamales[0]->m_dPresionFuente, 7.5);
  EXPECT_TRUE(proyecto->m_arrRamales[0]->ContieneEntidad(bajante->DameIdEntidad()));
}

// The sign turns when both runs carry their marks and a compressor that delivers flow lies below.
// The test goes through the cases in turn: without the compressor 3, with it -3, without the lower
// run's mark 3 again, and 3 for a drop line even with everything in place.
TEST_F(Montante, ALevelChangeFeedingBackFromACompressorBelowTurnsItsSign) {
  auto* arriba = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB01");
  auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV01");
  montante->m_dDesnivel = 3;
  Enlaza(arriba, montante);
  auto* abajo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB02");
  Enlaza(montante, abajo);
  arriba->m_bMontanteAguasArriba = 1;
  abajo->m_bTramoRefMontante = 1;
  EXPECT_DOUBLE_EQ(montante->DameDesnivelOrientado(), 3);  // no compressor below
  auto* compresor = Nuevo<CElmCompresor>(nullptr, 0, 0, 0, "CMP");
  // The compressor is given a flow so that it counts as feeding the line from below.
  compresor->m_dCaudalAportado = 100;
  Enlaza(abajo, compresor);
  EXPECT_DOUBLE_EQ(montante->DameDesnivelOrientado(), -3);
  abajo->m_bTramoRefMontante = 0;
  EXPECT_DOUBLE_EQ(montante->DameDesnivelOrientado(), 3);
  montante->AsignaTipoMontante(5);
  abajo->m_bTramoRefMontante = 1;
  EXPECT_DOUBLE_EQ(montante->DameDesnivelOrientado(), 3);  // a drop line keeps its own
}

TEST_F(Montante, SupportsAreCountedAlongTheVerticalLengthsOfTheLine) {
  ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(Fixture("Mangueras.xml")));
  // One bit for each type of support: a call adds pieces of the type its mask names.
  constexpr DWORD kAbrazadera = 0x4000, kEscuadra = 0x10000;
  proyecto->m_arrFijaciones.AddTail("1~#~x~#~1~#~DRV29~#~~#~PRY~#~");  // one clamp a metre
  // Two risers of 0.6 m, one of them descending; the drop line's horizontal piece takes none.
  auto* sube = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV01");
  sube->m_dDesnivel = 0.6;
  sube->m_dDi = 25;
  auto* baja = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "BAJ01");
  baja->AsignaTipoMontante(5);
  baja->m_dDesnivel = -0.6;
  baja->m_bTramoHorizontal = 1;
  baja->m_dLongitudHorizontal = 5;
  baja->m_dDi = 25;
  // Both totals pass from one riser to the next, since supports are spaced along the whole line
  // and not within each riser.
  double acumulada = 0, cubierta = 0;
  // 0.6 m is less than the spacing of one metre, so there is no clamp yet, but the length stays in
  // the running total.
  ASSERT_TRUE(sube->AnadirAccesoriosMontaje(kAbrazadera, nullptr, &acumulada, &cubierta));
  EXPECT_EQ(sube->m_arrAuxiliares.GetSize(), 0);
  // The descent counts by its size: 0.6 + 0.6 = 1.2 m passes the first metre and gives one clamp.
  // The horizontal 5 m would have given more, and the total of 1.2 shows that they were left out.
  ASSERT_TRUE(baja->AnadirAccesoriosMontaje(kAbrazadera, nullptr, &acumulada, &cubierta));
  ASSERT_EQ(baja->m_arrAuxiliares.GetSize(), 1);
  EXPECT_DOUBLE_EQ(acumulada, 1.2);
  EXPECT_EQ(baja->m_arrAuxiliares[0]->DameReferencia(), "A25");

  // Its own fixing system: a spacing of nothing is skipped rather than asking for endless pieces.
  for (const auto& [separacion, piezas] : {std::pair{"0.2", 3}, {"0", 0}}) {
    auto* propio = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV02");
    propio->m_dDesnivel = 0.6;
    propio->m_bSistemaFijacion = 1;
    CString entrada;
    // Composes the same kind of entry as the project's text above, with the spacing in third
    // place.
    ComponerCadenaCampos(entrada, 1, "x", separacion, "DRV31", "", "OWN");
    propio->m_arrFijaciones.Add(entrada);
    ASSERT_TRUE(propio->AnadirAccesoriosMontaje(kEscuadra, nullptr, &acumulada, &cubierta));
    // A riser with a fixing system of its own gets 0.6 / 0.2 = 3 pieces, although the running
    // total already stood at 1.2 m. With a spacing of 0 the entry is passed over and the call
    // still succeeds.
    EXPECT_EQ(propio->m_arrAuxiliares.GetSize(), piezas) << separacion;
  }
}
