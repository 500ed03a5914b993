#include "Kelvora/Catalogues/bases/ItemConfBajante.h"

#include "Kelvora/Catalogues/CabeceraRegistro.h"
#include "Kelvora/Catalogues/CamposTexto.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CItemConfBajante, CObject, 0)

namespace {

constexpr SHORT kVersion = 3;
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
    texto.Format("%d%s%s%s%s%s%s%s%s%s", kCodigoComponente, kSeparadorCampos, tipo.GetString(), kSeparadorCampos,
                 modelo.GetString(), kSeparadorCampos, dim.GetString(), kSeparadorCampos, cp.GetString(),
                 kSeparadorCampos);
  correcta = !texto.IsEmpty();
  return texto;
}

bool DescomponerCadenaCampos(const CString& texto, int& codigo, CString& tipo, CString& modelo, CString& dim,
                             CString& cp) {
  CString campos[4];
  codigo = DividirCamposTexto(texto, campos, 4);
  tipo = campos[0];
  modelo = campos[1];
  dim = campos[2];
  cp = campos[3];
  return !modelo.IsEmpty();
}

CString DameArchivoBaseConfBajantes(const CString& idioma) {
  CString archivo = "BDatos\\BDConfBaj.srl";
  for (const IdiomaBase& base : kIdiomasBase)
    if (idioma == base.idioma) archivo.Replace(".", base.sufijo);
  return archivo;
}
