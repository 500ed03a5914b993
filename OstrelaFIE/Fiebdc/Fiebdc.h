#pragma once
// CFiebdc: one FIEBDC-3 price database in memory, with the state of the file being read or
// written record by record.
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "OstrelaFIE/Fiebdc/Ambito.h"
#include "OstrelaFIE/Fiebdc/Coleccion.h"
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
