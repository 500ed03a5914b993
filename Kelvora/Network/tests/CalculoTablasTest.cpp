// Adapter chains and pressure checks over the fixture catalogues, and the fitting placed at a joint.
#include <vector>

#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Kelvora/Network/Ramal.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

using Calculo = RedTest;
constexpr int kReduccion = 10;  // the fixture's reducer type

// Joins the references of the auxiliaries with single spaces, in list order, so that a whole chain
// compares as one string such as "32x25 25x16". An element without auxiliaries gives an empty
// string.
CString Cadena(const CElemento& elemento) {
  CString texto;
  for (const CElemento* auxiliar : elemento.m_arrAuxiliares) texto += (texto.IsEmpty() ? "" : " ") + auxiliar->DameReferencia();
  return texto;
}

// A pipe run whose joints answer as a test wants.
class CConductoUnido : public CElmConducto {
 public:
  // Answers whatever count the test has put in m_nUnidos, so the number of joints can change
  // between calls without any geometry being drawn.
  BOOL ContarUnionesSalida(int& uniones) override {
    uniones = m_nUnidos;
    return TRUE;
  }
  BOOL DamePuntoUnionSalida(double& x, double& y) override {
    x = 3;
    y = 4;
    return TRUE;
  }
  // The choice ignores the joint count and succeeds each time, so a refusal at a higher count
  // comes from the caller and not from this run.
  BOOL ElegirAccesorioUnion(int, CString& simbolo, double& angulo) override {
    simbolo = "KVRF_FILTRO";
    angulo = 90;
    return TRUE;
  }
  int m_nUnidos = 0;
};

}  // namespace

TEST_F(Calculo, AdapterChainsFollowTheCatalogueInOnePass) {
  // The rows with an empty family fall back on this series, which is why the first row starts with
  // the same 32x25 step as the second, where the family is named.
  proyecto->m_strSerieTuberias = "Sistema KV";
  const struct {
    double a, b;
    const char* familia;
    const char* cadena;
    bool aviso;
  } casos[] = {
      {16, 32, "", "32x25 25x16", false},        // the project's family; ends at the size reaching A
      {20, 32, "Sistema KV", "32x25 25x20", false},
      {16, 25, "", "25x16", false},
      {12, 32, "", "32x25 25x16", false},         // does not reach A: used as far as it goes
      {20, 40, "", "", true},                     // the only size from 40 is not available
      {20, 25, "Dravenics", "1x3/4", false},
      {20, 25, "Nadie", "", true},                // no such family
  };
  for (const auto& caso : casos) {
    auto* te = Nuevo<CElmAccesorio>(nullptr, 0, 0, 0, "TE01");
    CStringArray lista;
    // A chain that cannot be built is still answered with TRUE: the failure shows in the empty
    // chain and the warning, not in the return value.
    EXPECT_TRUE(te->AnadirAdaptadores(caso.a, caso.b, &lista, caso.familia, kReduccion));
    EXPECT_EQ(Cadena(*te), caso.cadena) << caso.a << " " << caso.b << " " << caso.familia;
    // One warning takes two strings in the list, a marker and then the text, so the text is read
    // at index 1.
    EXPECT_EQ(lista.GetSize(), caso.aviso ? 2 : 0);
    if (caso.aviso) {
      EXPECT_EQ(lista[1].Left(9), "AVISO 16:");
    }
    for (const CElemento* auxiliar : te->m_arrAuxiliares) {
      EXPECT_EQ(auxiliar->DameTipoElemento(), kTipoAccesorio);
      EXPECT_EQ(static_cast<const CElmAccesorio*>(auxiliar)->m_nTipoAccesorio, kReduccion);
    }
  }
}

