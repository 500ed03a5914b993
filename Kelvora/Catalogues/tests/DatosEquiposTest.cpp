// The shipped compressor, dryer and tank catalogues: compressors deliver more air the more power
// they take, screws within the usual specific power, a dryer for every compressor, refrigerated
// dryers within the rated range and tanks the shell of their capacity.
#include <cmath>
#include <map>
#include <set>

#include "Ayuda.h"

namespace {

// SetUp loads the three catalogues anew for each test, and ParaCadaModelo walks one of them,
// handing over each model with its family. Most limits are checked during the walk; what depends
// on the whole catalogue is gathered in sets, maps or a maximum and checked after it. Flows are in
// litres, powers in kW, pressures in bar and tank dimensions in millimetres.
constexpr double kLitrosPorMetroCubico = 1000;
constexpr int kTipoTornillo = 6;

class DatosEquipos : public CatalogoTest {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can rely on all three
  // bases being loaded.
  void SetUp() override {
    CatalogoTest::SetUp();
    const CString carpeta = KV_DATA_DIR "/BDatos/";
    ASSERT_TRUE(compresores.Cargar(carpeta + "Kelvora01.xml"));
    ASSERT_TRUE(secadores.Cargar(carpeta + "Kelvora05.xml"));
    ASSERT_TRUE(depositos.Cargar(carpeta + "Kelvora06.xml"));
  }

  // The cast is unchecked: Modelo must be the model class that the given base holds.
  template <typename Modelo, typename Accion>
  static void ParaCadaModelo(const CBaseEquipos& base, Accion accion) {
    for (const auto& familia : base.Familias())
      for (const auto& modelo : familia->Modelos()) accion(*familia, static_cast<const Modelo&>(*modelo));
  }

  CBaseCompresores compresores;
  CBaseSecadores secadores;
  CBaseDepositos depositos;
};

TEST_F(DatosEquipos, CompressorsCoverEveryTypeAndFlowRisesWithPower) {
  EXPECT_GE(compresores.Familias().size(), 3u);
  std::set<int> tipos;
  std::set<CString> nombres;
  // Per family and pressure: (power, flow) of every model.
  std::map<std::pair<CString, double>, std::map<double, double>> series;
  ParaCadaModelo<CBaseCompresorModelo>(compresores, [&](const CFamiliaCatalogo& familia, const CBaseCompresorModelo& modelo) {
    tipos.insert(modelo.DameTipo());
    EXPECT_TRUE(nombres.insert(modelo.DameNombre()).second) << modelo.DameNombre();
    EXPECT_FALSE(modelo.DameConexion().IsEmpty()) << modelo.DameNombre();
    EXPECT_FALSE(modelo.DameCodigoPrecio().IsEmpty()) << modelo.DameNombre();
    // The map sorts by power, so models may stand in any order in the file and are still compared
    // from the weakest up.
    series[{familia.DameNombre(), modelo.DamePresion()}][modelo.DamePotencia()] = modelo.DameCaudal();
    if (modelo.DameTipo() == kTipoTornillo) {
      // A model of 7.5 kW and 1200 litres gives 7.5 / 1.2 = 6.25, within the limits.
      const double especifica = modelo.DamePotencia() / (modelo.DameCaudal() / kLitrosPorMetroCubico);
      EXPECT_GE(especifica, 5.5) << modelo.DameNombre();
      EXPECT_LE(especifica, 8) << modelo.DameNombre();
    }
  });
  EXPECT_GE(nombres.size(), 30u);
  EXPECT_EQ(tipos, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  for (const auto& [clave, caudales] : series) {
    // Starting at 0 also requires the first flow of each series to be positive.
    double anterior = 0;
    for (const auto& [potencia, caudal] : caudales) {
      EXPECT_GT(caudal, anterior) << clave.first << " " << clave.second << " bar, " << potencia << " kW";
      anterior = caudal;
    }
  }
}

TEST_F(DatosEquipos, EveryCompressorFindsADryer) {
  double mayor = 0;
  int refrigerados = 0;
  ParaCadaModelo<CBaseSecadorModelo>(secadores, [&](const CFamiliaCatalogo&, const CBaseSecadorModelo& modelo) {
    mayor = std::max(mayor, modelo.DameCaudal());
    EXPECT_GE(modelo.DameCaidaPresion(), 0.1) << modelo.DameNombre();  // bar
    EXPECT_LE(modelo.DameCaidaPresion(), 0.25) << modelo.DameNombre();
    EXPECT_EQ(modelo.DameTension(), modelo.DameFases() == 1 ? 230 : 400) << modelo.DameNombre();
    // Dryers without a refrigerant skip the rated range but have already counted towards mayor,
    // which must be complete before the compressors are compared with it.
    if (modelo.DameRefrigerante().IsEmpty()) return;
    ++refrigerados;
    EXPECT_TRUE(std::set<CString>({"R134a", "R513A", "R410A"}).count(modelo.DameRefrigerante())) << modelo.DameNombre();
    EXPECT_GE(modelo.DameCaudal(), 0.35 * kLitrosPorMetroCubico) << modelo.DameNombre();
    EXPECT_LE(modelo.DameCaudal(), 30 * kLitrosPorMetroCubico) << modelo.DameNombre();
  });
  EXPECT_GT(refrigerados, 0);
  ParaCadaModelo<CBaseCompresorModelo>(compresores, [&](const CFamiliaCatalogo&, const CBaseCompresorModelo& modelo) {
    EXPECT_LE(modelo.DameCaudal(), mayor) << modelo.DameNombre();
  });
}

TEST_F(DatosEquipos, TanksFillTheirBoundingCylinder) {
  std::set<double> presiones;
  int modelos = 0;
  ParaCadaModelo<CBaseDepositoModelo>(depositos, [&](const CFamiliaCatalogo&, const CBaseDepositoModelo& modelo) {
    ++modelos;
    presiones.insert(modelo.DamePresionMaxima());
    const bool horizontal = modelo.DameOrientacion() == 1;
    const double diametro = modelo.DameAncho();
    // A horizontal tank's axis runs along its length and an upright one's along its height; the
    // width is the diameter in both.
    const double longitud = horizontal ? modelo.DameLargo() : modelo.DameAlto();
    // For 600 mm by 1800 mm the cylinder holds about 509 litres, so a 500-litre tank fills 0.98 of
    // it.
    const double cilindro = M_PI / 4 * diametro * diametro * longitud / 1e6;  // litres
    const double llenado = modelo.DameCapacidad() / cilindro;
    EXPECT_GE(llenado, 0.7) << modelo.DameNombre();
    EXPECT_LE(llenado, 1.0) << modelo.DameNombre();
    EXPECT_GT(modelo.DamePeso(), 0) << modelo.DameNombre();
  });
  EXPECT_GE(modelos, 20);
  EXPECT_EQ(presiones, (std::set<double>{11, 16}));
}

}  // namespace
