// The windows the shell installs for the network: the calculation's report reaches the results
// window with its lines and section picture; each element's values reach its dialog and come back
// only after OK.
#include "Kelvora/Shell/aplicacion/DialogosInstalados.h"

#include <gtest/gtest.h>

#include <functional>

#include "Kelvora/Catalogues/dialogs/DlgDatosCompresor.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosConducto.h"
#include "Kelvora/Catalogues/dialogs/DlgCuadroSeleccion.h"
#include "Kelvora/Catalogues/dialogs/DlgInfoResult.h"
#include "Kelvora/Catalogues/dialogs/DlgOpcionesDibujo.h"
#include "Kelvora/Catalogues/res/DialogosDibujo.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosComponente.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/RichEditCtrl.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// The hook runs in place of the user: it receives the window that mostrar opens, checks it and
// ends it, so that the call below can return. Expectations inside a hook are silently skipped if
// no window opens, which is why abiertos is counted and checked at the end.
TEST(DialogosInstalados, TheCalculationsReportOpensTheResultsWindow) {
  kv::ModuleScope modulo(ModuloPrograma());
  InstalarDialogos();
  const auto mostrar = DameDialogosProyecto().infoResultados;
  // The test must stop here on a null pointer, because the call further down goes through it.
  ASSERT_NE(mostrar, nullptr);
  CStringArray lineas;
  for (const char* linea : {"~I", "Resultados", "#", "~E", "AVISO"}) lineas.Add(linea);
  int abiertos = 0;
  kv::test::ModalHookScope gancho([&](CWnd& abierto) {
    // A cast to a reference throws std::bad_cast when another kind of window opens, so the test
    // fails instead of reading the wrong type.
    auto& resultados = dynamic_cast<CDlgInfoResult&>(abierto);
    ++abiertos;
    // The 310 handed to mostrar has to arrive unchanged as the bitmap number; the single picture
    // expected below shows that it also reached the report's text control.
    EXPECT_EQ(resultados.m_nBitmap, 310u);
    const kv::RichEditData& d = kv::RichEditStateOf(resultados.GetDlgItem(IDC_INFORME)->m_hWnd);
    EXPECT_NE(d.text.find("Resultados"), std::string::npos);
    EXPECT_NE(d.text.find("AVISO"), std::string::npos);
    EXPECT_EQ(d.pictures.size(), 1u);
    resultados.EndDialog(IDCANCEL);
  });
  mostrar(lineas, 310);
  EXPECT_EQ(abiertos, 1);
}

// Runs the installed hook with the dialog it opens driven by `conduce`.
template <typename Datos>
bool Abrir(bool (*dialogo)(CWnd*, Datos&), Datos& datos, const std::function<void(CDialog&)>& conduce) {
  // The hook lives only as long as this call, so each use of Abrir drives its own dialog and
  // leaves nothing installed for the next one.
  kv::test::ModalHookScope gancho([&](CWnd& abierto) {
    auto& actual = dynamic_cast<CDialog&>(abierto);
    conduce(actual);
    // When conduce has closed the dialog with a button, it is no longer modal and that button's
    // answer stands. When it is still open, for instance because OK was refused, IDABORT ends it,
    // so the test goes on with a result that is not OK instead of waiting for ever.
    if (actual.IsModal()) actual.EndDialog(IDABORT);
  });
  return dialogo(nullptr, datos);
}

// SendMessage returns only after the handler has run, so whatever the button does, including
// opening and closing a further dialog, is finished when Pulsar returns.
void Pulsar(CDialog& dialogo, UINT id) { dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED)); }

