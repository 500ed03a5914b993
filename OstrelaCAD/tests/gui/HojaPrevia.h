#pragma once
// The placing tools that start from the entity property sheet on their preview, started from their
// command with the sheet answered by one of its buttons.
#include <gtest/gtest.h>

#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/EntityDialog.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {

// How many sheets opened; each opened on the preview's own page, where its kind has one.
inline int IniciaConHoja(int herramienta, int boton) {
  int hojas = 0;
  kv::test::ModalHookScope hook([&](CWnd& ventana) {
    ++hojas;
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::WaitForIdle();
    if (hoja.GetPageCount() > CEntityDialog::kPrimeraDeTipo) {
      EXPECT_EQ(hoja.GetActiveIndex(), CEntityDialog::kPrimeraDeTipo);
    }
    hoja.PressButton(boton);
  });
  sgSeleccionaHerramienta(herramienta);
  return hojas;
}

}  // namespace cadtest
