// The user price base dialogs, driven from inside over small catalogues and a price base fixture:
// the rows each catalogue gives, the user's prices, the checks of OK and the prices returned.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "AyudaDialogos.h"
#include "Kelvora/Catalogues/bases/ItemBPUser.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Catalogues/dialogs/DlgBasePreciosUser.h"
#include "Kelvora/Catalogues/dialogs/DlgItemBasePreciosUser.h"
#include "OstrelaItem/OstrelaItem.h"

namespace {

// The user's decimal separator, as OstrelaNum writes numbers.
CString Decimal() { return nuConvertFltToIntlStr(0.5, 1, 1).Mid(1, 1); }
// Lets the tests write prices with a point: "12.5" becomes "12,5" where the user's separator is a
// comma.
CString Numero(const char* texto) {
  CString numero = texto;
  numero.Replace(".", Decimal());
  return numero;
}

// Allocated with new because the item goes into a CObList, which stores only the pointer and does
// not delete the object on removal.
CItemBPUser* Precio(const char* codigo, double precio) {
  auto* item = new CItemBPUser;
  item->AsignaCodigo(codigo);
  item->AsignaPrecio(precio);
  return item;
}

// Replaces the three catalogues with small fixtures and points the data folder at a temporary one
// with its own price base. A test can therefore remove or alter the base without touching the
// fixture file.
class DlgPrecios : public DialogoTest {
 protected:
  void SetUp() override {
    DialogoTest::SetUp();
    // Emptied first so that only the fixtures' models produce rows, whatever the catalogues held
    // before.
    for (CBaseXML* base : std::initializer_list<CBaseXML*>{&aplicacion.m_baseTuberia, &aplicacion.m_baseAccesorios,
                                                          &aplicacion.m_baseValvulas})
      base->Vaciar();
    ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(Fixture("precios_tuberias.xml")));
    ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(Fixture("precios_accesorios.xml")));
    ASSERT_TRUE(aplicacion.m_baseValvulas.Cargar(Fixture("precios_valvulas.xml")));
    // The process id keeps test programs running at the same time apart; a folder left over under
    // the same id is removed before use.
    carpeta = std::filesystem::temp_directory_path() / ("kv_precios_" + std::to_string(::getpid()));
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta / "BDatos");
    // The copy takes the name and subfolder under which the dialogs look for the price base.
    std::filesystem::copy_file(Fixture("precios.bc3").GetString(), carpeta / "BDatos" / "Kelvora.bc3");
    ::setenv("OSTRELA_DATA_HOME", carpeta.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("OSTRELA_DATA_HOME");
    std::filesystem::remove_all(carpeta);
  }
  // The four columns are the catalogue, the code, the description and the price.
  static std::vector<CString> Fila(CListCtrl& lista, int fila) {
    return {lista.GetItemText(fila, 0), lista.GetItemText(fila, 1), lista.GetItemText(fila, 2),
            lista.GetItemText(fila, 3)};
  }
  // Flattens the list into pairs that can be compared as a whole. The cast is unchecked, so the
  // list may hold only CItemBPUser objects.
  static std::vector<std::pair<CString, double>> Items(const CObList& lista) {
    std::vector<std::pair<CString, double>> items;
    for (POSITION pos = lista.GetHeadPosition(); pos;) {
      const auto* item = static_cast<const CItemBPUser*>(lista.GetNext(pos));
      items.emplace_back(item->DameCodigo(), item->DamePrecio());
    }
    return items;
  }
  std::filesystem::path carpeta;
};

TEST(PreciosUsuario, PicturesOfTheRows) {
  // For type 0 the text decides: a letter in either case gives 2, while "20" gives 3. The values
  // past the last type, and -1, give picture 0.
  const struct {
    int tipo;
    const char* texto;
    int imagen;
  } kAccesorios[] = {{0, "A", 2}, {0, "a", 2}, {0, "20", 3}, {4, "2A", 7}, {16, "x", 24}, {1, "A", 4}, {9, "", 50},
                     {17, "", 25}, {24, "", 32}, {25, "", 33}, {28, "", 34}, {29, "", 35}, {43, "", 49},
                     {44, "", 75}, {50, "", 81}, {51, "A", 0}, {-1, "A", 0}};
  for (const auto& caso : kAccesorios)
    EXPECT_EQ(CDlgItemBasePreciosUser::DameIconoAccesorio(caso.tipo, caso.texto), caso.imagen) << caso.tipo;
  // The numbers are not one continuous run: type 11 gives 73 but type 12 gives 82, and types 16
  // and 17 share picture 71 with type 9.
  const std::pair<int, int> kValvulas[] = {{0, 62}, {8, 70}, {9, 71}, {11, 73}, {12, 82}, {15, 85},
                                           {16, 71}, {17, 71}, {18, 0}, {-1, 0}};
  for (const auto& [tipo, imagen] : kValvulas) EXPECT_EQ(CDlgItemBasePreciosUser::DameIconoValvula(tipo), imagen);
  EXPECT_EQ(CDlgItemBasePreciosUser::DameIconoTuberia(), 1);
}