TEST(DialogosInstalados, AnElementsValuesComeBackOnlyAfterOk) {
  kv::ModuleScope modulo(ModuloPrograma());
  cuArchivoUnidadesXML(KV_DATA_DIR "/Unidades.xml");
  cuInicializaUnidades(KV_DATA_DIR "/Convert.xml");
  InstalarDialogos();
  // Each pass starts from a new conducto and makes the same edits; only the button differs. A
  // difference in the results can therefore come from nothing but Cancel or OK.
  for (const UINT boton : {IDCANCEL, IDOK}) {
    CDatosConducto conducto;
    conducto.idEntidad = 77;
    conducto.nombre = "T-1";
    conducto.tipoTramo = 1;
    conducto.opcionDimensionado1 = 2;
    // The fields of a row are joined by ~#~ and the last ones are empty. No expectation reads the
    // row back; it gives the dialog a filled list to open with.
    conducto.fijaciones.Add("1~#~Abrazadera~#~2,50~#~DRV-30~#~~#~~#~");
    const bool aceptado = Abrir(DameDialogosElementos().conducto, conducto, [&](CDialog& dialogo) {
      auto& datos = dynamic_cast<CDlgDatosConducto&>(dialogo);
      EXPECT_EQ(datos.m_idEntidad, 77u);
      // Shows the mapping between the two sides: opcionDimensionado1, set to 2 above, appears in
      // the dialog as m_nHomogeneizacion.
      EXPECT_EQ(datos.m_nHomogeneizacion, 2);
      dialogo.CheckDlgButton(IDC_CHECK_1525, BST_CHECKED);
      dialogo.SetDlgItemText(IDC_NOMBRE, "T-2");
      // The index selected is the value that comes back: entry 3 becomes tipoTramo 3 after OK,
      // while Cancel leaves the 1 it had.
      static_cast<CComboBox*>(dialogo.GetDlgItem(IDC_COMBO_1031))->SetCurSel(3);
      Pulsar(dialogo, boton);
    });
    EXPECT_EQ(aceptado, boton == IDOK);
    EXPECT_EQ(conducto.nombre, boton == IDOK ? "T-2" : "T-1");
    // Nothing here sets nombreManual, so 0 is its initial value. It turns 1 when OK brings back a
    // name the user typed, T-2 in place of T-1.
    EXPECT_EQ(conducto.nombreManual, boton == IDOK ? 1 : 0);
    EXPECT_EQ(conducto.tipoTramo, boton == IDOK ? 3 : 1);
    // A value the user did not touch must survive the trip through the dialog, with either button.
    EXPECT_EQ(conducto.opcionDimensionado1, 2);
  }

  CDatosCompresor compresor;
  // The three arrays are filled in parallel, one entry each for the same row; a new row needs an
  // entry in all of them.
  compresor.modelos.Add("Aurelian#AUR-T5.5-8");
  compresor.cantidades.Add(2);
  compresor.caracteres.Add(0);
  EXPECT_FALSE(Abrir(DameDialogosElementos().compresor, compresor, [](CDialog& dialogo) {
    EXPECT_EQ(dynamic_cast<CDlgDatosCompresor&>(dialogo).m_astrModelos.GetSize(), 1);
    Pulsar(dialogo, IDCANCEL);
  }));
  EXPECT_EQ(compresor.modelos.GetSize(), 1);

  // A component's kind chooses its dialog.
  for (const int clase : {int(CElmComponente::kSecador), int(CElmComponente::kDeposito), int(CElmComponente::kFiltro)}) {
    CDatosComponente componente;
    componente.clase = clase;
    componente.perdida = 120;
    EXPECT_TRUE(Abrir(DameDialogosElementos().componente, componente, [&](CDialog& dialogo) {
      // Both casts are compared with the kind, so each dialog must appear for its own kind and for
      // no other. For kFiltro both must be null, which means that a third dialog serves it.
      EXPECT_EQ(dynamic_cast<CDlgDatosSecador*>(&dialogo) != nullptr, clase == CElmComponente::kSecador);
      EXPECT_EQ(dynamic_cast<CDlgDatosDeposito*>(&dialogo) != nullptr, clase == CElmComponente::kDeposito);
      // The same control number holds the loss in each of the dialogs, so one edit serves all
      // three kinds: 120 goes in and 90 comes back.
      dialogo.SetDlgItemText(IDC_EDIT_1108, "90");
      Pulsar(dialogo, IDOK);
    }));
    EXPECT_DOUBLE_EQ(componente.perdida, 90) << clase;
  }
}

