// The text format, select-by-filter and clean-up dialogs with real widgets: values typed and
// picked in the controls and read back, clicks on boxes and buttons, screenshots to look at.
#include <gtest/gtest.h>
#include <wx/odcombo.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstring>

#include "OstrelaCAD/Engine/DialogoFormato.h"
#include "OstrelaCAD/Engine/FiltroSeleccion.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/CleanDrawingDlg.h"
#include "OstrelaCAD/Tools/DlgSeleccionarFormato.h"
#include "OstrelaCAD/Tools/DlgSeleccionarTodo.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/ClickApart.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// The lines and blocks the tests build take this by address.
constexpr tagLOGDRAWPROP kProps{7, 0, 7, 0};

CString Texto(const CWnd& dialogo, int id) {
  CString texto;
  dialogo.GetDlgItemText(id, texto);
  return texto;
}

// Formats an expected value as the dialog does, so the texts can be compared directly.
CString Numero(double valor, int decimales) { return nuConvertFltToIntlStr(valor, decimales, 2); }

// A person types into an edit or an editable combo.
void Teclea(CWnd& dialogo, int id, const CString& texto) {
  // wxTextEntry is the base that plain edits and editable combos share, so one cast serves both.
  // SetValue sends a text event, unlike ChangeValue, and that event is what makes the dialog
  // recompute the linked field.
  auto* entrada = dynamic_cast<wxTextEntry*>(dialogo.GetDlgItem(id)->GetWidget());
  ASSERT_NE(entrada, nullptr);
  entrada->SetValue(kv::ToWx(texto));
  kv::WaitForIdle();
}

// A person picks an entry of a combo's list.
void Elige(CWnd& dialogo, int id, const CString& texto) {
  // The owner-drawn face lists aren't wxComboBox objects, so this helper would stop at the
  // assertion for them.
  auto* combo = dynamic_cast<wxComboBox*>(dialogo.GetDlgItem(id)->GetWidget());
  ASSERT_NE(combo, nullptr);
  const int indice = combo->FindString(kv::ToWx(texto));
  ASSERT_NE(indice, wxNOT_FOUND) << texto;
  // SetSelection changes the entry without sending an event, so the one a real pick would cause is
  // built and delivered by hand. Without it the dialog would not learn of the choice.
  combo->SetSelection(indice);
  wxCommandEvent elegido(wxEVT_COMBOBOX, combo->GetId());
  elegido.SetInt(indice);
  elegido.SetEventObject(combo);
  combo->ProcessWindowEvent(elegido);
  kv::WaitForIdle();
}

// A click with the mouse in the middle of a point of a window.
void Clic(CWnd& ventana, CPoint punto) {
  // The point comes in client coordinates and is turned into screen ones in the local copy.
  // Waiting for idle lets the move be handled before the button goes down.
  ventana.ClientToScreen(&punto);
  wxUIActionSimulator persona;
  persona.MouseMove(punto.x, punto.y);
  kv::WaitForIdle();
  kv::test::ClickApart(persona);
}

// ---- text format ------------------------------------------------------------------------------

class GuiFormato : public cadtest::MarcoMotorTest {
 protected:
  // Sample record whose numbers are easy to follow: millimetres are units * 1000 / scale, so at
  // 1:100 the heights 0.25, 0.5 and 1 are 2.5, 5 and 10 mm. The medium face is one that isn't
  // installed, to see that its name survives the dialog.
  static tagLOGFORMDIBU Formato() {
    tagLOGFORMDIBU f{};
    std::strcpy(f.fuentePequena, "DejaVu Sans");
    std::strcpy(f.fuenteMediana, "Fuente Que No Existe");
    std::strcpy(f.fuenteGrande, "DejaVu Serif");
    f.alturaPequena = 0.25;
    f.alturaMediana = 0.5;
    f.alturaGrande = 1;
    f.colorPequeno = 1;
    f.colorMediano = 5;
    f.colorGrande = 256;
    f.escala = 100;
    return f;
  }
};

