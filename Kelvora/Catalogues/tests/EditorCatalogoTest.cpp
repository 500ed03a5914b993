// The compressor, dryer and tank catalogues in the XML editor: the node callbacks and their item
// dialogs, the read-only choosing mode, the choice of a model and the edit of the user's copy.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AyudaDialogos.h"
#include "Kelvora/Catalogues/dialogs/DlgItemCompresor.h"
#include "Kelvora/Catalogues/dialogs/DlgItemDeposito.h"
#include "Kelvora/Catalogues/dialogs/DlgItemSecador.h"
#include "OstrelaXML/XMLNode.h"

namespace {

// Gives the node's attributes as "name=value" strings in the order the node holds them, so one
// vector comparison checks names, values and order together.
std::vector<CString> Atributos(const CXMLNode& nodo) {
  std::vector<CString> nombres;
  for (const auto& atributo : nodo.m_attributes) nombres.push_back(atributo->m_name + "=" + atributo->m_value);
  return nombres;
}

// Gives each test an empty data folder of its own by pointing OSTRELA_DATA_HOME at a path with the
// process id in it, and puts the global read-only flag back to FALSE. The catalogue functions open
// their dialogs modally and return when these close, so the tests call them through Con, which
// presses the buttons from inside.
class EditorCatalogo : public DialogoTest {
 protected:
  void SetUp() override {
    DialogoTest::SetUp();
    carpeta = std::filesystem::temp_directory_path() / ("kv_editor_" + std::to_string(::getpid()));
    // Clears what a run that stopped before TearDown may have left under the same process id. The
    // folder is not created again here, so a test can take its absence as proof that nothing was
    // written.
    std::filesystem::remove_all(carpeta);
    ::setenv("OSTRELA_DATA_HOME", carpeta.c_str(), 1);
    // The flag is a global that outlives a test: EditarCatalogo called with 1 leaves it TRUE, and
    // a compressor dialog opened after that would have its OK button disabled.
    g_bSoloConsultaCompresor = FALSE;
  }
  void TearDown() override {
    ::unsetenv("OSTRELA_DATA_HOME");
    std::filesystem::remove_all(carpeta);
    g_bSoloConsultaCompresor = FALSE;
  }
  // Runs fn with every modal window that opens handed to conduce; the window is closed after it.
  template <typename Fn>
  auto Con(const std::function<void(CDialog&)>& conduce, Fn fn) {
    // The hook holds for the life of gancho, that is, until fn has returned.
    kv::test::ModalHookScope gancho([&](CWnd& abierto) {
      auto* dialogo = dynamic_cast<CDialog*>(&abierto);
      if (!dialogo) return;
      conduce(*dialogo);
      // A dialog that conduce has already ended is no longer modal and keeps its own answer. One
      // still open is ended with IDABORT, so a failed step shows as a wrong result and not as a
      // test that hangs.
      if (dialogo->IsModal()) dialogo->EndDialog(IDABORT);
    });
    return fn();
  }
  static CString Texto(CDialog& dialogo, UINT id) {
    CString texto;
    dialogo.GetDlgItemText(int(id), texto);
    return texto;
  }
  // Root of the test's data; the users' copies of the catalogues lie in its BDatos subfolder.
  std::filesystem::path carpeta;
};

// Fixes the answers that need no dialog: 2 for a null node or a name that is neither model nor
// family, 3 for a family. The other tests show the rest of the code: 1 after OK, and 2 again after
// Cancel.
TEST_F(EditorCatalogo, NodesThatAreNoModelsAreNotEdited) {
  CXMLNode familia, otro;
  familia.m_name = "Familia";
  otro.m_name = "TablaFamilias";
  for (auto* editar : {NuevoNodoCompresor, ModificarNodoCompresor, NuevoNodoSecador, ModificarNodoSecador,
                       NuevoNodoDeposito, ModificarNodoDeposito}) {
    EXPECT_EQ(editar(nullptr), 2);
    EXPECT_EQ(editar(&familia), 3);
    EXPECT_EQ(editar(&otro), 2);
  }
}

// OK writes the whole set of attributes back, not just the field that was edited. The node starts
// with four attributes and ends with thirteen.
TEST_F(EditorCatalogo, AModelsValuesGoBackWithTheMissingAttributesAdded) {
  CXMLNode nodo;
  nodo.m_name = "Modelo";
  nodo.SetAttribute("ref", "T5");
  nodo.SetAttribute("potencia", "5.5");
  nodo.SetAttribute("tipo", "6");
  nodo.SetAttribute("color", "3");
  const int resultado = Con(
      [&](CDialog& d) {
        EXPECT_EQ(Texto(d, IDC_REFERENCIA), "T5");
        // The attribute is used directly as the position in the combo, so "6" selects entry 6,
        // counted from 0.
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_TIPO))->GetCurSel(), 6);
        EXPECT_NE(static_cast<CButton*>(d.GetDlgItem(IDC_ANADIR))->GetIcon(), nullptr);  // the colour
        // This field is stored as conex, the one added attribute that ends up neither zero nor
        // empty.
        d.SetDlgItemText(IDC_VALOR_1119, "G 1");
        Pulsar(d, IDOK);
      },
      [&] { return ModificarNodoCompresor(&nodo); });
  EXPECT_EQ(resultado, 1);
  // The four attributes already present keep their places and the missing ones follow. Measures
  // are rewritten with six decimals, so "5.5" becomes "5.500000", while tipo and color stay whole
  // numbers and codpre, a text, stays empty.
  EXPECT_EQ(Atributos(nodo),
            (std::vector<CString>{"ref=T5", "potencia=5.500000", "tipo=6", "color=3", "presion=0.000000",
                                  "deposito=0.000000", "caudal=0.000000", "largo=0.000000", "ancho=0.000000",
                                  "alto=0.000000", "peso=0.000000", "conex=G 1", "codpre="}));
}