// The element's record, as a project file keeps it.
std::vector<BYTE> Registro(CElemento& elemento) {
  CMemFile fichero;
  {
    // The archive buffers what it writes. The inner block destroys it, and so flushes it, before
    // Detach takes the bytes; without the block the record could come out short.
    CArchive ar(&fichero, CArchive::store);
    elemento.Serialize(ar);
  }
  return fichero.Detach();
}

TEST(DialogosInstalados, CancelAfterTheSubDialogsLeavesTheElementsRecordAsItWas) {
  kv::ModuleScope modulo(ModuloPrograma());
  cuArchivoUnidadesXML(KV_DATA_DIR "/Unidades.xml");
  cuInicializaUnidades(KV_DATA_DIR "/Convert.xml");
  InstalarDialogos();
  CElmCompresor compresor;
  compresor.m_strNombre = "C-1";
  compresor.m_bRotular = 1;
  // Taken after the name and label flag are set and before the dialog opens. Comparing whole
  // records also catches a change in a field this test does not name, as long as Serialize writes
  // it.
  const std::vector<BYTE> antes = Registro(compresor);
  int abiertos = 0;
  // This hook is entered again while it is still running: the buttons pressed in the compressor's
  // dialog open further windows before Pulsar returns. The count gives the order: 1 is the
  // compressor, 2 the label position, 3 the model row.
  kv::test::ModalHookScope gancho([&](CWnd& abierto) {
    auto& dialogo = dynamic_cast<CDialog&>(abierto);
    ++abiertos;
    if (dynamic_cast<CDlgDatosCompresor*>(&dialogo)) {
      dialogo.SetDlgItemText(IDC_NOMBRE, "C-9");
      Pulsar(dialogo, IDC_BOTON_1401);  // the label position, confirmed with the label off
      Pulsar(dialogo, IDC_BOTON_1532);  // a model row, confirmed without a model: refused, then cancelled
      Pulsar(dialogo, IDCANCEL);
      return;
    }
    // The control number alone might occur in another dialog, so the count must also say that this
    // is the second window. It is confirmed with OK, so its change has to be undone by the Cancel
    // of the outer dialog.
    if (dialogo.GetDlgItem(1360) && abiertos == 2) {
      dialogo.CheckDlgButton(1360, BST_UNCHECKED);
      Pulsar(dialogo, IDOK);
      return;
    }
    // Reached by the third window, which is closed without a change.
    Pulsar(dialogo, IDCANCEL);
  });
  kv::MessageBoxScript cajas;
  EXPECT_FALSE(compresor.Editar(nullptr, nullptr));
  EXPECT_EQ(abiertos, 3);
  // The name typed as C-9 and the label switched off in the confirmed sub-dialog must both be gone
  // after the outer Cancel.
  EXPECT_EQ(Registro(compresor), antes);
}

TEST(DialogosInstalados, TheKindOfAMixedSelectionIsChosenInTheSummary) {
  kv::ModuleScope modulo(ModuloPrograma());
  InstalarDialogos();
  CStringArray lineas;
  lineas.Add("2 Elementos tipo «Tuberia»");
  lineas.Add("1 Elementos tipo «Válvula de corte»");
  kv::test::ModalHookScope gancho([&](CWnd& abierto) {
    auto& cuadro = dynamic_cast<CDlgCuadroSeleccion&>(abierto);
    EXPECT_EQ(cuadro.m_nTipos, 2);
    // CheckDlgButton changes only the button it names, so the first option has to be cleared by
    // hand before the second is set. The options have consecutive numbers starting at
    // IDC_OPCION_PRIMERA.
    cuadro.CheckDlgButton(IDC_OPCION_PRIMERA, BST_UNCHECKED);
    cuadro.CheckDlgButton(IDC_OPCION_PRIMERA + 1, BST_CHECKED);
    Pulsar(cuadro, IDOK);
  });
  // The answer is an index into lineas counted from zero, so choosing the second option gives 1.
  EXPECT_EQ(DameDialogosProyecto().elegirLinea(nullptr, lineas), 1);
}