TEST_F(GuiFormato, HeightsAndMillimetresFollowEachOtherAtTheScale) {
  std::vector<CString> avisos;
  // Answers the dialog's warnings in place of a person and keeps their texts. It refers to a local
  // vector, so the previous hook has to be back before the test ends.
  const auto anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& r) {
    avisos.push_back(r.text);
    return IDOK;
  });
  ModalHookScope hook([&](CWnd& ventana) {
    auto& d = static_cast<CDlgSeleccionarFormato&>(ventana);
    kv::WaitForIdle();
    EXPECT_EQ(Texto(d, cad::IDC_ESCALA_FORMATO), "100");
    EXPECT_EQ(Texto(d, cad::IDC_ALTURA_PEQUENOS), Numero(0.25, 5));
    EXPECT_EQ(Texto(d, cad::IDC_MM_PEQUENOS), Numero(2.5, 1));
    EXPECT_EQ(Texto(d, cad::IDC_MM_MEDIANOS), Numero(5, 1));
    // The face lists draw their entries; a face not installed is offered as it is.
    auto* caras = dynamic_cast<wxOwnerDrawnComboBox*>(d.GetDlgItem(cad::IDC_FUENTE_MEDIANOS)->GetWidget());
    ASSERT_NE(caras, nullptr);
    EXPECT_EQ(caras->GetString(caras->GetSelection()), "Fuente Que No Existe");
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-formato.png")));

    Teclea(d, cad::IDC_MM_MEDIANOS, "7");  // 7 mm at 1:100
    EXPECT_EQ(Texto(d, cad::IDC_ALTURA_MEDIANOS), Numero(0.7, 5));
    // 2.5 mm at 1:200 is 2.5 * 200 / 1000 = 0.5 units. The medium height, typed as 7 mm, goes from
    // 0.7 to 1.4 in the same way, which is the value checked after the dialog closes.
    Elige(d, cad::IDC_ESCALA_FORMATO, "200");  // the millimetres stay, the units double
    EXPECT_EQ(Texto(d, cad::IDC_ALTURA_PEQUENOS), Numero(0.5, 5));
    EXPECT_EQ(Texto(d, cad::IDC_MM_PEQUENOS), Numero(2.5, 1));
    Teclea(d, cad::IDC_ALTURA_GRANDES, Numero(3, 5));  // units to millimetres: 3 units at 1:200
    EXPECT_EQ(Texto(d, cad::IDC_MM_GRANDES), Numero(15, 1));

    // Both an empty scale and a zero one leave the height at 0.5 although 10 mm is typed, so there
    // is no division by or multiplication with a missing scale.
    for (const char* escala : {"", "0"}) {  // no scale: nothing is recomputed
      Teclea(d, cad::IDC_ESCALA_FORMATO, escala);
      Teclea(d, cad::IDC_MM_PEQUENOS, "10");
      EXPECT_EQ(Texto(d, cad::IDC_ALTURA_PEQUENOS), Numero(0.5, 5)) << escala;
    }
    // The scale field still holds "0" from the loop's last turn. The refusal gives the single
    // warning counted at the end.
    d.OnOK();
    EXPECT_TRUE(IsWindow(d.m_hWnd)) << "a scale of 0 is refused";
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-formato-editado.png")));
    // With a valid scale again the pending 10 mm is applied: 10 * 200 / 1000 = 2 units.
    Teclea(d, cad::IDC_ESCALA_FORMATO, "200");
    d.OnOK();
  });
  tagLOGFORMDIBU f = Formato();
  EXPECT_EQ(sgDialogoSeleccionarFormato(&f), 1);
  kv::SetMessageBoxHook(anterior);
  EXPECT_EQ(avisos.size(), 1u);
  EXPECT_EQ(f.escala, 200);
  EXPECT_DOUBLE_EQ(f.alturaPequena, 2);  // 10 mm at 1:200
  EXPECT_DOUBLE_EQ(f.alturaMediana, 1.4);
  EXPECT_DOUBLE_EQ(f.alturaGrande, 3);
  EXPECT_STREQ(f.fuenteMediana, "Fuente Que No Existe");
  EXPECT_EQ(f.colorPequeno, 1);
  EXPECT_EQ(f.colorGrande, 256);
}