// A new model opens with the values already in its node but with the reference blank. The blank is
// in the dialog alone: the node still says "Copia" after Cancel.
TEST_F(EditorCatalogo, ANewModelStartsWithoutReferenceAndCancelChangesNothing) {
  CXMLNode nodo;
  nodo.m_name = "Modelo";
  nodo.SetAttribute("ref", "Copia");
  nodo.SetAttribute("capacidad", "90");
  const int cancelado = Con(
      [&](CDialog& d) {
        EXPECT_EQ(Texto(d, IDC_REFERENCIA), "");
        // The expected text comes from the same formatting function, so the check holds whatever
        // decimal character the user's settings give.
        EXPECT_EQ(Texto(d, IDC_DESCRIPCION), nuConvertFltToIntlStr(90, 2, 2));
        Pulsar(d, IDCANCEL);
      },
      [&] { return NuevoNodoDeposito(&nodo); });
  EXPECT_EQ(cancelado, 2);
  // The capacity is still "90" and not "90.000000": Cancel does not even reformat what was there.
  EXPECT_EQ(Atributos(nodo), (std::vector<CString>{"ref=Copia", "capacidad=90"}));
}

// The colour is an index of the CAD palette, 0 to 255, in the three dialogs.
TEST_F(EditorCatalogo, AColourOutsideThePaletteIsRefused) {
  // Pairs a callback with the control that holds the colour in its dialog, as the control's id
  // differs in the three.
  struct Caso {
    int (*editar)(CXMLNode*);
    UINT color;
  };
  const Caso kCasos[] = {{ModificarNodoCompresor, IDC_VALOR_1116},
                         {ModificarNodoSecador, IDC_VALOR_1118},
                         {ModificarNodoDeposito, IDC_VALOR_1114}};
  for (const Caso& caso : kCasos) {
    CXMLNode nodo;
    nodo.m_name = "Modelo";
    nodo.SetAttribute("ref", "M");
    nodo.SetAttribute("color", "7");
    kv::MessageBoxScript cajas;
    // One answer for one box: 256 brings up the message and 255 must pass without another. The
    // comparison of Texts() below fails if a second box appears.
    cajas.Answer(IDOK);
    const int resultado = Con(
        [&](CDialog& d) {
          d.SetDlgItemText(int(caso.color), "256");
          Pulsar(d, IDOK);
          // A refused OK leaves the dialog running, so the value can be corrected in the same
          // window.
          EXPECT_TRUE(d.IsModal());
          d.SetDlgItemText(int(caso.color), "255");
          Pulsar(d, IDOK);
        },
        [&] { return caso.editar(&nodo); });
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(nodo.GetAttribute("color"), "255");
    EXPECT_EQ(cajas.Texts(), (std::vector<CString>{"Escriba un número entero entre 0 y 255."}));
  }
}

