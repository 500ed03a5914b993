/*
 * Files record texts into the collection for their letter, takes the current record out again,
 * regroups loose work items and saves or loads the whole database. MeteRegistro and
 * QuitaRegistroActual both choose the collection from the second character of textoRegistro, and
 * removal works on the record that the collection's actual points to. The regrouping starts from
 * codigoRaiz, which is set by the first root concept read or by loading an archive. It moves
 * records between keys, so it keeps codes, parent codes and measurement keys in step.
 */
#include "OstrelaFIE/Fiebdc/Fiebdc.h"

#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CFiebdc, CObject, 1)

using namespace fie;

CFiebdc::CFiebdc() = default;

CFiebdc::~CFiebdc() {
  log.reset();
  m_lector.reset();
  // Abort closes without raising an error, which a destructor must not let out.
  if (datos.IsOpen()) datos.Abort();
  progreso.reset();
}

void CFiebdc::Registra(const CString& text) {
  if (log) log->Escribe(text);
}

// Only the record collections are emptied; version, coeficiente, ambito and codigoRaiz keep their
// values.
void CFiebdc::Vaciar() {
  conceptos.Vacia();
  textos.Vacia();
  descomposiciones.Vacia();
  mediciones.Vacia();
  parametricos.Vacia();
  graficas.Vacia();
  claves.Vacia();
  pliegos.Vacia();
  pliegos2.Vacia();
  parrafos.Vacia();
}

// Exportar scales its progress by this total, so the V, K and W records are left out here just as
// they are not counted there.
std::size_t CFiebdc::CuantosRegistros() const {
  return conceptos.Cuantos() + textos.Cuantos() + descomposiciones.Cuantos() + mediciones.Cuantos() +
         parametricos.Cuantos() + graficas.Cuantos() + claves.Cuantos() + pliegos.Cuantos() + pliegos2.Cuantos() +
         parrafos.Cuantos();
}

namespace {

// Lee has to run before filing, since it supplies the key. The result can be null, so callers test
// it before use.
template <typename T>
T* MeteConCodigo(Coleccion<T>& collection, std::string_view text) {
  auto record = std::make_unique<T>();
  record->Lee(text);
  const CString& key = record->codigo;  // the record lives on in the collection (or until Anade ends)
  return collection.Anade(key, std::move(record));
}

}  // namespace

void CFiebdc::MeteRegistro() {
  std::string_view text = textoRegistro.str();
  if (text.size() < 2 || text[0] != '~') return;
  switch (text[1]) {
    case 'V':
      // The first version record wins and later ones are ignored; K and W follow the same rule.
      if (!version.letra.IsEmpty()) return;
      version.Lee(text);
      version.ConvierteDesdeOem();
      return;
    case 'K':
      if (coeficiente.letra == "K") return;
      // Parsing depends on the format number, so the version record has to come before this one.
      coeficiente.Lee(NumeroFormato(), text);
      return;
    case 'W':
      if (ambito.letra == "W") return;
      ambito.Lee(text);
      return;
    case 'C': {
      CConcepto* concepto = MeteConCodigo(conceptos, text);
      if (!concepto) return;
      // Category 2 marks the root chapter. The first one fixes codigoRaiz; a later one stays filed
      // as a concept but does not change it.
      if (concepto->categoria == 2) {
        if (codigoRaiz.IsEmpty()) {
          codigoRaiz = concepto->codigo;
        } else if (log) {
          CString message;
          message.Format("Capítulo raíz repetido con el código %s, se ignorará. \n\n", concepto->codigo.GetString());
          Registra(message);
          hayErrores = 1;
        }
      }
      if (!concepto->tipo.IsEmpty()) {
        int type = std::atoi(concepto->tipo.GetString());
        // The concept is already filed at this point, so an unknown type such as 4 is only logged
        // and flagged in hayErrores.
        if ((type < 0 || type > 3) && log) {
          CString message;
          message.Format("El tipo %s del código %s es desconocido.\n", concepto->tipo.GetString(), concepto->codigo.GetString());
          Registra(message);
          hayErrores = 1;
        }
      }
      return;
    }
    case 'D':
    case 'Y':
      if (CDescomposicion* record = MeteConCodigo(descomposiciones, text)) record->tipoInsertar = text[1] == 'Y';
      return;
    case 'M':
    case 'N': {
      auto record = std::make_unique<CMedicion>();
      record->Lee(text);
      record->tipoInsertar = text[1] == 'N';
      // The key is built from what Lee has just read and copied out before the record is handed
      // over.
      CString key = record->ClaveDeLectura();
      mediciones.Reemplaza(key, std::move(record));
      return;
    }
    case 'T': MeteConCodigo(textos, text); return;
    case 'P': MeteConCodigo(parametricos, text); return;
    case 'G': MeteConCodigo(graficas, text); return;
    case 'A': MeteConCodigo(claves, text); return;
    case 'L': MeteConCodigo(pliegos, text); return;
    case 'Q': MeteConCodigo(pliegos2, text); return;
    case 'J': MeteConCodigo(parrafos, text); return;
    default: return;
  }
}

