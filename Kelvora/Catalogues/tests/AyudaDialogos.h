#pragma once
// What the dialog tests share: the shipped catalogues, an image list of plain pictures and a
// network that answers the pictures of a fitting type.
#include <functional>
#include <map>

#include "Ayuda.h"
#include "Kelvora/Catalogues/ElementosProyecto.h"
#include "Kelvora/Catalogues/ImagenesElemento.h"
#include "Kelvora/Catalogues/ReglasProyecto.h"
#include "Kelvora/Catalogues/dialogs/DlgAccesorioFijacion.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/tests/EjecutarDialogo.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/tests/UiTestSupport.h"

// Pictures 2 and 3 of a fitting of any type, as the network gives them; records what was asked.
class CImagenesRegistradas : public CImagenesElemento {
 public:
  BOOL DameTiposAccesorio(int tipo, int& primero, int& segundo) override {
    preguntados.push_back(tipo);
    primero = 2;
    segundo = 3;
    return TRUE;
  }
  std::vector<int> preguntados;
};

// A project of one element, of the kind, component kind and riser the test sets; records the
// valve model asked about.
class CProyectoPrueba : public CElementosProyecto {
 public:
  ClaseElemento clase = kClaseNinguna;  // of every entity not in clases
  std::map<DWORD, ClaseElemento> clases;
  TipoComponente componente = kComponenteNinguno;
  CMontanteBajante* montante = nullptr;
  mutable CString valvulaPreguntada;

  ClaseElemento DameClase(DWORD id) const override {
    const auto encontrada = clases.find(id);
    return encontrada == clases.end() ? clase : encontrada->second;
  }
  TipoComponente DameTipoComponente(DWORD) const override { return componente; }
  BOOL DameTiposCatalogo(DWORD, int& primero, int&) const override {
    primero = 5;
    return clase != kClaseNinguna;
  }
  BOOL DameTiposValvula(const CString& modelo, int& primero, int&) const override {
    valvulaPreguntada = modelo;
    primero = 4;
    return TRUE;
  }
  CMontanteBajante* DameMontante(DWORD) const override { return montante; }
};

// A riser with a clamp of type 14 and the pictures 1 and 2.
class CMontantePrueba : public CMontanteBajante {
 public:
  int DameTipoCollarin() const override { return 14; }
  void DameTiposCatalogo(int& primero, int& segundo) const override {
    primero = 1;
    segundo = 2;
  }
  CString DameModeloTuberia() const override { return "KVR-AL-A"; }
};

class DialogoTest : public CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    const CString carpeta = KV_DATA_DIR "/BDatos/";
    ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(carpeta + "Kelvora02.xml"));
    ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(carpeta + "Kelvora03.xml"));
    ASSERT_TRUE(aplicacion.m_baseValvulas.Cargar(carpeta + "Kelvora04.xml"));
    // Pictures of one colour each, distinct enough to tell apart on a screenshot.
    aplicacion.m_ilImagenes.Create(64, 64, ILC_COLOR32, 8, 0);
    for (DWORD i = 0; i < 8; ++i) {
      std::vector<DWORD> pixels(64 * 64, 0xFF000000 | (0x30 * i) << 16 | 0x4080C0);
      for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x) pixels[std::size_t(y * 64 + x)] = 0xFFFFFFFF;
      aplicacion.m_ilImagenes.Add(pixels);
    }
    aplicacion.m_pImagenesElemento = &imagenes;
    AsignaElementosProyecto(&proyecto);
  }
  ~DialogoTest() override { AsignaElementosProyecto(nullptr); }

  // Runs the dialog modally, driving it from inside; answers what DoModal gave.
  INT_PTR Ejecutar(CDialog& dialogo, const std::function<void(CDialog&)>& conduce) {
    return EjecutarDialogo(dialogo, conduce, otro);
  }

  static CListCtrl& Lista(CDialog& dialogo) { return *static_cast<CListCtrl*>(dialogo.GetDlgItem(IDC_LISTA)); }
  static void Elegir(CDialog& dialogo, int fila) {
    Lista(dialogo).SetItemState(fila, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  static int Elegida(CDialog& dialogo) { return Lista(dialogo).GetNextItem(-1, LVNI_SELECTED); }
  static void Pulsar(CDialog& dialogo, UINT id) { dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED)); }
  static CComboBox& Combo(CDialog& dialogo, UINT id) { return *static_cast<CComboBox*>(dialogo.GetDlgItem(id)); }
  // Chooses the combo's item as a user does: the selection, then its notification.
  static void ElegirEnCombo(CDialog& dialogo, UINT combo, int indice) {
    Combo(dialogo, combo).SetCurSel(indice);
    dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), LPARAM(dialogo.GetDlgItem(combo)->m_hWnd));
  }
  // Ticks or clears the check box as a click does.
  static void Marcar(CDialog& dialogo, UINT check, bool marcado) {
    dialogo.CheckDlgButton(check, marcado ? BST_CHECKED : BST_UNCHECKED);
    Pulsar(dialogo, check);
  }
  static bool Activo(CDialog& dialogo, UINT id) { return dialogo.GetDlgItem(id)->IsWindowEnabled(); }
  static CString Texto(CDialog& dialogo, UINT id) {
    CString texto;
    dialogo.GetDlgItemText(id, texto);
    return texto;
  }

  CImagenesRegistradas imagenes;
  CProyectoPrueba proyecto;
  std::function<void(CDialog&)> otro;  // drives a dialog the one under test opens
};