// The grid, results table and labelling dialogs get the project's values and give back what the
// user typed only after OK.
TEST(DialogosInstalados, TheDrawingOptionsComeBackOnlyAfterOk) {
  kv::ModuleScope modulo(ModuloPrograma());
  InstalarDialogos();
  const CDialogosProyecto& dialogos = DameDialogosProyecto();
  for (const UINT respuesta : {UINT(IDCANCEL), UINT(IDOK)}) {
    const bool ok = respuesta == IDOK;
    // One hook serves the three dialogs opened below, telling them apart by type. The last branch
    // casts to a reference, so a window of an unexpected type throws.
    kv::test::ModalHookScope gancho([&](CWnd& abierto) {
      auto& dialogo = dynamic_cast<CDialog&>(abierto);
      if (auto* cuadricula = dynamic_cast<CDlgConfiguraCuadricula*>(&abierto)) {
        EXPECT_EQ(cuadricula->m_nTamanoX, 20u);
        EXPECT_EQ(cuadricula->m_bMedioMetro, 1);
        dialogo.SetDlgItemText(IDC_TAMANO_X, "30");
      } else if (auto* tabla = dynamic_cast<CDlgConfigTablaResult*>(&abierto)) {
        EXPECT_EQ(tabla->m_dDistanciaFilas, 0.12);
        // The text is produced from the number 0.5 instead of being written out, so the test does
        // not depend on a particular decimal sign.
        dialogo.SetDlgItemText(IDC_DISTANCIA_FILAS, nuConvertFltToIntlStr(0.5, 2, 2));
      } else {
        EXPECT_EQ(dynamic_cast<CDlgConfiguraRotulacion&>(abierto).m_dTamano, 0.1);
        dialogo.CheckDlgButton(IDC_FONDO_SOLIDO, BST_UNCHECKED);
        dialogo.CheckDlgButton(IDC_FONDO_SOLIDO + 1, BST_CHECKED);
        dialogo.CheckDlgButton(IDC_ROTULACION_REDUCIDA, BST_UNCHECKED);
        dialogo.CheckDlgButton(IDC_ROTULACION_REDUCIDA + 1, BST_CHECKED);
      }
      Pulsar(dialogo, respuesta);
    });
    // These start afresh on each pass and are handed over by reference. Only the width is typed,
    // so after OK it goes from 20 to 30 while the height must still be 10.
    UINT ancho = 20, alto = 10;
    EXPECT_EQ(dialogos.configurarEntramado(ancho, alto, 1), ok);
    EXPECT_EQ(ancho, ok ? 30u : 20u);
    EXPECT_EQ(alto, 10u);
    CString fuente = "Arial";
    double tamano = 0.25, distancia = 0.12;
    EXPECT_EQ(dialogos.configurarTablaResultados(fuente, tamano, distancia), ok);
    EXPECT_EQ(distancia, ok ? 0.5 : 0.12);
    // The size was not edited, so it must come back exactly equal, not merely close, after being
    // shown as text in the dialog.
    EXPECT_EQ(tamano, 0.25);
    double rotulo = 0.1;
    int fondo = 0, completa = 0;
    EXPECT_EQ(dialogos.configurarRotulacion(fuente, rotulo, fondo, completa), ok);
    EXPECT_EQ(fondo, ok ? 1 : 0);
    EXPECT_EQ(completa, ok ? 1 : 0);
    EXPECT_EQ(rotulo, 0.1);
  }
}

}  // namespace