// The drop is shown as a pressure in the user's units, while the frequency is free text: "50/60"
// is shown as written and not read as a number.
TEST_F(EditorCatalogo, TheDryersDropIsAPressure) {
  CXMLNode nodo;
  nodo.m_name = "Modelo";
  nodo.SetAttribute("ref", "F1");
  nodo.SetAttribute("caidaP", "0.2");
  nodo.SetAttribute("frecuencia", "50/60");
  Con(
      [&](CDialog& d) {
        EXPECT_EQ(Texto(d, IDC_VALOR_1110), cuCadena(0.2, "Presión", 0, -1, 3));
        EXPECT_EQ(Texto(d, IDC_VALOR_1113), "50/60");
        Pulsar(d, IDOK);
      },
      [&] { return ModificarNodoSecador(&nodo); });
  // Accepting without typing anything must bring 0.2 back from the displayed form. Numbers are
  // compared and not texts, since a stored measure may return with more decimals, as 5.5 does in
  // the compressor test.
  EXPECT_DOUBLE_EQ(atof(nodo.GetAttribute("caidaP")), 0.2);
}

// The same node is opened twice, first read-only and then for editing. Type 9 has no entry in the
// combo.
TEST_F(EditorCatalogo, ReadOnlyCompressorAndATypeOutsideTheList) {
  CXMLNode nodo;
  nodo.m_name = "Modelo";
  nodo.SetAttribute("ref", "T5");
  nodo.SetAttribute("tipo", "9");
  g_bSoloConsultaCompresor = TRUE;
  Con(
      [&](CDialog& d) {
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        // Looks at the control's own style bit; IsWindowVisible would also depend on the windows
        // above it being visible.
        EXPECT_FALSE(d.GetDlgItem(IDOK)->GetStyle() & WS_VISIBLE);
        EXPECT_EQ(Texto(d, IDCANCEL), "Cerrar");
        EXPECT_FALSE(d.GetDlgItem(IDC_TIPO)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_REFERENCIA)->GetStyle() & ES_READONLY);
        EXPECT_TRUE(d.GetDlgItem(IDC_VALOR_1117)->GetStyle() & ES_READONLY);
        Pulsar(d, IDC_ANADIR);  // no colour table in read-only mode
        Pulsar(d, IDCANCEL);
      },
      [&] { return ModificarNodoCompresor(&nodo); });
  // Must come before the second pass, because OK cannot be pressed while the flag is set.
  g_bSoloConsultaCompresor = FALSE;
  const int resultado = Con(
      [&](CDialog& d) {
        // CB_ERR is -1, and that is the value OK writes back: the 9 in the node is replaced by
        // "-1".
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_TIPO))->GetCurSel(), CB_ERR);
        Pulsar(d, IDOK);
      },
      [&] { return ModificarNodoCompresor(&nodo); });
  EXPECT_EQ(resultado, 1);
  EXPECT_EQ(nodo.GetAttribute("tipo"), "-1");
}

// Mode 1 of EditarCatalogo is for choosing. The string goes in as the entry to start from and
// comes out as "family#model"; the base keeps the model's name in m_strModeloSeleccionado.
TEST_F(EditorCatalogo, ChoosingAModelRemembersItAndAFamilyIsRefused) {
  CBaseCompresores& base = aplicacion.m_baseCompresores;
  ASSERT_TRUE(base.CargarDatos("BDatos\\Kelvora01.xml"));
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  const auto aceptar = [&](CDialog& d) { Pulsar(d, IDOK); };
  CString seleccion = "Aurelian#AUR-T7.5-8";
  EXPECT_TRUE(Con(aceptar, [&] { return base.EditarCatalogo(1, seleccion); }));
  EXPECT_EQ(seleccion, "Aurelian#AUR-T7.5-8");
  EXPECT_EQ(base.m_strModeloSeleccionado, "AUR-T7.5-8");
  // The flag stays set after the call returns, which is why the fixture resets it.
  EXPECT_TRUE(g_bSoloConsultaCompresor);

  seleccion = "";  // the model chosen last, left as it is by Cancel
  // Cancel answers TRUE as well. The empty string is filled from the model remembered by the
  // previous call.
  EXPECT_TRUE(Con([&](CDialog& d) { Pulsar(d, IDCANCEL); }, [&] { return base.EditarCatalogo(1, seleccion); }));
  EXPECT_EQ(seleccion, "Aurelian#AUR-T7.5-8");

  // Without a "#" this names a family and no model. OK then gives the message, answers FALSE and
  // clears the remembered model.
  seleccion = "Aurelian";
  EXPECT_FALSE(Con(aceptar, [&] { return base.EditarCatalogo(1, seleccion); }));
  EXPECT_EQ(base.m_strModeloSeleccionado, "");
  EXPECT_EQ(cajas.Texts(), (std::vector<CString>{"¡Atención! Debe elegir un modelo"}));
  EXPECT_FALSE(std::filesystem::exists(carpeta / "BDatos"));  // choosing writes nothing
}