// Goes by the letter of the text last put in textoRegistro, so that text and the current record
// have to belong together. V, K and W are single members and fall through to the default.
void CFiebdc::QuitaRegistroActual() {
  if (textoRegistro.GetLength() < 2 || textoRegistro[0] != '~') return;
  auto drop = [](auto& collection, auto keyOf) {
    if (collection.actual) collection.Quita(keyOf(*collection.actual));
  };
  // Returns the code by value, so the key outlives the record that is destroyed while it is being
  // removed.
  auto code = [](const auto& record) { return record.codigo; };
  switch (textoRegistro[1]) {
    case 'C': drop(conceptos, code); break;
    case 'D':
    case 'Y': drop(descomposiciones, code); break;
    case 'M':
    case 'N':
      // Read measurements are filed under codes and position, set ones under the key given.
      if (CMedicion* measurement = mediciones.actual) {
        // Both keys are copied before the first removal, as the record they come from may be gone
        // after it.
        CString read = measurement->ClaveDeLectura();
        CString given = measurement->clave;
        if (!mediciones.QuitaActual(read)) mediciones.QuitaActual(given);
      }
      break;
    case 'T': drop(textos, code); break;
    case 'P': drop(parametricos, code); break;
    case 'G': drop(graficas, code); break;
    case 'A': drop(claves, code); break;
    case 'L': drop(pliegos, code); break;
    case 'Q': drop(pliegos2, code); break;
    case 'J': drop(parrafos, code); break;
    default: break;
  }
}

// Compares the summary exactly among chapters (category 1) and gives the first match in the
// collection's order, or an empty code when there is none.
CString CFiebdc::DameCapituloPorResumen(const CString& resumen) const {
  for (const auto& [code, concepto] : conceptos.Registros())
    if (concepto->resumen == resumen && concepto->categoria == 1) return code;
  return CString();
}

namespace {

// Positions count from 1: the second child of A gives A\2.
CString Clave(const CString& code, std::size_t position) {
  CString key;
  key.Format("%s\\%i", code.GetString(), int(position));
  return key;
}

// The measurement of child at position in parent: filed by the setters under the position, or
// by the reader under codes and position.
std::unique_ptr<CMedicion> ExtraeMedicion(Coleccion<CMedicion>& measurements, const CString& parent,
                                          const CString& child, const CString& position) {
  if (auto measurement = measurements.Extrae(position)) return measurement;
  return measurements.Extrae(CMedicion::ClaveDeLectura(parent, child, position));
}

// A record taken out of its collection to be filed again under a new key.
template <typename T>
struct Traslado {
  std::unique_ptr<T> record;
  CString oldKey;
  CString newKey;
};

}  // namespace

