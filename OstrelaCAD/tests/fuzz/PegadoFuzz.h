#pragma once
// The pastes a fuzz target feeds: one engine with a current layer and the standard dimension style,
// bound as the library's current one, whose questions and messages answer themselves.
#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/MotorActual.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "Platform/Core/tests/FuzzInput.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/TaskDialog.h"

namespace cadfuzz {

// Runs pegar on a fresh engine; the paste answers bad bytes itself, so nothing may escape it.
template <typename Pega>
int Pegado(Pega pegar) {
  static const auto cajas = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  static const auto preguntas = kv::SetTaskDialogHook([](const kv::TaskDialogRequest&) { return 6; });
  (void)cajas;
  (void)preguntas;
  return kv::fuzz::RunInput([&] {
    auto motor = std::make_unique<CDatosGraficos>();
    const cad::MotorActualScope actual(motor.get());
    motor->NuevaCapa("0", kCFlagActual);
    motor->m_estilosAcotacion.pEstiloActual = motor->m_estilosAcotacion.NuevoEstiloEstandar();
    pegar(*motor);
  });
}

}  // namespace cadfuzz
