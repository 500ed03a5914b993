#pragma once
// What every catalogue test needs: the program's resources current, the shipped units read, an
// application context and a parent window for the controls the catalogues fill.
#include <gtest/gtest.h>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/tests/Unidades.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/TreeCtrl.h"

class CatalogoTest : public ::testing::Test {
 protected:
  CatalogoTest() : scope(Modulo()) {
    LeeUnidadesEnviadas();
    AsignaAplicacion(&aplicacion);
  }
  ~CatalogoTest() override { AsignaAplicacion(nullptr); }

  void SetUp() override { ASSERT_TRUE(padre.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0)); }

  static kv::Module& Modulo() {
    static kv::Module module("Kelvora", RecursosCatalogos());
    return module;
  }

  // The reference of a size a lookup answered, or "(ninguno)".
  template <typename Diametro>
  static CString Referencia(const Diametro* diametro) {
    return diametro ? diametro->DameReferencia() : CString("(ninguno)");
  }

  // A report list with the size query's five columns.
  void CreaLista(CListCtrl& lista) {
    Crea(lista, LVS_REPORT);
    for (int i = 0; i < 5; ++i) lista.InsertColumn(i, "");
  }

  template <typename Control>
  void Crea(Control& control, DWORD estilo = 0) {
    ASSERT_TRUE(control.Create(WS_CHILD | estilo, CRect(0, 0, 200, 100), &padre, 100));
  }

  // The text of every row's column.
  static std::vector<CString> Columna(const CListCtrl& lista, int columna) {
    std::vector<CString> textos;
    for (int i = 0; i < lista.GetItemCount(); ++i) textos.push_back(lista.GetItemText(i, columna));
    return textos;
  }
  static std::vector<CString> Elementos(const CComboBox& combo) {
    std::vector<CString> textos(std::size_t(combo.GetCount()));
    for (int i = 0; i < combo.GetCount(); ++i) combo.GetLBText(i, textos[std::size_t(i)]);
    return textos;
  }

  kv::ModuleScope scope;
  CContextoAplicacion aplicacion;
  CWnd padre;
};

using Textos = std::vector<CString>;

// A catalogue read from a fixture before each test.
template <typename Base>
class ConCatalogo : public CatalogoTest {
 protected:
  explicit ConCatalogo(const char* archivo) : m_archivo(archivo) {}
  void SetUp() override {
    CatalogoTest::SetUp();
    ASSERT_TRUE(base.Cargar(Fixture(m_archivo)));
  }
  Base base;

 private:
  const char* m_archivo;
};

// A size asked for by model and dimension, and the reference expected.
struct CasoDimension {
  const char* modelo;
  double x;
  const char* esperado;
};
