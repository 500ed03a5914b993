#pragma once
// Texts of the commands list, found in the current module's string table (so a language library
// can translate them) and otherwise in the table's own Spanish ones.
#include <span>

#include "Platform/Core/Module.h"

inline constexpr UINT kIdsColumnaComando = 12210;
inline constexpr UINT kIdsColumnaDescripcion = 12211;
inline constexpr UINT kIdsColumnaGrupo = 12212;
inline constexpr UINT kIdsColumnaUso = 12213;
inline constexpr UINT kIdsColumnaUsoAcumulado = 12214;
// The filters of the commands page, bit k labelled by string kIdsPrimerFiltro + k.
inline constexpr UINT kIdsPrimerFiltro = 12201;
// The commands' groups, the 3D mouse's categories.
inline constexpr UINT kIdsPrimerGrupo = 12250, kIdsUltimoGrupo = 12273;
inline constexpr UINT kIdsConjuntoAcciones = 12274;

// The built-in table, for the string table of the module that links the commands table.
std::span<const kv::StringEntry> CommandStringTable();
// The text of id: the current module's first, then the built-in one; empty when neither has it.
const char* CommandString(UINT id);
