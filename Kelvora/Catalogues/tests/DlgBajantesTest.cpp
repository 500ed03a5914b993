// The riser-configuration base editor and the configuration dialog, driven from inside: fixed
// rows, moves, the checks of OK and the base written to the user's copy.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AyudaDialogos.h"
#include "Kelvora/Catalogues/ReglasProyecto.h"
#include "Kelvora/Catalogues/bases/BaseUsuario.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Catalogues/dialogs/DlgBaseConfiguraBajante.h"
#include "Kelvora/Catalogues/dialogs/DlgConfiguraBajante.h"
#include "OstrelaItem/OstrelaItem.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosMontante.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"

namespace {

// Fitting types 29, 30 and 47 come in one size; the default fitting of every type is "DRV-14".
class CReglasPrueba : public CReglasProyecto {
 public:
  // The type is ignored, which is why a fitting of another type, such as Repartidor, is stored
  // below as "DRV-14".
  CString DameModeloAccesorioDefecto(int) const override { return "DRV-14"; }
  // Decides whether OK asks for a size: type 30 gives TRUE, so the clamp passes without one, while
  // type 14 gives FALSE and needs one.
  BOOL TipoAccesorioSinDimension(int tipo) const override { return tipo == 29 || tipo == 30 || tipo == 47; }
};

// Points the data folder at a temporary one for the length of a test, so that saving a base leaves
// the real user data alone.
class DlgBajantes : public DialogoTest {
 protected:
  void SetUp() override {
    DialogoTest::SetUp();
    // The application keeps a plain pointer to this member, so the rules must live as long as any
    // dialog that asks them.
    aplicacion.m_pReglasProyecto = &reglas;
    // The process id keeps test processes that run at the same time out of each other's folder.
    carpeta = std::filesystem::temp_directory_path() / ("kv_dlgbajantes_" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id could hold a saved base, and the counts
    // of 6 configurations would then fail. Nothing happens if the folder does not exist.
    std::filesystem::remove_all(carpeta);
    ::setenv("OSTRELA_DATA_HOME", carpeta.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("OSTRELA_DATA_HOME");
    // This also clears the case where a test moved the variable to a path below this folder.
    std::filesystem::remove_all(carpeta);
  }

  // The cast is not checked at run time, so the id must belong to a list control.
  static CListCtrl& ListaDe(CDialog& dialogo, UINT id) { return *static_cast<CListCtrl*>(dialogo.GetDlgItem(id)); }
  // The four columns are the kind letter, the name, the size (DIM) and the price code (CP).
  // Comparing them together shows whether a move took the whole row along.
  static std::vector<CString> Fila(CListCtrl& lista, int fila) {
    return {lista.GetItemText(fila, 0), lista.GetItemText(fila, 1), lista.GetItemText(fila, 2),
            lista.GetItemText(fila, 3)};
  }
  // Compares the first column and gives -1 when no row matches, so callers assert that the result
  // is at least 0 before they select the row.
  static int FilaDe(CListCtrl& lista, const CString& texto) {
    for (int i = 0; i < lista.GetItemCount(); ++i)
      if (lista.GetItemText(i, 0) == texto) return i;
    return -1;
  }
  // A configuration of the shipped base by reference.
  CItemConfBajante* Configuracion(CObList& lista, const char* referencia) {
    // GetNext returns the current item and moves pos on, and pos becomes null after the last one.
    // An empty list therefore goes straight to the null result. The pointer returned still belongs
    // to the list.
    for (POSITION pos = lista.GetHeadPosition(); pos;) {
      auto* conf = static_cast<CItemConfBajante*>(lista.GetNext(pos));
      if (conf->m_strReferencia == referencia) return conf;
    }
    return nullptr;
  }

  CReglasPrueba reglas;
  std::filesystem::path carpeta;
};

TEST_F(DlgBajantes, FixedRowsThenTheComponentsMovesCarryTheirSizes) {
  CObList base;
  ASSERT_TRUE(CargarBaseConfBajantes(base));
  CItemConfBajante* conf = Configuracion(base, "BAJ-06");
  ASSERT_NE(conf, nullptr);
  // The components are copied before the dialog opens because the dialog works on conf through a
  // pointer. Without the copy the last check would compare conf with itself.
  const CStringArray antes = [&] {
    CStringArray copia;
    for (const CString& c : conf->m_arrComponentes) copia.Add(c);
    return copia;
  }();
  CDlgConfiguraBajante dialogo;
  dialogo.m_pConfiguracion = conf;
  dialogo.m_pConfiguraciones = &base;
  // A system configuration opens read-only, which shows as a disabled OK. Moves and deletions
  // still work on the rows on screen.
  dialogo.m_bSoloLectura = conf->m_bSistema;
  Ejecutar(dialogo, [&](CDialog& d) {
    EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
    CListCtrl& lista = Lista(d);
    // Two fixed rows marked "F" come before five components, so component 0 stands in row 2 and
    // component 4 in row 6.
    ASSERT_EQ(lista.GetItemCount(), 7);
    EXPECT_EQ(Fila(lista, 0), (std::vector<CString>{"F", "Collarín/Bajante", "", ""}));
    EXPECT_EQ(Fila(lista, 1), (std::vector<CString>{"F", "Tramo de tubería", "", ""}));
    EXPECT_EQ(Fila(lista, 2), (std::vector<CString>{"A", "Codo a 90º", "25", "KA00123"}));
    // A width of 0 hides the size and the code from the user, but their text stays in the list and
    // can still be read and written.
    EXPECT_EQ(lista.GetColumnWidth(2), 0);
    EXPECT_EQ(lista.GetColumnWidth(3), 0);
    EXPECT_GT(ListaDe(d, IDC_LISTA2).GetItemCount(), 0);
    EXPECT_GT(ListaDe(d, IDC_LISTA3).GetItemCount(), 0);
    const auto valvula = Fila(lista, 5);
    EXPECT_EQ(valvula[0], "V");
    // Row 5 goes up to row 4 and the selection follows it, so the next press of IDC_BAJAR brings
    // the same row back without selecting it again.
    Elegir(d, 5);
    Pulsar(d, IDC_SUBIR);
    EXPECT_EQ(Fila(lista, 4), valvula);  // DIM and CP moved with it
    EXPECT_EQ(Elegida(d), 4);
    Pulsar(d, IDC_BAJAR);
    EXPECT_EQ(Fila(lista, 5), valvula);
    const auto primera = Fila(lista, 2);
    Elegir(d, 2);
    Pulsar(d, IDC_SUBIR);  // the first component stays below the fixed rows
    EXPECT_EQ(Fila(lista, 2), primera);
    // Row 6 is the last of the 7, so there is no row below to change places with.
    const auto ultima = Fila(lista, 6);
    Elegir(d, 6);
    Pulsar(d, IDC_BAJAR);
    EXPECT_EQ(Fila(lista, 6), ultima);
    // Moving row 1 down would put a component among the fixed rows, so both the move and the
    // deletion must leave it where it is.
    Elegir(d, 1);
    Pulsar(d, IDC_BAJAR);
    Pulsar(d, IDC_ELIMINAR);  // fixed rows neither move nor go
    EXPECT_EQ(lista.GetItemCount(), 7);
    EXPECT_EQ(lista.GetItemText(1, 1), "Tramo de tubería");
    // Row 3 is a component and can go: 7 rows become 6, on screen only.
    Elegir(d, 3);
    Pulsar(d, IDC_ELIMINAR);
    EXPECT_EQ(lista.GetItemCount(), 6);
    Pulsar(d, IDCANCEL);
  });
  // The list on screen had lost one component by then, so equal counts mean that the deletion
  // never reached conf.
  ASSERT_EQ(conf->m_arrComponentes.GetSize(), antes.GetSize());  // Cancel changes nothing
  // conf points into this list, so the list is cleared after the last use of conf.
  ucLimpiarBase(base);
}

TEST_F(DlgBajantes, OkRefusesAnEmptyOrTakenReferenceAndAFittingWithoutSize) {
  CObList base;
  ASSERT_TRUE(CargarBaseConfBajantes(base));
  CItemConfBajante nueva;
  // A stored component is a row of fields that each end in "~#~": here 1, the kind A, the model,
  // the size and the code. The unknown model is dropped on loading, which leaves the two fixed
  // rows.
  nueva.m_arrComponentes.Add("1~#~A~#~NO-EXISTE~#~1~#~X~#~");  // dropped: the catalogue lacks it
  kv::MessageBoxScript cajas;
  // Three refusals are expected, one answer for each.
  cajas.Answer(IDOK).Answer(IDOK).Answer(IDOK);
  CDlgConfiguraBajante dialogo;
  dialogo.m_pConfiguracion = &nueva;
  dialogo.m_pConfiguraciones = &base;
  const INT_PTR resultado = Ejecutar(dialogo, [&](CDialog& d) {
    CListCtrl& lista = Lista(d);
    EXPECT_EQ(lista.GetItemCount(), 2);
    EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
    Pulsar(d, IDOK);  // empty reference
    d.SetDlgItemText(IDC_REFERENCIA, "BAJ-01");
    Pulsar(d, IDOK);  // taken
    d.SetDlgItemText(IDC_REFERENCIA, "Mía");
    d.SetDlgItemText(IDC_DESCRIPCION, "Prueba");
    CListCtrl& accesorios = ListaDe(d, IDC_LISTA2);
    // The row is found by its text, so the test does not depend on the order in which the
    // catalogue lists the fittings.
    const int repartidor = FilaDe(accesorios, "Repartidor");
    ASSERT_GE(repartidor, 0);
    accesorios.SetItemState(repartidor, LVIS_SELECTED, LVIS_SELECTED);
    Pulsar(d, IDC_ANADIR);
    const int abrazadera = FilaDe(accesorios, "Abrazadera");
    ASSERT_GE(abrazadera, 0);
    accesorios.SetItemState(abrazadera, LVIS_SELECTED, LVIS_SELECTED);
    Pulsar(d, IDC_ANADIR);  // one size: needs none
    CListCtrl& valvulas = ListaDe(d, IDC_LISTA3);
    valvulas.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    Pulsar(d, IDC_ANADIR_VALVULA);  // valves need no size
    // Two fixed rows, the Repartidor, the clamp and one valve make 5, so each press added exactly
    // one row.
    ASSERT_EQ(lista.GetItemCount(), 5);
    Pulsar(d, IDOK);  // the fitting has no size
    EXPECT_TRUE(d.IsModal());
    // The reference and the description are already typed, but a refused OK must not write part of
    // them into the configuration.
    EXPECT_TRUE(nueva.m_strReferencia.IsEmpty());
    // Fills the two hidden columns directly, in place of a visit to the size query: column 2 takes
    // the size and column 3 the code.
    lista.SetItemText(2, 2, "1/2\"");
    lista.SetItemText(2, 3, "KA-X");
    Pulsar(d, IDOK);
  });
  EXPECT_EQ(resultado, IDOK);
  // The third text names the Repartidor alone. Neither the clamp nor the valve, both without a
  // size, is refused.
  EXPECT_EQ(cajas.Texts(),
            (std::vector<CString>{"La referencia dada a la configuración de bajante no puede estar vacía.",
                                  "La referencia dada a la configuración de bajante ya existe.",
                                  "Es necesario seleccionar un tamaño o dimensión para el componente: <Repartidor>."}));
  for (const auto& caja : cajas.Boxes()) EXPECT_TRUE(caja.type & MB_ICONERROR);
  EXPECT_EQ(nueva.m_strReferencia, "Mía");
  EXPECT_EQ(nueva.m_strDescripcion, "Prueba");
  // The list had 5 rows. The two fixed ones are not stored, since the dialog puts them back each
  // time it opens.
  ASSERT_EQ(nueva.m_arrComponentes.GetSize(), 3);
  // Row 2 was A, Repartidor, 1/2" and KA-X. The model is stored in place of the name shown,
  // followed by the size and the code.
  EXPECT_EQ(nueva.m_arrComponentes[0], "1~#~A~#~DRV-14~#~1/2\"~#~KA-X~#~");
  // An empty size and an empty code keep their separators, so the string has the same number of
  // fields as one with a size.
  EXPECT_EQ(nueva.m_arrComponentes[1], "1~#~A~#~DRV-30~#~~#~~#~");
  ucLimpiarBase(base);
}

TEST_F(DlgBajantes, ChoosingASizeFillsTheRow) {
  CItemConfBajante conf;
  conf.m_strReferencia = "X";
  conf.m_arrComponentes.Add("1~#~A~#~DRV-14~#~~#~~#~");
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  CDlgConfiguraBajante dialogo;
  dialogo.m_pConfiguracion = &conf;
  std::pair<CString, CString> elegido;
  // Runs when the size button opens the query, and picks its second row.
  otro = [&](CDialog& consulta) {
    CListCtrl& tamanos = Lista(consulta);
    Elegir(consulta, 1);
    EXPECT_TRUE(consulta.GetDlgItem(IDOK)->GetStyle() & WS_VISIBLE);  // pick mode
    // The query has the size in column 2 and the code in column 1, while the riser list has them
    // in columns 2 and 3. They are read before OK, while the query's list still exists.
    elegido = {tamanos.GetItemText(1, 2), tamanos.GetItemText(1, 1)};
    Pulsar(consulta, IDOK);
  };
  Ejecutar(dialogo, [&](CDialog& d) {
    // With no row selected the button must warn and open no query. The one image request checked
    // at the end belongs to the second press.
    Pulsar(d, IDC_EDITAR_TAMANO);  // nothing selected
    Elegir(d, 2);
    Pulsar(d, IDC_EDITAR_TAMANO);
    // Without this check, two empty texts would also compare as equal and the next lines would
    // prove nothing.
    EXPECT_FALSE(elegido.first.IsEmpty());
    EXPECT_EQ(Lista(d).GetItemText(2, 2), elegido.first);
    EXPECT_EQ(Lista(d).GetItemText(2, 3), elegido.second);
    Pulsar(d, IDOK);
  });
  EXPECT_EQ(cajas.Texts(), (std::vector<CString>{"Es necesario seleccionar un elemento de la lista."}));
  EXPECT_EQ(cajas.Boxes()[0].type & MB_ICONEXCLAMATION, UINT(MB_ICONEXCLAMATION));
  ASSERT_EQ(conf.m_arrComponentes.GetSize(), 1);
  EXPECT_EQ(conf.m_arrComponentes[0], "1~#~A~#~DRV-14~#~" + elegido.first + "~#~" + elegido.second + "~#~");
  EXPECT_EQ(imagenes.preguntados, (std::vector<int>{14}));
}

TEST_F(DlgBajantes, BaseEditorAddsDeletesAndWritesTheUsersCopy) {
  aplicacion.m_strConfBajanteProyecto = "BAJ-02";
  // The dialog shows the application's list, so the base is loaded first. BAJ-02 is its second
  // entry, which gives the selected row 1 below.
  ASSERT_TRUE(CargarBaseConfBajantes(aplicacion.m_lstConfBajantes));
  kv::MessageBoxScript cajas;
  // OK closes the refusal for the system configuration, and Yes confirms the later deletion of the
  // user's own one.
  cajas.Answer(IDOK).Answer(IDYES);
  CDlgBaseConfiguraBajante dialogo;
  // Runs at both presses of IDC_ANADIR. The second "Propia" is not refused as taken, because the
  // first has been deleted by then.
  otro = [&](CDialog& configuracion) {
    configuracion.SetDlgItemText(IDC_REFERENCIA, "Propia");
    Pulsar(configuracion, IDOK);
  };
  const INT_PTR resultado = Ejecutar(dialogo, [&](CDialog& d) {
    for (UINT boton : {IDC_ANADIR, IDC_EDITAR, IDC_ELIMINAR})
      EXPECT_NE(static_cast<CButton*>(d.GetDlgItem(boton))->GetIcon(), nullptr) << boton;
    CListCtrl& configuraciones = Lista(d);
    ASSERT_EQ(configuraciones.GetItemCount(), 6);
    EXPECT_EQ(Elegida(d), 1);
    CListCtrl& componentes = ListaDe(d, IDC_LISTA2);
    ASSERT_EQ(componentes.GetItemCount(), 5);
    EXPECT_EQ(componentes.GetItemText(0, 0), "Collarín/Bajante");
    EXPECT_EQ(componentes.GetItemText(1, 0), "Tramo de tubería");
    EXPECT_EQ(componentes.GetItemText(2, 0), "Repartidor");
    CString descripcion;
    // In this dialog the control with the reference id shows the description of the selected
    // configuration.
    d.GetDlgItemText(IDC_REFERENCIA, descripcion);
    EXPECT_EQ(descripcion, "Bajante con repartidor, válvula de bola y purga final");
    Pulsar(d, IDC_ELIMINAR);  // a system configuration
    EXPECT_EQ(configuraciones.GetItemCount(), 6);
    Pulsar(d, IDC_ANADIR);
    ASSERT_EQ(configuraciones.GetItemCount(), 7);
    EXPECT_EQ(Elegida(d), 6);
    EXPECT_EQ(dialogo.m_strSeleccion, "Propia");
    Pulsar(d, IDC_ELIMINAR);  // asked, then gone
    EXPECT_EQ(configuraciones.GetItemCount(), 6);
    // After the deletion the choice goes back to BAJ-02 and not to the row just above the deleted
    // one.
    EXPECT_EQ(dialogo.m_strSeleccion, "BAJ-02");
    // Added again so that OK has a change to save: 6 shipped configurations and "Propia" make the
    // 7 counted below.
    Pulsar(d, IDC_ANADIR);
    Pulsar(d, IDOK);
  });
  EXPECT_EQ(resultado, IDOK);
  ASSERT_EQ(cajas.Texts().size(), 2u);
  EXPECT_EQ(cajas.Texts()[0],
            "La configuración de bajante no puede ser eliminada. Es una configuración básica del sistema.");
  EXPECT_EQ(cajas.Boxes()[1].type & (MB_YESNO | MB_ICONEXCLAMATION), UINT(MB_YESNO | MB_ICONEXCLAMATION));
  EXPECT_TRUE(std::filesystem::exists(carpeta / "BDatos" / "BDConfBaj.srl"));
  ASSERT_EQ(aplicacion.m_lstConfBajantes.GetCount(), 7);  // read again from the written file
  EXPECT_EQ(static_cast<CItemConfBajante*>(aplicacion.m_lstConfBajantes.GetTail())->m_strReferencia, "Propia");
}

TEST_F(DlgBajantes, AFailedSaveIsReportedAndKeepsTheApplicationsList) {
  ASSERT_TRUE(CargarBaseConfBajantes(aplicacion.m_lstConfBajantes));
  // The address serves as identity. A list that was emptied and read again would hold new objects,
  // even with the same contents.
  const CObject* primera = aplicacion.m_lstConfBajantes.GetHead();
  // The data folder lies below a file: no copy can be written, whoever runs the test.
  std::filesystem::create_directories(carpeta);
  // The temporary stream closes at the end of the statement, so the file exists before the dialog
  // runs. No folder can be created below a regular file, whatever rights the user has.
  std::ofstream(carpeta / "archivo") << "x";
  ::setenv("OSTRELA_DATA_HOME", (carpeta / "archivo" / "datos").c_str(), 1);
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  CDlgBaseConfiguraBajante dialogo;
  otro = [&](CDialog& configuracion) {
    configuracion.SetDlgItemText(IDC_REFERENCIA, "Propia");
    Pulsar(configuracion, IDOK);
  };
  const INT_PTR resultado = Ejecutar(dialogo, [&](CDialog& d) {
    Pulsar(d, IDC_ANADIR);
    Pulsar(d, IDOK);
    EXPECT_TRUE(d.IsModal());
    // A failed save keeps the new row in the dialog, so the user's work is not lost and OK can be
    // tried again.
    EXPECT_EQ(Lista(d).GetItemCount(), 7);
    Pulsar(d, IDCANCEL);
  });
  EXPECT_EQ(resultado, IDCANCEL);
  ASSERT_EQ(cajas.Texts().size(), 1u);
  // Find gives 0 when the text begins with these words. The rest holds a path that changes with
  // the process id.
  EXPECT_EQ(cajas.Texts()[0].Find("Error: No se ha podido guardar el archivo <"), 0);
  EXPECT_EQ(aplicacion.m_lstConfBajantes.GetCount(), 6);
  EXPECT_EQ(aplicacion.m_lstConfBajantes.GetHead(), primera);
}


// The riser dialog: its own copy of the base, written only on an OK whose fixing checks pass.
class DlgDatosBajanteTest : public DlgBajantes {
 protected:
  void SetUp() override {
    // Must come before the base is loaded, because it redirects the data folder. Otherwise a copy
    // saved by the real user could be read.
    DlgBajantes::SetUp();
    proyecto.clase = kClaseBajante;
    proyecto.montante = &montante;
    ASSERT_TRUE(CargarBaseConfBajantes(aplicacion.m_lstConfBajantes));
  }
  static CComboBox& Configuraciones(CDialog& dialogo) { return Combo(dialogo, IDC_COMBO_1031); }
  CMontantePrueba montante;
};

TEST_F(DlgDatosBajanteTest, ANewConfigurationIsChosenAndOkWritesTheBaseReadAgainOnce) {
  CDlgDatosBajante bajante;
  bajante.m_strModeloAccesorio = "DRV-14";
  bajante.m_strConfiguracion = "BAJ-02";
  bajante.m_bUsarConfiguracion = 1;
  otro = [&](CDialog& configuracion) {
    configuracion.SetDlgItemText(IDC_REFERENCIA, "Propia");
    Pulsar(configuracion, IDOK);
  };
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  EXPECT_EQ(Ejecutar(bajante,
                     [&](CDialog& dialogo) {
                       EXPECT_EQ(Configuraciones(dialogo).GetCount(), 6);
                       // BAJ-02 is the second of the 6 configurations, hence index 1.
                       EXPECT_EQ(Configuraciones(dialogo).GetCurSel(), 1);
                       EXPECT_EQ(Texto(dialogo, IDC_EDIT_1109),
                                 "Bajante con repartidor, válvula de bola y purga final");
                       Pulsar(dialogo, IDC_BOTON_1402);  // a system configuration: refused
                       // Opens the configuration dialog, which the handler above names "Propia"
                       // and confirms. The new entry is added at the end and selected, at index 6.
                       Pulsar(dialogo, IDC_BOTON_1531);
                       EXPECT_EQ(Configuraciones(dialogo).GetCount(), 7);
                       EXPECT_EQ(Configuraciones(dialogo).GetCurSel(), 6);
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  EXPECT_EQ(cajas.Texts(), std::vector<CString>{
                               "La configuración de bajante no puede ser eliminada. Es una configuración básica del "
                               "sistema."});
  EXPECT_EQ(bajante.m_strConfiguracion, "Propia");
  EXPECT_TRUE(std::filesystem::exists(carpeta / "BDatos" / "BDConfBaj.srl"));
  // The file holds 7 configurations. Reading it into a list that still had its 6 would give 13.
  EXPECT_EQ(aplicacion.m_lstConfBajantes.GetCount(), 7) << "emptied before it is read again";
}

TEST_F(DlgDatosBajanteTest, ARefusedFixingOrACancelLeavesTheBaseUnwritten) {
  // The first pass presses OK and has the fixing check refuse it; the second goes straight to
  // Cancel. The folder is not cleared in between, so a file written by the first pass would fail
  // both.
  for (const bool cancelar : {false, true}) {
    CDlgDatosBajante bajante;
    bajante.m_strModeloAccesorio = "DRV-14";
    bajante.m_bUsarConfiguracion = 1;
    bajante.m_bFijacion = 1;
    otro = [&](CDialog& configuracion) {
      configuracion.SetDlgItemText(IDC_REFERENCIA, "Propia");
      Pulsar(configuracion, IDOK);
    };
    kv::MessageBoxScript cajas;
    cajas.Answer(IDCANCEL);
    Ejecutar(bajante, [&](CDialog& dialogo) {
      Pulsar(dialogo, IDC_BOTON_1531);
      Lista(dialogo).SetCheck(0, TRUE);  // no metres: 4205, cancelled
      if (!cancelar) Pulsar(dialogo, IDOK);
      EXPECT_TRUE(dialogo.IsModal());
      Pulsar(dialogo, IDCANCEL);
    });
    EXPECT_FALSE(std::filesystem::exists(carpeta / "BDatos" / "BDConfBaj.srl")) << cancelar;
    // "Propia" was added to the dialog's own copy, so the application still has the 6 it loaded in
    // SetUp.
    EXPECT_EQ(aplicacion.m_lstConfBajantes.GetCount(), 6);
  }
}

TEST_F(DlgDatosBajanteTest, DeletingAUserConfigurationEmptiesTheChoiceAndOkTakesTheFirst) {
  CObList base;
  ASSERT_TRUE(CargarBaseConfBajantes(base));
  // The list stores just the pointer, so the item has to be on the heap to outlive this statement.
  auto* propia = new CItemConfBajante;
  propia->m_strReferencia = "Propia";
  base.AddTail(propia);
  // SetUp loaded the application's list before this save, so that list has 6 entries. Finding
  // "Propia" at index 6 below shows that the dialog reads the base from the file again.
  ASSERT_TRUE(SalvarBaseConfBajantes(base));
  ucLimpiarBase(base);

  CDlgDatosBajante bajante;
  bajante.m_strModeloAccesorio = "DRV-14";
  bajante.m_strConfiguracion = "Propia";
  bajante.m_bUsarConfiguracion = 1;
  kv::MessageBoxScript cajas;
  cajas.Answer(IDYES);
  EXPECT_EQ(Ejecutar(bajante,
                     [&](CDialog& dialogo) {
                       EXPECT_EQ(Configuraciones(dialogo).GetCurSel(), 6);
                       Pulsar(dialogo, IDC_BOTON_1402);
                       EXPECT_EQ(Configuraciones(dialogo).GetCount(), 6);
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  // Deleting the selected entry leaves the combo without a selection, and OK then falls back to
  // the first configuration.
  EXPECT_EQ(bajante.m_strConfiguracion, "BAJ-01");
  EXPECT_EQ(aplicacion.m_lstConfBajantes.GetCount(), 6);
}

TEST_F(DlgDatosBajanteTest, AnUnknownFittingSkipsOnlyTheConfigurations) {
  CDlgDatosBajante bajante;
  bajante.m_strModeloAccesorio = "NO-EXISTE";
  bajante.m_strConfiguracion = "BAJ-02";
  bajante.m_bUsarConfiguracion = 0;
  EXPECT_EQ(Ejecutar(bajante,
                     [&](CDialog& dialogo) {
                       // The unknown model stops the combo from being filled, but the checks below
                       // show that the later steps of the start-up still run.
                       EXPECT_EQ(Configuraciones(dialogo).GetCount(), 0);
                       EXPECT_FALSE(Activo(dialogo, IDC_COMBO_1031)) << "the configuration rule still runs";
                       EXPECT_TRUE(dialogo.GetDlgItem(IDC_NOMBRE)->GetStyle() & ES_READONLY)
                           << "the name rule still runs";
                       EXPECT_FALSE(Activo(dialogo, IDC_CHECK_1366)) << "no horizontal section";
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  // With an empty combo OK must leave the stored reference alone and not blank it.
  EXPECT_EQ(bajante.m_strConfiguracion, "BAJ-02");
}

TEST_F(DlgDatosBajanteTest, ALevelChangeDimensionedByHandNeedsItsSizeForced) {
  CDlgDatosCambioNivel cambio;
  cambio.m_strNombre = "CN-1";
  cambio.m_bNoComprobar = 1;
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  Ejecutar(cambio, [&](CDialog& dialogo) {
    Pulsar(dialogo, IDOK);
    EXPECT_TRUE(dialogo.IsModal());
    // The first OK was refused because the size was not forced. With the box marked the second
    // passes without a further message, and the mark arrives in the member as 1.
    Marcar(dialogo, IDC_CHECK_1361, true);
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(cajas.Texts(),
            std::vector<CString>{"El tramo CN-1 con dimensionado manual, tiene que tener forzado su tamaño."});
  EXPECT_EQ(cambio.m_bTamanoForzado, 1);
}

}  // namespace
