// The fixing accessory dialog: the metres per unit, the size chosen in the size query, and what
// its OK refuses.
#include "AyudaDialogos.h"

namespace {

// Pulsar presses a button from inside the running dialog, and the value Ejecutar returns is
// compared with the id of the button that closed it.
class DlgAccesorioFijacion : public DialogoTest {
 protected:
  // Takes text and not a number, so a test can also type something that does not convert, such as
  // "dos".
  static void Metros(CDialog& dialogo, const char* texto) { dialogo.GetDlgItem(IDC_METROS_UNIDAD)->SetWindowText(texto); }
  static bool BotonActivo(CDialog& dialogo) { return dialogo.GetDlgItem(IDC_SELECCIONAR_DIMENSION)->IsWindowEnabled(); }
};

TEST_F(DlgAccesorioFijacion, AClampOfOneSizeConfirmsWithoutASize) {
  CDlgAccesorioFijacion fijacion;
  fijacion.m_strModelo = "DRV-30";
  fijacion.m_strAccesorio = "Abrazadera";
  const INT_PTR resultado = Ejecutar(fijacion, [&](CDialog& dialogo) {
    CString accesorio;
    dialogo.GetDlgItem(IDC_ACCESORIO)->GetWindowText(accesorio);
    EXPECT_EQ(accesorio, "Abrazadera");
    EXPECT_FALSE(BotonActivo(dialogo));
    // An amount has to be typed before OK, because 0 metres makes OK ask first, as the size query
    // test shows.
    Metros(dialogo, "2");
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(resultado, IDOK);
  EXPECT_DOUBLE_EQ(fijacion.m_dMetrosUnidad, 2);
  EXPECT_TRUE(fijacion.m_strReferencia.IsEmpty());
}

TEST_F(DlgAccesorioFijacion, ASizedAccessoryNeedsBothSizeAndCode) {
  CDlgAccesorioFijacion fijacion;
  fijacion.m_strModelo = "DRV-29";
  fijacion.m_strAccesorio = "Abrazadera completa";
  fijacion.m_dMetrosUnidad = 1.5;
  fijacion.m_strReferencia = "20";  // DIM without CP
  kv::MessageBoxScript cajas;
  // One answer serves both dialogs below. The first must leave it unused, so that the single text
  // counted at the end belongs to the second.
  cajas.Answer(IDOK);
  const INT_PTR resultado = Ejecutar(fijacion, [&](CDialog& dialogo) {
    EXPECT_FALSE(BotonActivo(dialogo));  // type 29 is one of the three without sizes
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(resultado, IDOK);
  EXPECT_TRUE(cajas.Texts().empty());

  CDlgAccesorioFijacion soporte;
  soporte.m_strModelo = "DRV-48";
  soporte.m_strAccesorio = "Soporte de pared";
  soporte.m_dMetrosUnidad = 3;
  // A reference without a code is not enough for DRV-48. The 3 metres rule out the amount as the
  // reason for the refusal.
  soporte.m_strReferencia = "M8";
  const INT_PTR refusado = Ejecutar(soporte, [&](CDialog& dialogo) {
    EXPECT_TRUE(BotonActivo(dialogo));
    Pulsar(dialogo, IDOK);
    // A dialog that is still modal after OK has refused to close, so Cancel is needed to end the
    // run.
    EXPECT_TRUE(dialogo.IsModal());
    Pulsar(dialogo, IDCANCEL);
  });
  EXPECT_EQ(refusado, IDCANCEL);
  ASSERT_EQ(cajas.Texts().size(), 1u);
  EXPECT_EQ(cajas.Texts()[0], "Se ha marcado como sistema de fijacción <Soporte de pared> y no se ha seleccionado un modelo.");
}

TEST_F(DlgAccesorioFijacion, TheSizeComesFromTheSizeQuery) {
  CDlgAccesorioFijacion fijacion;
  fijacion.m_strModelo = "DRV-48";
  fijacion.m_strAccesorio = "Soporte de pared";
  fijacion.m_dMetrosUnidad = 0;
  // The index counts from 0, so this is the third size, the same row the handler picks with
  // Elegir(abierto, 2).
  const CDiametroFigura* elegido = aplicacion.m_baseAccesorios.BuscarModelo("DRV-48")->Diametro(2);
  // This handler gets the dialog that the size button opens on top of the first, so it must be set
  // before Ejecutar starts.
  otro = [&](CDialog& abierto) {
    // A cast to a reference throws std::bad_cast if some other dialog was opened, so the checks
    // below cannot read a wrong type.
    auto& consulta = dynamic_cast<CDlgConsulta&>(abierto);
    EXPECT_EQ(consulta.m_nTipo, CDlgConsulta::kAccesorios);
    EXPECT_EQ(consulta.m_strModelo, "DRV-48");
    EXPECT_EQ(consulta.m_bSoloConsulta, 0);
    EXPECT_EQ(consulta.m_nIcono1, 2);
    EXPECT_EQ(consulta.m_nIcono2, 3);
    Elegir(abierto, 2);
    Pulsar(abierto, IDOK);
  };
  kv::MessageBoxScript cajas;
  // The answers are used in order: Cancel for the first question about 0 metres, OK for the
  // second.
  cajas.Answer(IDCANCEL).Answer(IDOK);
  const INT_PTR resultado = Ejecutar(fijacion, [&](CDialog& dialogo) {
    Pulsar(dialogo, IDC_SELECCIONAR_DIMENSION);
    // The choice reaches the members as soon as the query closes, before the fixing dialog gets
    // its own OK.
    EXPECT_EQ(fijacion.m_strReferencia, elegido->DameReferencia());
    EXPECT_EQ(fijacion.m_strCodigo, elegido->DameCodigoPrecio());
    Pulsar(dialogo, IDOK);  // 0 m: Cancel keeps the dialog open
    EXPECT_TRUE(dialogo.IsModal());
    Pulsar(dialogo, IDOK);  // OK goes on and closes with 0 m
  });
  EXPECT_EQ(resultado, IDOK);
  EXPECT_DOUBLE_EQ(fijacion.m_dMetrosUnidad, 0);
  EXPECT_EQ(imagenes.preguntados, std::vector<int>{48});
  ASSERT_EQ(cajas.Texts().size(), 2u);
  EXPECT_EQ(cajas.Texts()[0], "Se ha marcado como sistema de fijacción <Soporte de pared> y no se ha dado una cantidad.");
  // The mask keeps the button set and drops the icon bits, so this checks for OK and Cancel alone.
  EXPECT_EQ(cajas.Boxes()[0].type & MB_TYPEMASK, UINT(MB_OKCANCEL));
}

TEST_F(DlgAccesorioFijacion, AnUnknownModelConfirmsAndItsSizeButtonDoesNothing) {
  CDlgAccesorioFijacion fijacion;
  fijacion.m_strModelo = "NO-EXISTE";
  fijacion.m_dMetrosUnidad = 1;
  otro = [](CDialog&) { ADD_FAILURE() << "no size query without a model"; };
  const INT_PTR resultado = Ejecutar(fijacion, [&](CDialog& dialogo) {
    // The button stays active for a model the catalogue lacks, so it is the press itself that must
    // do nothing.
    EXPECT_TRUE(BotonActivo(dialogo));
    Pulsar(dialogo, IDC_SELECCIONAR_DIMENSION);
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(resultado, IDOK);
}

TEST_F(DlgAccesorioFijacion, TextThatIsNoNumberKeepsTheDialogOpen) {
  CDlgAccesorioFijacion fijacion;
  fijacion.m_strModelo = "DRV-30";
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  const INT_PTR resultado = Ejecutar(fijacion, [&](CDialog& dialogo) {
    // "dos" cannot be read as metres. OK must report it once and stay open, and Cancel then ends
    // the run.
    Metros(dialogo, "dos");
    Pulsar(dialogo, IDOK);
    EXPECT_TRUE(dialogo.IsModal());
    Pulsar(dialogo, IDCANCEL);
  });
  EXPECT_EQ(resultado, IDCANCEL);
  EXPECT_EQ(cajas.Texts().size(), 1u);
}

}  // namespace