TEST_F(GuiFormato, CancelLeavesTheRecordAsItWas) {
  ModalHookScope hook([&](CWnd& ventana) {
    auto& d = static_cast<CDlgSeleccionarFormato&>(ventana);
    // A real change is typed first, so an unchanged record afterwards shows that cancelling
    // discarded it.
    Teclea(d, cad::IDC_MM_PEQUENOS, "20");
    d.OnCancel();
  });
  tagLOGFORMDIBU f = Formato();
  const tagLOGFORMDIBU antes = f;
  EXPECT_EQ(sgDialogoSeleccionarFormato(&f), 0);
  // Compares the whole record at once, so a change to a field not named here would show as well.
  EXPECT_EQ(std::memcmp(&f, &antes, sizeof f), 0);
}

// ---- select by filter -------------------------------------------------------------------------

class GuiFiltro : public cadtest::MarcoMotorTest {
 protected:
  void SetUp() override {
    MarcoMotorTest::SetUp();
    // The current filter is shared by the whole process, so choices made by an earlier test have
    // to be cleared before this one opens a dialog.
    cad::FiltroSeleccionActual() = cad::FiltroSeleccion{};
    // The profile outlives the run: an earlier run's OK stored its masks there.
    cad::GuardaFiltroSeleccion(cad::FiltroSeleccion{});
    // A category's position in this list is its bit in the category mask: "Válvulas" is at 1, so
    // it is bit 0x2.
    motor->m_categorias = {"General", "Válvulas", "Compresores"};
    CSimbolo* valvula = cadtest::AnadeRectangulo(*motor, "Válvula de bola", 1);
    CSimbolo* compresor = cadtest::AnadeRectangulo(*motor, "Compresor", 2);
    tuberias = motor->NuevaCapa("Tuberías", kCFlagCalculo);
    // The dialog's counts come from here: these three lines and the one on the current layer make
    // "Línea (4)", and the two blocks make "Símbolo (2)". The lines on the hidden and locked
    // layers stay out of the count.
    for (int i = 0; i < 3; ++i) motor->AnadeEntidad(new CLinea(i, 0, i, 5, &kProps), tuberias);
    const double escala[2] = {1, 1};
    motor->AnadeEntidad(new CBloque(valvula, &kProps, {0, 0, 0, 1}, 0, escala), tuberias);
    motor->AnadeEntidad(new CBloque(compresor, &kProps, {5, 0, 0, 1}, 0, escala), motor->m_capaActual);
    motor->AnadeEntidad(new CLinea(0, 0, 9, 9, &kProps), motor->m_capaActual);
    CCapa* oculta = motor->NuevaCapa("Oculta", kCFlagOculta);
    motor->AnadeEntidad(new CLinea(0, 0, 1, 1, &kProps), oculta);
    CCapa* bloqueada = motor->NuevaCapa("Bloqueada", kCFlagBloqueada);
    motor->AnadeEntidad(new CLinea(0, 0, 1, 1, &kProps), bloqueada);
    motor->NuevaCapa("Vacía", 0);
    // Comes last so that the test starts from the values just stored in the profile and not from
    // the blank filter set above.
    LeeFiltro();
  }
  static void LeeFiltro() {
    // The profile's values: every type and category.
    cad::LeeFiltroSeleccion(cad::FiltroSeleccionActual());
  }
  // Gives each listed layer as its name followed by + when checked or - when not, so that a single
  // comparison covers the names, their order and their marks.
  static std::vector<CString> Capas(const CDlgSeleccionarTodo& d) {
    std::vector<CString> capas;
    for (int i = 0; i < d.m_capas.GetItemCount(); ++i) capas.push_back(d.m_capas.GetItemText(i, 0) + (d.m_capas.GetCheck(i) ? "+" : "-"));
    return capas;
  }
  // Looks depth first: an item, then everything below it, then its next sibling. A null start
  // skips the loop and gives null, which is how the search ends at a leaf and in an empty tree.
  // Texts must match whole, count included, as in "Línea (2)".
  static HTREEITEM Busca(const CTreeCtrl& arbol, HTREEITEM desde, const CString& texto) {
    for (HTREEITEM item = desde; item; item = arbol.GetNextSiblingItem(item)) {
      if (arbol.GetItemText(item) == texto) return item;
      if (HTREEITEM hallado = Busca(arbol, arbol.GetChildItem(item), texto)) return hallado;
    }
    return nullptr;
  }
  CCapa* tuberias = nullptr;
};

