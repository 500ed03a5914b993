#include "Kelvora/Catalogues/bases/ItemConfBajante.h"

#include <string>

#include "Kelvora/Catalogues/CabeceraRegistro.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CItemConfBajante, CObject, 0)

namespace {

constexpr SHORT kVersion = 3;
constexpr const char* kSeparador = "~#~";
constexpr int kCodigoComponente = 1;

struct IdiomaBase {
  const char* idioma;
  const char* sufijo;
};
constexpr IdiomaBase kIdiomasBase[] = {
    {"ENG", "-ENG."}, {"FRA", "-FRA."}, {"ITA", "-ITA."}, {"PTB", "-PTB."}, {"DEU", "-DEU."},
};

}  // namespace

CItemConfBajante& CItemConfBajante::operator=(const CItemConfBajante& otra) {
  if (this == &otra) return *this;
  m_strReferencia = otra.m_strReferencia;
  m_strDescripcion = otra.m_strDescripcion;
  m_strSimbolo = otra.m_strSimbolo;
  m_arrComponentes.RemoveAll();
  for (const CString& componente : otra.m_arrComponentes) m_arrComponentes.Add(componente);
  return *this;
}

void CItemConfBajante::Serialize(CArchive& ar) {
  SHORT version = 0;
  SerializaCabeceraRegistro(ar, kVersion, version);
  int sistema = m_bSistema;
  if (ar.IsStoring()) {
    ar << sistema << m_strReferencia << m_strDescripcion << m_strSimbolo;
  } else {
    ar >> sistema >> m_strReferencia >> m_strDescripcion >> m_strSimbolo;
    m_bSistema = sistema;
    m_strSimbolo = NormalizaSimboloBajante(m_strSimbolo);
  }
  m_arrComponentes.Serialize(ar);
}

CString NormalizaSimboloBajante(const CString& simbolo) {
  if (simbolo == "KVRF_MONT08" || simbolo == "KVRF_BAJA03") return "KVRF_BAJA03";
  if (simbolo == "KVRF_MONT09" || simbolo == "KVRF_BAJA04") return "KVRF_BAJA04";
  return "KVRF_BAJA01";
}

CString ComponerCadenaCamposBajante(const CString& tipo, const CString& modelo, const CString& dim,
                                    const CString& cp, bool& correcta) {
  CString texto;
  if ((tipo == "A" || tipo == "V") && !modelo.IsEmpty())
    texto.Format("%d%s%s%s%s%s%s%s%s%s", kCodigoComponente, kSeparador, tipo.GetString(), kSeparador,
                 modelo.GetString(), kSeparador, dim.GetString(), kSeparador, cp.GetString(), kSeparador);
  correcta = !texto.IsEmpty();
  return texto;
}

bool DescomponerCadenaCampos(const CString& texto, int& codigo, CString& tipo, CString& modelo, CString& dim,
                             CString& cp) {
  CString campos[5];
  int inicio = 0;
  for (CString& campo : campos) {
    const int fin = texto.Find(kSeparador, inicio);
    if (fin < 0) break;
    campo = texto.Mid(inicio, fin - inicio);
    inicio = fin + int(std::char_traits<char>::length(kSeparador));
  }
  codigo = atoi(campos[0]);
  tipo = campos[1];
  modelo = campos[2];
  dim = campos[3];
  cp = campos[4];
  return !modelo.IsEmpty();
}

CString DameArchivoBaseConfBajantes(const CString& idioma) {
  CString archivo = "BDatos\\BDConfBaj.srl";
  for (const IdiomaBase& base : kIdiomasBase)
    if (idioma == base.idioma) archivo.Replace(".", base.sufijo);
  return archivo;
}