// Takes chapters under the root that mix subchapters and work items, moves the items into a new
// subchapter and renumbers the children. If C holds subchapter C1 and items P1 and P2, the items
// go to C.4, leaving C1 and C.4, which become C.1 and C.2 when those codes are free. Returns 0
// only when the root has no decomposition, and 1 even if nothing had to change.
int CFiebdc::AgrupaPartidasSinClasificar() {
  CDescomposicion* root = descomposiciones.Busca(codigoRaiz);
  if (!root) return 0;
  // A copy, so the walk does not depend on the root's own list while records are taken out and
  // filed again.
  const Lista chapters = root->hijos;
  for (const Campo& chapter : chapters) {
    CDescomposicion* decomposition = descomposiciones.Busca(chapter);
    // Without child categories (a decomposition loaded from an image) chapters and items cannot
    // be told apart, so it is left as it is.
    if (!decomposition || decomposition->hijos.empty() ||
        decomposition->categoriasHijos.size() != decomposition->hijos.size())
      continue;
    std::size_t items = 0;
    for (DWORD category : decomposition->categoriasHijos) items += category == 0;
    // With no items, or nothing but items, the chapter is not mixed and needs no group.
    if (items == 0 || items == decomposition->hijos.size()) continue;

    std::size_t n = decomposition->hijos.size();
    CString newCode;
    // Starting above n keeps clear of the renumbering below: at least one item leaves and one
    // group is added, so at most n children remain and their numbers end at n.
    for (std::size_t suffix = n + 1;; ++suffix) {
      newCode.Format("%s.%i", chapter.GetString(), int(suffix));
      if (!conceptos.Busca(newCode) && !descomposiciones.Busca(newCode)) break;
    }
    auto concepto = std::make_unique<CConcepto>();
    concepto->codigo = newCode;
    concepto->resumen = "PARTIDAS SIN CLASIFICAR";
    concepto->categoria = 1;
    concepto->codigoPadre = chapter;
    conceptos.Anade(newCode, std::move(concepto));
    auto unclassified = std::make_unique<CDescomposicion>();
    unclassified->codigo = newCode;
    unclassified->categoria = 1;
    CDescomposicion* group = descomposiciones.Anade(newCode, std::move(unclassified));

    std::vector<Traslado<CMedicion>> moved;
    for (std::size_t j = 0; j < n; ++j) {
      if (decomposition->categoriasHijos[j] != 0) continue;
      group->AnadeHijo(decomposition->hijos[j], 0, Entrada(decomposition->factores, j),
                       Entrada(decomposition->rendimientos, j));
      // The old position is j + 1, and the size of the group just after the addition is the new
      // one: P1, second in C, goes from C\2 to C.4\1.
      CString oldKey = Clave(chapter, j + 1);
      if (auto measurement = ExtraeMedicion(mediciones, chapter, decomposition->hijos[j], oldKey))
        moved.push_back({std::move(measurement), oldKey, Clave(newCode, group->hijos.size())});
    }
    for (auto& entry : moved) {
      entry.record->codigoPadre = newCode;
      // clave has to match the key it is filed under, because QuitaRegistroActual looks a
      // measurement up by it.
      entry.record->clave = entry.newKey;
      mediciones.Reemplaza(entry.newKey, std::move(entry.record));
    }
    // Runs backwards so that a removal does not shift the indexes still to be visited.
    for (std::size_t j = n; j-- > 0;)
      if (decomposition->categoriasHijos[j] == 0) decomposition->QuitaHijo(j);
    decomposition->AnadeHijo(newCode, 1, "1", "1");
    // AnadeHijo leaves this list alone, so it is one short; the new group gets an empty percentage
    // code.
    if (!decomposition->codigosPorcentaje.empty()) decomposition->codigosPorcentaje.resize(decomposition->hijos.size());

    // Renumber in two phases: take every renamed record out first, then file them under their
    // new codes, so a new code never overwrites a record that is still to be renamed.
    struct Renombre {
      // Place in the chapter's hijos, which stays valid because no child is added or removed
      // between the two phases.
      std::size_t index;
      CString oldCode;
      CString newCode;
      std::unique_ptr<CConcepto> concepto;
      std::unique_ptr<CDescomposicion> children;
      std::unique_ptr<CTexto> text;
      std::vector<Traslado<CMedicion>> measurements;
    };
    std::vector<Renombre> renames;
    int k = 0;
    for (std::size_t i = 0; i < decomposition->hijos.size(); ++i) {
      const CString oldCode = decomposition->hijos[i];
      // A child without a concept keeps its code and uses up no number: C.1, Z and C7, with Z
      // lacking a concept, become C.1, Z and C.2.
      if (!conceptos.Busca(oldCode)) continue;
      CString code;
      code.Format("%s.%i", chapter.GetString(), ++k);
      if (code == oldCode) continue;
      Renombre rename{i, oldCode, code, conceptos.Extrae(oldCode), descomposiciones.Extrae(oldCode),
                      textos.Extrae(oldCode), {}};
      if (rename.children)
        for (std::size_t l = 1; l <= rename.children->hijos.size(); ++l) {
          // The position form is kept as the old key even if the measurement was found under its
          // reading key, since the position is read back from it later.
          CString position = Clave(oldCode, l);
          if (auto measurement = ExtraeMedicion(mediciones, oldCode, rename.children->hijos[l - 1], position))
            rename.measurements.push_back({std::move(measurement), position, CString()});
        }
      renames.push_back(std::move(rename));
    }
    for (Renombre& rename : renames) {
      // A code held by a record outside this chapter keeps the child under its old code.
      CString code = rename.newCode;
      if (conceptos.Busca(code) || (rename.children && descomposiciones.Busca(code))) code = rename.oldCode;
      // Reached with a clash only when the old code has been taken too, for example by a sibling
      // renamed earlier; then C.2_1, C.2_2 and so on are tried.
      for (int extra = 1; conceptos.Busca(code) || (rename.children && descomposiciones.Busca(code)); ++extra)
        code.Format("%s_%i", rename.newCode.GetString(), extra);
      decomposition->hijos[rename.index] = code;
      // Code and key change together, as removal finds the record by its own codigo.
      rename.concepto->codigo = code;
      conceptos.Anade(code, std::move(rename.concepto));
      if (rename.children) {
        rename.children->codigo = code;
        descomposiciones.Reemplaza(code, std::move(rename.children));
      }
      if (rename.text) {
        rename.text->codigo = code;
        textos.Reemplaza(code, std::move(rename.text));
      }
      for (auto& entry : rename.measurements) {
        // Skips the old code and its backslash: C7\3 with a code of length 2 leaves "3".
        std::size_t position = std::size_t(std::atoi(entry.oldKey.Mid(rename.oldCode.GetLength() + 1).GetString()));
        CString key = Clave(code, position);
        entry.record->codigoPadre = code;
        entry.record->clave = key;
        mediciones.Reemplaza(key, std::move(entry.record));
      }
    }
  }
  // Nothing stays selected in these collections, so a caller has to choose a record again before
  // exporting or removing one.
  conceptos.actual = nullptr;
  descomposiciones.actual = nullptr;
  textos.actual = nullptr;
  mediciones.actual = nullptr;
  return 1;
}