TEST_F(GuiFiltro, LayersTypesAndSymbolsAreCheckedAsTheUserClicks) {
  ModalHookScope hook([&](CWnd& ventana) {
    auto& d = static_cast<CDlgSeleccionarTodo&>(ventana);
    kv::WaitForIdle();
    // First use: the listed layers all checked; hidden, locked and empty ones absent.
    EXPECT_EQ(Capas(d), (std::vector<CString>{"0+", "Tuberías+"}));
    EXPECT_FALSE(d.GetDlgItem(cad::IDC_FILTRAR_SELECCION)->IsWindowEnabled()) << "nothing selected";
    EXPECT_EQ(d.m_barraTipos.GetButtonTip(0), "Seleccionar todo");
    EXPECT_NE(Busca(d.m_arbol, d.m_arbol.GetRootItem(), "Línea (4)"), nullptr);
    const HTREEITEM tipoSimbolo = Busca(d.m_arbol, d.m_arbol.GetRootItem(), "Símbolo (2)");
    ASSERT_NE(tipoSimbolo, nullptr);
    EXPECT_TRUE(d.m_arbol.GetCheck(tipoSimbolo)) << "every type is in the stored mask";

    // Unchecking every layer empties the tree; checking them again fills it.
    kv::PressToolButton(d.m_barraCapas.m_hWnd, 1);
    EXPECT_EQ(d.m_arbol.GetRootItem(), nullptr);
    kv::PressToolButton(d.m_barraCapas.m_hWnd, 0);
    ASSERT_NE(d.m_arbol.GetRootItem(), nullptr);

    // Nothing checked; then a click on a symbol's box checks its category and its type.
    kv::PressToolButton(d.m_barraTipos.m_hWnd, 1);
    // Looked up again because the tree was emptied and refilled since tipoSimbolo was found, so
    // that handle no longer belongs to an item.
    const HTREEITEM simbolos = Busca(d.m_arbol, d.m_arbol.GetRootItem(), "Símbolo (2)");
    d.m_arbol.Expand(simbolos, TVE_EXPAND);
    const HTREEITEM categoria = Busca(d.m_arbol, d.m_arbol.GetRootItem(), "Válvulas");
    ASSERT_NE(categoria, nullptr);
    // A symbol's rectangle can be asked for and clicked only while its ancestors are expanded, so
    // both levels are opened first.
    d.m_arbol.Expand(categoria, TVE_EXPAND);
    kv::WaitForIdle();
    const HTREEITEM valvula = Busca(d.m_arbol, d.m_arbol.GetRootItem(), "Válvula de bola");
    ASSERT_NE(valvula, nullptr);
    CRect etiqueta;
    // TRUE asks for the rectangle of the text alone, which leaves the check box to the left of it.
    ASSERT_TRUE(d.m_arbol.GetItemRect(valvula, &etiqueta, TRUE));
    UINT donde = 0;
    CPoint caja(etiqueta.left - 8, etiqueta.CenterPoint().y);
    // Goes left from the label in steps of 2 pixels until the hit test reports the check box, so
    // the test doesn't depend on the icon sizes. The comma operator runs HitTest first, because
    // that call fills donde. The walk stops at the window's edge if no box is found.
    for (; caja.x > 0 && (d.m_arbol.HitTest(caja, &donde), !(donde & TVHT_ONITEMSTATEICON)); caja.x -= 2) {
    }
    Clic(d.m_arbol, caja);
    EXPECT_TRUE(d.m_arbol.GetCheck(valvula));
    EXPECT_TRUE(d.m_arbol.GetCheck(categoria));
    EXPECT_TRUE(d.m_arbol.GetCheck(simbolos));
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-seleccionar-filtro.png")));
    d.OnOK();
    // Only the symbol type was checked by the click, so one type bit is set, and the one category
    // bit is that of "Válvulas", 1 << 1.
    EXPECT_EQ(d.m_mascaraTipos, 0x20u);
    EXPECT_EQ(d.m_mascaraCategorias, 0x2u);
  });
  motor->m_dialogoSeleccionarTodo = nullptr;
  EXPECT_EQ(motor->SeleccionaTodoConFiltro(), 1);
  const cad::FiltroSeleccion& filtro = cad::FiltroSeleccionActual();
  // kMarcaCategoria belongs to the dialog's handling of the tree and must not be left in the
  // category mask that the filter keeps.
  EXPECT_EQ(filtro.categorias & CDlgSeleccionarTodo::kMarcaCategoria, 0u);
  // The type bit alone would take both blocks. The compressor stays out because its category isn't
  // in the mask.
  ASSERT_EQ(motor->m_seleccion.size(), 1u) << "the valve alone";
  EXPECT_TRUE(motor->m_seleccion.front()->EsDeClase(kClaseBloque));
}

