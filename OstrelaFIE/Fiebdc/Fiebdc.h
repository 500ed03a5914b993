#pragma once
// CFiebdc: one FIEBDC-3 price database in memory, with the state of the file being read or
// written record by record.
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "OstrelaFIE/Fiebdc/Ambito.h"
#include "OstrelaFIE/Fiebdc/Coeficiente.h"
#include "OstrelaFIE/Fiebdc/Concepto.h"
#include "OstrelaFIE/Fiebdc/Descomposicion.h"
#include "OstrelaFIE/Fiebdc/Lector.h"
#include "OstrelaFIE/Fiebdc/Medicion.h"
#include "OstrelaFIE/Fiebdc/PaginaCodigos.h"
#include "OstrelaFIE/Fiebdc/Parametrico.h"
#include "OstrelaFIE/Fiebdc/Pliego.h"
#include "OstrelaFIE/Fiebdc/Reserva.h"
#include "OstrelaFIE/Fiebdc/Servicios.h"
#include "OstrelaFIE/Fiebdc/Texto.h"
#include "OstrelaFIE/Fiebdc/Version.h"
#include "Platform/Core/File.h"

namespace fie {

// Records of one letter keyed by code, with the current record and a walk position.
template <typename T>
class Coleccion {
 public:
  using Mapa = std::map<Campo, std::unique_ptr<T>, std::less<>, Asignador<std::pair<const Campo, std::unique_ptr<T>>>>;

  T* Busca(const CString& key) const {
    auto found = m_records.find(key);
    return found == m_records.end() ? nullptr : found->second.get();
  }
  // Adds the record under key and makes it current; a key already held discards it and leaves
  // no current record.
  T* Anade(const CString& key, std::unique_ptr<T> record) {
    auto [where, added] = Sitio(key);
    if (added) where->second = std::move(record);
    actual = added ? where->second.get() : nullptr;
    return actual;
  }
  // The record under key, an empty one added when there is none (then true). The current record
  // stays as it was.
  std::pair<T*, bool> Obtiene(const CString& key) {
    auto [where, added] = Sitio(key);
    if (added) {
      try {
        where->second = std::make_unique<T>();
      } catch (...) {
        m_records.erase(where);
        throw;
      }
    }
    return {where->second.get(), added};
  }
  // Puts the record under key in place of any held one, and makes it current.
  T* Reemplaza(const CString& key, std::unique_ptr<T> record) {
    auto& slot = Sitio(key).first->second;
    if (slot.get() == actual) actual = nullptr;
    slot = std::move(record);
    actual = slot.get();
    return actual;
  }
  // Takes the record out of the collection, leaving it to the caller.
  std::unique_ptr<T> Extrae(const CString& key) {
    auto found = m_records.find(key);
    if (found == m_records.end()) return nullptr;
    std::unique_ptr<T> record = std::move(found->second);
    m_records.erase(found);
    if (actual == record.get()) actual = nullptr;
    return record;
  }
  bool Quita(const CString& key) { return Extrae(key) != nullptr; }
  // Removes the current record when it is the one filed under key.
  bool QuitaActual(const CString& key) {
    auto found = m_records.find(key);
    if (!actual || found == m_records.end() || found->second.get() != actual) return false;
    m_records.erase(found);
    actual = nullptr;
    return true;
  }
  void Vacia() {
    m_records.clear();
    actual = nullptr;
    m_walk = Paseo::ninguno;
  }
  std::size_t Cuantos() const { return m_records.size(); }
  const Mapa& Registros() const { return m_records; }

  // The walk of the query functions: Inicial, then Siguiente until it gives null.
  const Campo* Inicial() {
    m_walk = m_records.empty() ? Paseo::ninguno : Paseo::antes;
    return Siguiente();
  }
  const Campo* Siguiente() {
    if (m_walk == Paseo::ninguno) return nullptr;
    auto next = m_walk == Paseo::antes ? m_records.begin() : m_records.upper_bound(m_last);
    if (next == m_records.end()) {
      m_walk = Paseo::ninguno;
      return nullptr;
    }
    m_walk = Paseo::en;
    m_last = next->first;
    actual = next->second.get();
    return &next->first;
  }

  T* actual = nullptr;

 private:
  enum class Paseo { ninguno, antes, en };

  // The entry of key, made empty when there was none (then true). Files mostly list codes in
  // order, so a key after the last one goes to the end without a search.
  std::pair<typename Mapa::iterator, bool> Sitio(const CString& key) {
    if (m_records.empty() || m_records.rbegin()->first < key)
      return {m_records.emplace_hint(m_records.end(), key, nullptr), true};
    return m_records.try_emplace(Campo(key));
  }

  Mapa m_records;
  Paseo m_walk = Paseo::ninguno;
  CString m_last;
};

}  // namespace fie

class CFiebdc : public CObject {
  DECLARE_SERIAL(CFiebdc)

 public:
  CFiebdc();
  ~CFiebdc() override;

  CVersion version;
  CCoeficiente coeficiente;
  CAmbito ambito;
  fie::Coleccion<CConcepto> conceptos;
  fie::Coleccion<CTexto> textos;
  fie::Coleccion<CDescomposicion> descomposiciones;
  fie::Coleccion<CMedicion> mediciones;
  fie::Coleccion<CParametrico> parametricos;
  fie::Coleccion<CGrafica> graficas;
  fie::Coleccion<CClave> claves;
  fie::Coleccion<CPliego> pliegos;
  fie::Coleccion<CPliego2> pliegos2;
  fie::Coleccion<CParrafo> parrafos;
  CString codigoRaiz;
  std::list<CString> ficheros;
  int contadorVolumen = 0;
  CString carpeta;
  CString fichero;
  CString extension;
  CFile datos;
  std::unique_ptr<fie::ILog> log;
  int hayErrores = 0;
  int fusionarLineas = 0;
  std::unique_ptr<fie::IProgreso> progreso;
  double factorProgreso = 0;
  double contadorProgreso = 0;
  CString textoRegistro;
  ULONGLONG posicionFichero = 0;

  // Records.
  void Vaciar();
  void MeteRegistro();
  void QuitaRegistroActual();
  CString DameCapituloPorResumen(const CString& resumen) const;
  int AgrupaPartidasSinClasificar();
  void Serialize(CArchive& ar) override;
  int NumeroFormato() const { return version.NumeroFormato(); }
  std::size_t CuantosRegistros() const;

  // Reading.
  int LeerSiguienteTexto();
  static void NormalizaSeparadores(std::string& text);
  CString DameLetra() const;
  int AbreSiguienteFichero(bool progress);
  int PasoLectura(bool progress, bool dropPrevious);
  int LeeFicheroCompleto();
  // Every record of an open file into the database, without progress or log.
  void LeeRegistros(CFile& file);

  // Writing.
  int EscribeTexto(CFile& file);
  int Exportar();
  int ExportarRegistro(const char* letra);
  // Opens fichero anew for record-by-record writing of n records; false when it cannot be made.
  bool CreaFicheroRegistros(int n);

  void Registra(const CString& text);  // writes to the check-list log when one is open

 private:
  // Writes bytes, asking about a full disk (continuing in a new volume) or another failure.
  int EscribeBloque(CFile& file, const std::string& bytes);
  // Turns a text as read into the record text the parses take.
  void PreparaTexto(std::string& text) const;

  std::unique_ptr<fie::CLector> m_lector;
};
