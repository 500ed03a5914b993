// The checker of shipped symbol libraries: what a library must hold for every drawing that
// imports it to get the symbols its author meant.
#include <algorithm>
#include <cmath>
#include <set>

#include "OstrelaCAD/Engine/ArchivoSimbolos.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Extensiones.h"
#include "Platform/Core/Exception.h"

namespace cad {
namespace {

// The second text may be left out: a format with a single %s ignores the extra argument.
CString Texto(const char* formato, const CString& a, const CString& b = {}) {
  CString texto;
  texto.Format(formato, a.GetString(), b.GetString());
  return texto;
}

bool MismasExtensiones(const double a[4], const double b[4]) {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(a[i] - b[i]) > kTolerancia) return false;
  return true;
}

}  // namespace

// Returns one message per fault found, in Spanish, and an empty list when there is none. An
// unreadable library yields just one message, since nothing else can be checked.
std::vector<CString> ComprobarSBL(const BYTE* datos, std::size_t tamano, const std::vector<CString>& categorias) {
  std::vector<CString> fallos;
  std::vector<std::unique_ptr<CSimbolo>> simbolos;
  try {
    simbolos = LeerSBL(datos, tamano);
  } catch (const CException&) {
    return {"La biblioteca no se puede leer"};
  }
  // A fresh engine holds the library as an import would, so blocks find nested symbols by name.
  CDatosGraficos motor;
  motor.m_categorias = categorias;
  std::set<CString> nombres;
  std::vector<CSimbolo*> todos;
  for (auto& simbolo : simbolos) {
    // Raw pointers are kept because ownership may move to the engine below. The symbols themselves
    // stay where they are, so the pointers remain valid.
    todos.push_back(simbolo.get());
    if (!nombres.insert(simbolo->m_nombre).second) fallos.push_back(Texto("Nombre repetido: «%s»", simbolo->m_nombre));
  }
  // With a cycle the symbols stay out of the engine and remain owned by the local list, but the
  // checks below still run on them.
  if (HayCicloSimbolos(todos)) fallos.push_back("Un símbolo se inserta a sí mismo a través de otros");
  else for (auto& simbolo : simbolos) motor.m_simbolos.push_back(std::move(simbolo));
  motor.RevinculaSimbolos();
  for (CSimbolo* simbolo : todos) {
    const CString& nombre = simbolo->m_nombre;
    // The category is an index into the list: with three categories, 0 to 2 are valid.
    if (simbolo->m_categoria >= categorias.size()) {
      CString numero;
      numero.Format("%u", unsigned(simbolo->m_categoria));
      fallos.push_back(Texto("«%s»: categoría %s fuera de la lista", nombre, numero));
    }
    // A symbol without points has no point 0 and is reported too.
    const CPunto* primero = simbolo->m_puntos.empty() ? nullptr : simbolo->m_puntos.front().get();
    if (!primero || std::fabs(primero->m_x - simbolo->m_base.x) > kTolerancia ||
        std::fabs(primero->m_y - simbolo->m_base.y) > kTolerancia || std::fabs(primero->m_z - simbolo->m_base.z) > kTolerancia)
      fallos.push_back(Texto("«%s»: el punto de conexión 0 no es el punto base", nombre));
    double union_[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < simbolo->m_entidades.size(); ++i) {
      const CEntidad& entidad = *simbolo->m_entidades[i];
      const double* e = entidad.DameExtension();
      // The first entity replaces the zeros instead of joining them. Otherwise an entity spanning
      // 5 to 8 would give 0 to 8.
      if (i == 0) std::copy(e, e + 4, union_);
      else UnionExtensiones(union_, e);
      // The names were all collected in the first loop, so a block may insert a symbol that comes
      // later in the library.
      if (const auto* bloque = dynamic_cast<const CBloque*>(&entidad); bloque && !nombres.count(bloque->m_nombre))
        fallos.push_back(Texto("«%s»: inserta «%s», que no está en la biblioteca", nombre, bloque->m_nombre));
    }
    // A symbol without entities has no union to compare, so its stored extents are not checked.
    if (!simbolo->m_entidades.empty() && !MismasExtensiones(union_, simbolo->m_extension))
      fallos.push_back(Texto("«%s»: la extensión no es la de sus entidades", nombre));
  }
  return fallos;
}

}  // namespace cad