TEST_F(GuiFiltro, FilteringTheSelectionListsItsLayersAndChecksEveryType) {
  std::vector<CEntidad*> lineas;
  // GetNext returns the current entity and moves pos on, and pos becomes null after the last one,
  // which ends the loop.
  for (POSITION pos = tuberias->m_entidades.GetHeadPosition(); pos;) lineas.push_back(tuberias->m_entidades.GetNext(pos));
  motor->m_seleccion = {lineas[0], lineas[1]};
  // With no type in the filter, a checked type in the tree can come only from pressing the filter
  // button.
  cad::FiltroSeleccionActual().tipos = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    auto& d = static_cast<CDlgSeleccionarTodo&>(ventana);
    kv::WaitForIdle();
    CWnd* filtrar = d.GetDlgItem(cad::IDC_FILTRAR_SELECCION);
    ASSERT_TRUE(filtrar->IsWindowEnabled());
    kv::ClickButton(filtrar->m_hWnd);
    EXPECT_EQ(Capas(d), (std::vector<CString>{"Tuberías+"}));
    // The count covers the two selected lines, not the three on the layer. The valve is on that
    // layer too but isn't selected, so no symbol item follows.
    const HTREEITEM lineasItem = Busca(d.m_arbol, d.m_arbol.GetRootItem(), "Línea (2)");
    ASSERT_NE(lineasItem, nullptr);
    EXPECT_TRUE(d.m_arbol.GetCheck(lineasItem));
    EXPECT_EQ(d.m_arbol.GetNextSiblingItem(lineasItem), nullptr);
    d.OnOK();
  });
  motor->m_dialogoSeleccionarTodo = nullptr;
  EXPECT_EQ(motor->SeleccionaTodoConFiltro(), 1);
  EXPECT_EQ(motor->m_seleccion.size(), 2u);
}