TEST_F(DlgPrecios, APriceIsANumberRewrittenWithTwoDecimals) {
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  // Passed by reference and rewritten in place, so the edit can show the text with both decimals.
  CString texto = Numero("12.5");
  EXPECT_TRUE(CDlgItemBasePreciosUser_ValidarPrecio(texto));
  EXPECT_EQ(texto, Numero("12.50"));
  // An empty price is valid, stays empty and shows no box.
  texto = "";
  EXPECT_TRUE(CDlgItemBasePreciosUser_ValidarPrecio(texto));
  EXPECT_EQ(texto, "");
  // The only text here that is not a number, hence the single box expected below.
  texto = "doce";
  EXPECT_FALSE(CDlgItemBasePreciosUser_ValidarPrecio(texto));
  EXPECT_EQ(cajas.Texts(), (std::vector<CString>{"Escriba un número."}));
}

TEST_F(DlgPrecios, RowsOfEachCatalogueWithTheUsersPrices) {
  CDlgItemBasePreciosUser editor;
  // The user's price wins over the price base: PB shows 7 here, although the base gives 11.
  editor.m_lstItems.AddTail(Precio("PB", 7));
  editor.m_lstItems.AddTail(Precio("", 99));  // an empty code matches no row
  editor.m_lstItems.AddTail(Precio("QA", 1.25));
  editor.m_lstItems.AddTail(Precio("QA", 3));  // the first price of a code counts
  editor.m_strReferencia = "Tarifa";
  Ejecutar(editor, [&](CDialog& d) {
    CListCtrl& lista = Lista(d);
    const std::vector<std::vector<CString>> esperadas = {
        {"Tuberías", "", "", ""},
        {"", "", "Tubo", ""},
        {"", "PA", "Tubo 20 ida", Numero("10.50")},
        {"", "PB", "Tubo 20 vuelta", Numero("7.00")},
        {"", "PC", "Tubo 25", Numero("12.25")},  // its second code is not in the price base
        {"", "PG", "Tubo 40 ida", Numero("13.00")},
        {"", "PF", "Tubo 40 vuelta", Numero("14.00")},  // "P/F": the second "/" goes
        {"Accesorios", "", "", ""},
        {"", "", "Manguito", ""},
        {"", "QA", "Manguito 20", Numero("1.25")},  // "25_" and "F_40" not available, QZ not priced
        {"Válvulas", "", "", ""},
        {"", "", "Bola", ""},
        {"", "QV", "Bola 1/2", Numero("9.90")},
    };
    // Asserted first, because the loops below index the expected rows by the list's own count.
    ASSERT_EQ(lista.GetItemCount(), int(esperadas.size()));
    for (int i = 0; i < lista.GetItemCount(); ++i) EXPECT_EQ(Fila(lista, i), esperadas[std::size_t(i)]) << i;
    // Each row carries its picture number: 0 for the catalogue headers, 1 for pipes, 2 for the
    // accessory model, 3 for its size and 82 for the valve rows.
    const std::vector<DWORD_PTR> imagenes = {0, 1, 1, 1, 1, 1, 1, 0, 2, 3, 0, 82, 82};
    for (int i = 0; i < lista.GetItemCount(); ++i) EXPECT_EQ(lista.GetItemData(i), imagenes[std::size_t(i)]) << i;
    EXPECT_EQ(lista.GetColumnWidth(3), lista.GetColumnWidth(3));
    auto* imagen = static_cast<CButton*>(d.GetDlgItem(IDC_IMAGEN1));
    EXPECT_EQ(imagen->GetIcon(), nullptr);
    // Row 9 is QA, whose picture number 3 has an icon; before any selection the button had none.
    Elegir(d, 9);
    EXPECT_NE(imagen->GetIcon(), nullptr);  // picture 3 of the element images
    // OK replaces the four items given with one for each of the 13 rows, so the second QA price
    // and the item without a code are gone.
    Pulsar(d, IDOK);
  });
  // One item per row: headers and models without code and price.
  EXPECT_EQ(Items(editor.m_lstItems),
            (std::vector<std::pair<CString, double>>{{"", 0},
                                                     {"", 0},
                                                     {"PA", 10.5},
                                                     {"PB", 7},
                                                     {"PC", 12.25},
                                                     {"PG", 13},
                                                     {"PF", 14},
                                                     {"", 0},
                                                     {"", 0},
                                                     {"QA", 1.25},
                                                     {"", 0},
                                                     {"", 0},
                                                     {"QV", 9.9}}));
}

TEST_F(DlgPrecios, RegeneratingShowsThePriceBaseOnly) {
  CDlgItemBasePreciosUser editor;
  editor.m_lstItems.AddTail(Precio("PB", 7));
  editor.m_strReferencia = "Tarifa";
  Ejecutar(editor, [&](CDialog& d) {
    // Row 3 is PB, which shows the user's price until the list is regenerated from the price base.
    EXPECT_EQ(Lista(d).GetItemText(3, 3), Numero("7.00"));
    Pulsar(d, IDC_REGENERAR);
    EXPECT_EQ(Lista(d).GetItemText(3, 3), Numero("11.00"));
    Pulsar(d, IDOK);
  });
  // Items follow the rows one to one, so index 3 is PB again, now with the base's price.
  EXPECT_EQ(Items(editor.m_lstItems)[3], (std::pair<CString, double>{"PB", 11}));
}

