#pragma once
// The frame every exported sg* function wears: the switch to the library's module, the catch of
// framework exceptions with the export's default result, and for the counting exports the nesting
// counter whose return to 0 runs the idle refresh of the property bar once.
#include <atomic>

#include "Platform/Core/Exception.h"
#include "Platform/Core/Module.h"

namespace cad {

// Makes the library's module; CadModule calls it once.
kv::Module& CreaModuloCad();

// Inline, like the scope that makes it current: every export asks for it. The making stays out of
// line so the exports keep a short frame.
inline kv::Module& CadModule() {
  static kv::Module& module = CreaModuloCad();
  return module;
}

// Counting exports currently running; changed only atomically.
extern std::atomic<LONG> g_nAnidamientoExportaciones;

// Ends one counting export: the decrement that brings the counter to 0 runs the idle refresh.
void FinExportacion();

namespace detail {

// Runs the body of a counting export. The counter stays balanced on every path: a framework
// exception ends the body as a normal return does (and runs the idle refresh at 0); any other
// exception restores the count and goes on to the host.
template <typename Body>
void RunCounted(Body&& body) {
  ++g_nAnidamientoExportaciones;
  try {
    body();
  } catch (const CException&) {  // framework errors end the export silently, by design
  } catch (...) {
    --g_nAnidamientoExportaciones;
    throw;
  }
  FinExportacion();
}

}  // namespace detail

// Guarded export with a result: body(result) may set the result before a framework exception
// stops it; the export returns what the result holds then.
template <typename R, typename Body>
R Exportacion(R defaultResult, Body&& body) {
  kv::ModuleScope scope(CadModule());
  R result = defaultResult;
  try {
    body(result);
  } catch (const CException&) {  // framework errors end the export silently, by design
  }
  return result;
}

// Guarded export without a result.
template <typename Body>
void ExportacionSinResultado(Body&& body) {
  kv::ModuleScope scope(CadModule());
  try {
    body();
  } catch (const CException&) {  // framework errors end the export silently, by design
  }
}

// Counting export with a result.
template <typename R, typename Body>
R ExportacionContada(R defaultResult, Body&& body) {
  kv::ModuleScope scope(CadModule());
  R result = defaultResult;
  detail::RunCounted([&] { body(result); });
  return result;
}

// Counting export without a result.
template <typename Body>
void ExportacionContadaSinResultado(Body&& body) {
  kv::ModuleScope scope(CadModule());
  detail::RunCounted(body);
}

// Export without the exception guard: exceptions reach the host.
template <typename Body>
auto ExportacionSinGuarda(Body&& body) {
  kv::ModuleScope scope(CadModule());
  return body();
}

}  // namespace cad