namespace {

// Records already filed by this load: an archive that refers back to one of them is refused, so
// no record ends up owned twice.
using Cargados = std::unordered_set<const CObject*>;

template <typename T>
void SerializaColeccion(CArchive& ar, Coleccion<T>& collection, Cargados& loaded) {
  if (ar.IsStoring()) {
    ar.WriteCount(collection.Cuantos());
    for (const auto& [key, record] : collection.Registros()) {
      ar << key;
      ar.WriteObject(record.get());
    }
    return;
  }
  ULONGLONG count = ar.ReadCount();
  ar.CheckCount(count, 3);  // a key length and an object tag at least
  for (ULONGLONG i = 0; i < count; ++i) {
    CString key;
    ar >> key;
    CObject* object = ar.ReadObject(T::GetThisClass());
    // A null entry has had its key read already, so it can be skipped without losing the place in
    // the archive.
    if (!object) continue;
    // The set is shared by all the collections of one load, so a record cannot be claimed by two
    // of them either.
    if (!loaded.insert(object).second) AfxThrowArchiveException(CArchiveException::badIndex);
    std::unique_ptr<T> record(static_cast<T*>(object));
    // A map never stores a key twice; replacing would free a record the archive may still name.
    if (collection.Busca(key)) AfxThrowArchiveException(CArchiveException::badIndex);
    collection.Reemplaza(key, std::move(record));
  }
  collection.actual = nullptr;
}

}  // namespace

// The order of the members is the archive's layout and has to be the same both ways. Loading does
// not empty the collections first, and a key they already hold ends in badIndex, so call Vaciar
// before loading over a filled database.
void CFiebdc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << codigoRaiz;
  } else {
    ar >> codigoRaiz;
  }
  version.Serialize(ar);
  coeficiente.Serialize(ar);
  ambito.Serialize(ar);
  Cargados loaded;
  SerializaColeccion(ar, conceptos, loaded);
  SerializaColeccion(ar, textos, loaded);
  SerializaColeccion(ar, descomposiciones, loaded);
  SerializaColeccion(ar, mediciones, loaded);
  SerializaColeccion(ar, parametricos, loaded);
  SerializaColeccion(ar, graficas, loaded);
  SerializaColeccion(ar, claves, loaded);
  SerializaColeccion(ar, pliegos, loaded);
  SerializaColeccion(ar, pliegos2, loaded);
  SerializaColeccion(ar, parrafos, loaded);
}