// The chosen layers are kept by id: after a new drawing the dialog lists only its layers, all
// checked when none of the remembered ids is among them, and nothing of the old drawing is read
// (run under AddressSanitizer).
TEST_F(GuiFiltro, ANewDrawingListsOnlyItsOwnLayers) {
  ModalHookScope aceptar([&](CWnd& ventana) {
    kv::WaitForIdle();
    static_cast<CDlgSeleccionarTodo&>(ventana).OnOK();
  });
  motor->m_dialogoSeleccionarTodo = nullptr;
  ASSERT_EQ(motor->SeleccionaTodoConFiltro(), 1);
  EXPECT_FALSE(cad::FiltroSeleccionActual().capas.empty());
  // The filter still holds the ids of the old layers after this, so the next dialog has to look
  // them up among the new ones instead of relying on the old objects.
  sgDeleteContents();
  sgOnNewDocument();
  CCapa* nueva = motor->NuevaCapa("Redes", 0);
  motor->AnadeEntidad(new CLinea(0, 0, 1, 1, &kProps), nueva);
  cad::FiltroSeleccionActual().capas.insert(0x7FFFFFF0);  // an id no layer of the new drawing has
  ModalHookScope hook([&](CWnd& ventana) {
    auto& d = static_cast<CDlgSeleccionarTodo&>(ventana);
    kv::WaitForIdle();
    const std::vector<CString> capas = Capas(d);
    EXPECT_NE(std::find(capas.begin(), capas.end(), CString("Redes+")), capas.end());
    EXPECT_EQ(std::find(capas.begin(), capas.end(), CString("Tuberías+")), capas.end());
    d.OnOK();
  });
  ASSERT_EQ(motor->SeleccionaTodoConFiltro(), 1);
  // The new drawing has a single entity, so selecting by the filter must give that one and nothing
  // left over from before.
  ASSERT_EQ(motor->m_seleccion.size(), 1u);
  EXPECT_EQ(motor->m_seleccion.front()->m_capa, nueva);
}

// ---- clean-up ---------------------------------------------------------------------------------

class GuiLimpieza : public cadtest::MarcoMotorTest {};