// Both kinds of limit are inclusive where a row tests the edge: the pipe at exactly 13 and the
// valve at exactly 10 file nothing. The appliance's minimum is held against the pressure less the
// accumulated drop: 6.2 - 0.3 = 5.9, under its 6.
TEST_F(Calculo, PressureChecksFileTheirWarningsWithTheirKinds) {
  struct Caso {
    const char* que;
    CElemento* elemento;
    double presion, perdida;
    std::vector<const char*> esperados;  // marker, then the text's start, for each incidence
  };
  auto* tubo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB01");
  tubo->m_strModelo = "KVA";
  tubo->m_strReferencia = "20";  // pmax 13
  auto* manguito = Nuevo<CElmAccesorio>(nullptr, 0, 0, 0, "ACC01");
  manguito->m_strModelo = "KVM";
  manguito->m_dDimension1 = 30;  // size 32, pmax 12
  auto* corte = Nuevo<CElmValvula>(nullptr, 0, 0, 0, "VCT01");
  corte->m_strModelo = "KVB";
  corte->m_dDiametro1 = 20;  // pmax 10
  auto* aparato = Nuevo<CElmAparato>("KVRF_APARATO", 0, 0, 0, "AP01");
  aparato->m_dPresionMinima = 6;
  auto* malo = Nuevo<CElmAparato>(nullptr, 0, 0, 0, "AP02");
  malo->m_dPresionMinima = -1;
  auto* bajante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "BAJ01");
  bajante->m_nTipoMontante = 6;
  bajante->m_dPresionMinima = 7.5;
  auto* nula = Nuevo<CElmValvula>(nullptr, 0, 0, 0, "VRG01");
  nula->m_nTipoValvula = kValvulaReguladora;
  auto* invertida = Nuevo<CElmValvula>(nullptr, 0, 0, 0, "VRG02");
  invertida->m_nTipoValvula = kValvulaReguladora;
  invertida->m_dPresionRegulacion = 8;
  // The row of malo comes earlier in the table and leaves it at 7 bar with no drop, below the 8
  // this valve is set to. Keep that order when adding rows.
  invertida->m_pAnteriorCalculo = malo;  // 7 bar reach it
  const Caso casos[] = {
      {"tubo sobre su máxima", tubo, 14, 0.5, {"~W", "AVISO 11:"}},
      {"tubo bajo su máxima", tubo, 13, 0, {}},
      {"accesorio", manguito, 12.5, 0, {"~W", "AVISO 11:"}},
      {"válvula de corte", corte, 10, 0, {}},
      {"aparato sin presión", aparato, 6.2, 0.3, {"~W", "AVISO 12:"}},
      {"aparato con presión no válida", malo, 7, 0, {"~W", "AVISO 03:"}},
      {"bajante", bajante, 7, 0, {"~W", "AVISO 12:"}},
      {"reguladora nula", nula, 7, 0, {"~E", "AVISO 18:"}},
      {"reguladora invertida", invertida, 7, 0, {"~E", "AVISO 19:"}},
  };
  for (const Caso& caso : casos) {
    CStringArray lista;
    // An element can serve more than one row, as the pipe does, so the incidences of its previous
    // check are cleared first.
    caso.elemento->m_arrIncidencias.RemoveAll();
    caso.elemento->m_dPresion = caso.presion;
    caso.elemento->m_dPerdidaAcumulada = caso.perdida;
    // Warnings and errors alike leave the answer TRUE; what was found is read from the list.
    EXPECT_TRUE(caso.elemento->ComprobarPresiones(&lista)) << caso.que;
    std::vector<CString> obtenidos;
    // Strings that start with "@" are dropped, markers are cut to two characters and texts to
    // nine, the length of "AVISO 11:", so the rest of the wording is free to change.
    for (const CString& linea : lista)
      if (linea.Left(1) != "@") obtenidos.push_back(linea.Left(linea.Left(1) == "~" ? 2 : 9));
    // This has to be fatal: the loop below indexes the expected strings by the position of the
    // obtained ones.
    ASSERT_EQ(obtenidos.size(), caso.esperados.size()) << caso.que;
    for (std::size_t i = 0; i < obtenidos.size(); ++i) EXPECT_EQ(obtenidos[i], caso.esperados[i]) << caso.que;
  }

  // The branch's drop limit: 4 % of the source's 7 bar is 0.28.
  AnadeRamal(*proyecto, {aparato}, 7);
  aparato->m_dPresionMinima = 0;
  // The first value sits on the limit and passes; the second is 0.3 * 100 / 7 = 4.29 % and exceeds
  // it. The 0.29 used below just tells the two passes apart.
  for (double perdida : {0.28, 0.3}) {
    CStringArray lista;
    aparato->m_dPresion = 7;
    aparato->m_dPerdidaAcumulada = perdida;
    aparato->ComprobarPresiones(&lista);
    EXPECT_EQ(lista.GetSize(), perdida > 0.29 ? 3 : 0) << perdida;
    if (perdida > 0.29) {
      EXPECT_EQ(lista[0], "~E");
      // The expected figures go through the library's own number formatter, so the check does not
      // depend on which decimal separator is in use.
      EXPECT_NE(lista[1].Find(nuConvertFltToIntlStr(0.3 * 100 / 7, 2, 2) + "% > " + nuConvertFltToIntlStr(4, 2, 2) + "%"), -1)
          << lista[1].GetString();
    }
  }
}