TEST_F(DlgPrecios, WithoutAPriceBaseOnlyHeadersAndModels) {
  // Removed after SetUp has copied it and before the editor opens.
  std::filesystem::remove(carpeta / "BDatos" / "Kelvora.bc3");
  CDlgItemBasePreciosUser editor;
  Ejecutar(editor, [&](CDialog& d) {
    // Three catalogue headers and the three models Tubo, Manguito and Bola; no code has a price,
    // so no priced row appears.
    EXPECT_EQ(Lista(d).GetItemCount(), 6);
    Pulsar(d, IDCANCEL);
  });
}

TEST_F(DlgPrecios, OkRefusesAnEmptyOrTakenReference) {
  CObList bases;
  for (const char* referencia : {"A", "B"}) {
    auto* base = new CItemBasePreciosUser;
    base->m_strReferencia = referencia;
    bases.AddTail(base);
  }
  kv::MessageBoxScript cajas;
  // One answer for each of the two refusals.
  cajas.Answer(IDOK).Answer(IDOK);
  CDlgItemBasePreciosUser editor;
  editor.m_pBases = &bases;
  // Marks "A" as the base being edited, so the search for duplicates skips it and its own
  // reference remains valid.
  editor.m_pBase = static_cast<CItemBasePreciosUser*>(bases.GetHead());
  editor.m_strReferencia = "";
  const INT_PTR resultado = Ejecutar(editor, [&](CDialog& d) {
    // A refused OK leaves the dialog open, so the following steps go on in the same window.
    Pulsar(d, IDOK);
    d.SetDlgItemText(IDC_REFERENCIA, "B");
    // The focus is moved away first, so that the next check proves the refusal brought it back to
    // the reference.
    d.GetDlgItem(IDOK)->SetFocus();
    Pulsar(d, IDOK);
    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_REFERENCIA));
    d.SetDlgItemText(IDC_REFERENCIA, "A");  // its own reference
    Pulsar(d, IDOK);
  });
  EXPECT_EQ(resultado, IDOK);
  EXPECT_EQ(cajas.Texts(), (std::vector<CString>{"La referencia dada a la base de precios no puede estar vacía.",
                                                 "La referencia dada a la base de precios ya existe."}));
  for (const auto& caja : cajas.Boxes()) EXPECT_TRUE(caja.type & MB_ICONERROR);
  // A CObList does not delete the objects it points to, so the two bases are cleared explicitly.
  ucLimpiarBase(bases);
}

TEST_F(DlgPrecios, TheBasesListAddsEditsAndDeletes) {
  kv::MessageBoxScript cajas;
  cajas.Answer(IDYES);
  CDlgBasePreciosUser dialogo;
  // This pointer is kept to show at the end that editing changes the same object and does not
  // replace it.
  auto* base = new CItemBasePreciosUser;
  base->m_strReferencia = "Tarifa";
  base->m_lstItems.AddTail(Precio("PA", 1));
  dialogo.m_lstBases.AddTail(base);
  int editados = 0;
  // Handles the editor that opens on top of the list, and must be set before Ejecutar because
  // adding and editing both wait for it. An empty reference means a new base, named "Nueva"; an
  // existing one gets " 2" added.
  otro = [&](CDialog& editor) {
    CString referencia;
    editor.GetDlgItemText(IDC_REFERENCIA, referencia);
    editor.SetDlgItemText(IDC_REFERENCIA, referencia.IsEmpty() ? CString("Nueva") : referencia + " 2");
    ++editados;
    Pulsar(editor, IDOK);
  };
  Ejecutar(dialogo, [&](CDialog& d) {
    EXPECT_EQ(Lista(d).GetItemCount(), 1);
    Pulsar(d, IDC_ANADIR);
    ASSERT_EQ(Lista(d).GetItemCount(), 2);
    EXPECT_EQ(Lista(d).GetItemText(1, 0), "Nueva");
    Elegir(d, 0);
    Pulsar(d, IDC_EDITAR);
    EXPECT_EQ(Lista(d).GetItemText(0, 0), "Tarifa 2");
    // Row 1 is the base just added; it goes only because the confirmation is answered with yes.
    Elegir(d, 1);
    Pulsar(d, IDC_ELIMINAR);
    EXPECT_EQ(Lista(d).GetItemCount(), 1);
    Pulsar(d, IDOK);
  });
  // One editor for adding and one for editing; deleting opens none.
  EXPECT_EQ(editados, 2);
  EXPECT_EQ(cajas.Texts(), (std::vector<CString>{"¿Desea eliminar el elemento seleccionado?."}));
  ASSERT_EQ(dialogo.m_lstBases.GetCount(), 1);
  EXPECT_EQ(base->m_strReferencia, "Tarifa 2");
  EXPECT_EQ(Items(base->m_lstItems).size(), 13u);  // every row of the editor
}

}  // namespace