TEST_F(GuiLimpieza, ASearchFindsDeletesAndGivesTheHostWindowBack) {
  CCapa* capa = motor->m_capaActual;
  // Three equal lines count as one original and two duplicates, and the fourth line below is
  // different from them. Together with the empty layer that makes the 3 elements in 2 groups
  // reported by the search.
  for (int i = 0; i < 3; ++i) motor->AnadeEntidad(new CLinea(0, 0, 10, 0, &kProps), capa);
  motor->AnadeEntidad(new CLinea(5, 5, 6, 6, &kProps), capa);
  motor->NuevaCapa("Vacía", 0);
  // Remembered by id, so the end of the test can tell that the copy kept is the first one and not
  // just any of the three.
  const DWORD primera = DWORD(capa->m_entidades.GetHead()->m_id);
  {
    CCleanDrawingDlg d(*motor);
    ASSERT_TRUE(d.Crear());
    // The dialog isn't modal, so it disables the host window itself while it is up, and Destruir
    // has to enable it again.
    EXPECT_FALSE(marco.IsWindowEnabled());
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-limpiar-inicio.png")));
    EXPECT_FALSE(d.GetDlgItem(cad::IDC_ELIMINAR_ENCONTRADOS)->IsWindowEnabled());
    kv::ClickButton(d.GetDlgItem(cad::IDC_INICIAR_BUSQUEDA)->m_hWnd);
    kv::WaitForIdle();
    EXPECT_EQ(Texto(d, cad::IDC_ESTADO_LIMPIEZA), "Búsqueda finalizada. Encontrados 3 elementos para limpiar en 2 grupos.");
    EXPECT_EQ(Texto(d, cad::IDC_PORCENTAJE_LIMPIEZA), "100%");
    // Row 0 is the group of empty layers and row 5 that of duplicates, with 1 and 2 findings.
    EXPECT_EQ(d.m_lista.GetItemText(0, 1), "1");
    EXPECT_EQ(d.m_lista.GetItemText(5, 1), "2");
    EXPECT_TRUE(d.m_lista.GetCheck(5));
    EXPECT_TRUE(d.GetDlgItem(cad::IDC_ELIMINAR_ENCONTRADOS)->IsWindowEnabled());
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-limpiar-encontrados.png")));
    d.m_lista.SetCheck(0, FALSE);  // the empty layer stays
    kv::ClickButton(d.GetDlgItem(cad::IDC_SELECCIONAR_ENCONTRADOS)->m_hWnd);
    // Two and not three: the unchecked row is left out, so the two duplicates are what gets
    // selected.
    EXPECT_EQ(motor->m_seleccion.size(), 2u);
    kv::ClickButton(d.GetDlgItem(cad::IDC_ELIMINAR_ENCONTRADOS)->m_hWnd);
    EXPECT_EQ(Texto(d, cad::IDC_ESTADO_LIMPIEZA), "Limpieza finalizada.");
    EXPECT_EQ(d.m_lista.GetItemText(5, 1), "0");
    EXPECT_EQ(d.m_lista.GetItemText(0, 1), "1") << "an unchecked row keeps its findings";
    // Row 0 still has a finding but is unchecked, so there is nothing for the button to delete.
    EXPECT_FALSE(d.GetDlgItem(cad::IDC_ELIMINAR_ENCONTRADOS)->IsWindowEnabled());
    d.Destruir();
    EXPECT_TRUE(marco.IsWindowEnabled());
  }
  // Four lines less two duplicates.
  EXPECT_EQ(capa->m_entidades.GetCount(), 2);
  EXPECT_NE(motor->BuscaEntidad(primera), nullptr);
  EXPECT_NE(motor->BuscaCapaPorNombre("Vacía"), nullptr);
}

TEST_F(GuiLimpieza, StopEndsTheSearchAtOnceAndTheWindowStays) {
  for (int i = 0; i < 200; ++i) motor->AnadeEntidad(new CLinea(i, 0, i, 1, &kProps), motor->m_capaActual);
  CCleanDrawingDlg d(*motor);
  ASSERT_TRUE(d.Crear());
  kv::WaitForIdle();
  // Posted and not sent, so the stop is waiting in the queue when the search starts and is taken
  // when the search handles its messages. A sent one would run before there was a search to stop.
  d.PostMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_DETENER_BUSQUEDA, BN_CLICKED),
                LPARAM(d.GetDlgItem(cad::IDC_DETENER_BUSQUEDA)->m_hWnd));
  // Called directly and returns when the search is over, so the state of the window can be checked
  // straight away.
  d.OnIniciarBusqueda();
  EXPECT_EQ(Texto(d, cad::IDC_ESTADO_LIMPIEZA), "Búsqueda finalizada. Nada que limpiar.");
  // A search that ran to its end would show 100%, so this is what tells a stopped search from a
  // complete one: the status text above doesn't mention the stop.
  EXPECT_NE(Texto(d, cad::IDC_PORCENTAJE_LIMPIEZA), "100%");
  EXPECT_TRUE(d.GetDlgItem(cad::IDC_INICIAR_BUSQUEDA)->IsWindowEnabled());
  EXPECT_TRUE(d.GetDlgItem(IDCANCEL)->IsWindowEnabled());
  EXPECT_FALSE(d.GetDlgItem(cad::IDC_DETENER_BUSQUEDA)->IsWindowEnabled());
  EXPECT_FALSE(d.LeeTerminado()) << "the window stays open";
  // Stopping leaves the host window disabled along with the open dialog, so it takes this call to
  // give it back.
  d.Destruir();
  EXPECT_TRUE(marco.IsWindowEnabled());
}

}  // namespace