// A choice is a family and a model: a model without a name counts, three fields do not.
TEST(EleccionCatalogo, AChoiceHasTwoFields) {
  // What counts is the number of fields between "#" marks, not their content: "F#" gives "F" and
  // an empty text, so it passes, while "a#b#c" gives three and fails.
  const std::pair<const char*, bool> kCasos[] = {{"F#M", true}, {"F#", true}, {"#", true},    {"F", false},
                                                 {"", false},   {"a#b#c", false}, {"a#b#c#d#e", false}};
  for (const auto& [seleccion, modelo] : kCasos) EXPECT_EQ(EsEleccionDeModelo(seleccion), modelo) << seleccion;
}

// Mode 0 is for editing. The base is first read from the shipped file, as the data folder is still
// empty, and moves to the user's copy once OK has written it.
TEST_F(EditorCatalogo, EditingWritesTheUsersCopyAndReloads) {
  CBaseSecadores& base = aplicacion.m_baseSecadores;
  ASSERT_TRUE(base.CargarDatos("BDatos\\Kelvora05.xml"));
  CString seleccion;
  EXPECT_TRUE(Con([&](CDialog& d) { Pulsar(d, IDCANCEL); }, [&] { return base.EditarCatalogo(0, seleccion); }));
  // Nothing was selected, so both fields are empty and the separator stands alone.
  EXPECT_EQ(seleccion, "#");
  EXPECT_FALSE(std::filesystem::exists(carpeta / "BDatos" / "Kelvora05.xml"));  // nothing kept from a cancel
  EXPECT_TRUE(Con([&](CDialog& d) { Pulsar(d, IDOK); }, [&] { return base.EditarCatalogo(0, seleccion); }));
  EXPECT_TRUE(std::filesystem::exists(carpeta / "BDatos" / "Kelvora05.xml"));
  // The base now names the copy as its source, and finding a shipped model in it shows that the
  // copy was seeded with the shipped content and read again.
  EXPECT_EQ(base.DameRuta(), CString(carpeta.c_str()) + "/BDatos/Kelvora05.xml");
  EXPECT_NE(base.BuscarModelo("FRI-350"), nullptr);
}

TEST_F(EditorCatalogo, AFileThatCannotBeOpenedIsReported) {
  std::filesystem::create_directories(carpeta / "BDatos");
  // The root element is never closed, so the file cannot be parsed. The temporary stream is closed
  // at the end of this statement, before the editor reads the file.
  std::ofstream(carpeta / "BDatos" / "Kelvora06.xml") << "<TablaFamilias>";
  kv::MessageBoxScript cajas;
  // Two answers are ready because another box may come before the one checked, which is the last.
  cajas.Answer(IDOK).Answer(IDOK);
  CBaseDepositos base;
  CString seleccion;
  EXPECT_FALSE(Con([](CDialog&) {}, [&] { return base.EditarCatalogo(0, seleccion); }));
  // Stops the test here if no box appeared, since back() on an empty vector is undefined.
  ASSERT_FALSE(cajas.Texts().empty());
  EXPECT_EQ(cajas.Texts().back(),
            "Error: No se ha podido abrir el archivo <" + CString(carpeta.c_str()) + "/BDatos/Kelvora06.xml>");
}

}  // namespace