TEST_F(Calculo, FittingsAtJointsAndTheirLimit) {
  auto* compresor = Nuevo<CElmCompresor>("KVRF_COMPRESOR");
  auto* tubo = new CConductoUnido;
  tubo->m_strNombre = "TUB01";
  // This run is made with new and not through Nuevo, so it is named and added to the project's
  // elements by hand.
  proyecto->m_arrElementos.Add(tubo);
  Enlaza(compresor, tubo);
  const DWORD entidadesAntes = sgDameNumeroEntidades();
  // The list is shared by the three insertions and never emptied, so its final size of 2 also
  // shows that the first two filed nothing.
  CStringArray lista;
  tubo->m_nUnidos = 0;
  // No joints is a success that draws nothing, hence the unchanged entity count.
  EXPECT_TRUE(compresor->InsertarAccesorios(&lista));
  EXPECT_EQ(sgDameNumeroEntidades(), entidadesAntes);
  tubo->m_nUnidos = 2;
  proyecto->m_nFlags |= kFlagRejillaFina;
  EXPECT_TRUE(compresor->InsertarAccesorios(&lista));
  ASSERT_EQ(sgDameNumeroEntidades(), entidadesAntes + 1);
  EXPECT_EQ(proyecto->m_nCapaNuevos, 0);  // back after the insertion
  tubo->m_nUnidos = 3;
  EXPECT_FALSE(compresor->InsertarAccesorios(&lista));
  ASSERT_EQ(lista.GetSize(), 2);  // the run has no entity to name
  EXPECT_EQ(lista[1].Left(9), "ERROR 21:");
  // Going over the limit must leave the drawing as it was: the one extra entity is still the
  // fitting from the call with two joints.
  EXPECT_EQ(sgDameNumeroEntidades(), entidadesAntes + 1);
}

TEST_F(Calculo, ConnectionsJoinsAndHomogenisation) {
  auto* tubo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB01");
  // This line ends at (2, 0), where the next one starts, but touching in the drawing is not
  // enough: the check fails until Enlaza joins the two elements.
  tubo->m_idEntidad = sgLinea(0, 0, 2, 0);
  tubo->m_dDi = 18;
  auto* otro = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB02");
  otro->m_idEntidad = sgLinea(2, 0, 2, 3);
  otro->m_dDi = 22;
  otro->m_dEspesor = 1.5;
  CStringArray lista;
  EXPECT_FALSE(tubo->ComprobarConexiones(&lista));  // two vertices, nothing joined
  EXPECT_EQ(lista[1].Left(9), "ERROR 15:");
  Enlaza(tubo, otro);
  EXPECT_TRUE(tubo->ComprobarConexiones(&lista));

  auto* filtro = Nuevo<CElmComponente>("KVRF_FILTRO", 2, 0);
  double diametros[3] = {0, 0, 0};
  int numero = 0;
  EXPECT_FALSE(filtro->DameDiametrosUnion(diametros, &numero));
  EXPECT_EQ(numero, 0);
  Enlaza(tubo, filtro);
  EXPECT_TRUE(filtro->DameDiametrosUnion(diametros, &numero));
  EXPECT_EQ(numero, 2);
  EXPECT_DOUBLE_EQ(diametros[0], 19.6);
  // The diameters are taken over the wall: TUB02 has a bore of 22 and a wall of 1.5, so 22 + 2 *
  // 1.5 = 25.
  EXPECT_DOUBLE_EQ(diametros[1], 25);

  tubo->m_bHomogeneizar = otro->m_bHomogeneizar = 1;
  // Groups are bits of a mask, and two runs are homogenised together when they share one. 011 and
  // 100 have none in common and give 0; 011 and 110 share the middle bit, and the larger bore, 22
  // against 18, is the answer.
  tubo->m_nGruposHomogeneizacion = 0b011;
  otro->m_nGruposHomogeneizacion = 0b100;
  EXPECT_DOUBLE_EQ(tubo->DameDiametroHomogeneizacion(), 0);
  otro->m_nGruposHomogeneizacion = 0b110;
  EXPECT_DOUBLE_EQ(tubo->DameDiametroHomogeneizacion(), 22);
}
