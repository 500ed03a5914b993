// Writes the price bases and the price list from the catalogues, all priced by one rule:
//   GeneradorPrecios base salida.bc3 catálogo.xml=Capítulo ...
//   GeneradorPrecios lista KVRPrice.csv accesorios.xml accesorios_NPT.xml
// A base has a root, one chapter per catalogue and a concept for every code of the catalogue;
// a code that an earlier catalogue gave already is not repeated. The list pairs the articles of
// the two fitting catalogues model by model and size by size. See PRECIOS.md for the rule.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaXML/OstrelaXML.h"

namespace {

constexpr double kEurosPorKilo = 14.0;
constexpr double kPrecioMinimo = 0.5;
constexpr double kDensidadTubo = 2.7e-3;  // kg per metre and mm² of wall section (aluminium)
constexpr double kBarras[] = {5.8, 4.0};  // m: the price code "a/b" names the long bar, then the short one
constexpr const char* kBarrasTexto[] = {"5,8", "4"};
constexpr double kKiloPieza25 = 0.25;  // kg of a fitting or valve of 25 mm
constexpr int kTipoManguera = 9;      // fittings catalogue: hoses
constexpr int kProfundidadMaxima = 8;
constexpr const char* kFechaTarifa = "15122026";
constexpr const char* kRaiz = "KVBASE";
constexpr const char* kCapitulo = "KVCAP%02d";  // no code lies inside another

double Atributo(DWORD nodo, const char* nombre, double defecto = 0) {
  double valor = defecto;
  return xmlGetFloatAttribute(nodo, nombre, valor) ? valor : defecto;
}

CString Texto(DWORD nodo, const char* nombre) {
  CString valor;
  xmlGetTextAttribute(nodo, nombre, valor);
  return valor;
}

// One priced article of a catalogue.
struct Articulo {
  CString codigo, resumen;
  double precio = 0;
  CString modelo, medida;  // to pair the two variants of an article
  CString nombres[6];      // Spanish, English, French, Italian, German, Portuguese
};

double Precio(double kilos) { return std::max(kPrecioMinimo, std::round(kilos * kEurosPorKilo * 100) / 100); }

// The mass of one priced unit: the catalogue's weight; a pipe bar by its wall section; a fitting or
// a valve by the square of its largest bore.
double Kilos(DWORD nodo, int barra) {
  if (const double peso = Atributo(nodo, "peso"); peso > 0) return peso;
  if (const double espesor = Atributo(nodo, "esp"); espesor > 0) {
    const double exterior = Atributo(nodo, "ref");
    return M_PI * (exterior - espesor) * espesor * kDensidadTubo * kBarras[barra];
  }
  const double diametro = std::max({Atributo(nodo, "dint1"), Atributo(nodo, "dint2"), 10.0});
  return kKiloPieza25 * (diametro / 25) * (diametro / 25);
}

void Articulos(DWORD nodo, DWORD modelo, const CString& capitulo, int profundidad, std::vector<Articulo>& salida) {
  if (profundidad > kProfundidadMaxima) return;
  CString nombre;
  xmlGetNodeName(nodo, nombre);
  if (nombre == "Modelo") modelo = nodo;
  const CString codigos = Texto(nodo, "codpre");
  if (!codigos.IsEmpty() && modelo) {
    CString base = Texto(modelo, "nombre");
    if (base.IsEmpty()) base = capitulo + " " + Texto(modelo, "ref");
    const bool medida = nodo != modelo;
    if (medida) base += " " + Texto(nodo, "ref");
    int barra = 0;
    for (int inicio = 0; inicio <= codigos.GetLength() && barra < 2; ++barra) {
      const int fin = codigos.Find('/', inicio) < 0 ? codigos.GetLength() : codigos.Find('/', inicio);
      Articulo a;
      a.codigo = codigos.Mid(inicio, fin - inicio);
      a.resumen = base;
      if (Atributo(nodo, "esp") > 0) a.resumen += CString(" (barra de ") + kBarrasTexto[barra] + " m)";
      if (int(Atributo(modelo, "tipo", -1)) == kTipoManguera && medida) a.resumen += " x [%%%]";
      a.precio = Precio(Kilos(nodo, barra));
      a.modelo = Texto(modelo, "ref");
      a.medida = medida ? Texto(nodo, "ref") : CString();
      const char* idiomas[] = {"nombre", "nombreENG", "nombreFRA", "nombreITA", "nombreDEU", "nombrePTB"};
      for (int i = 0; i < 6; ++i) {
        a.nombres[i] = Texto(modelo, idiomas[i]);
        if (a.nombres[i].IsEmpty()) a.nombres[i] = Texto(modelo, "nombre");
        if (medida) a.nombres[i] += " " + a.medida;
      }
      if (!a.codigo.IsEmpty()) salida.push_back(a);
      inicio = fin + 1;
    }
  }
  for (DWORD hijo = xmlGetFirstChildNode(nodo); hijo; hijo = xmlGetNextSiblingNode(hijo))
    Articulos(hijo, modelo, capitulo, profundidad + 1, salida);
}

bool Leer(const std::string& catalogo, const CString& capitulo, std::vector<Articulo>& salida) {
  if (!xmlOpenDocument(catalogo.c_str(), 0)) {
    std::fprintf(stderr, "No se puede leer %s\n", catalogo.c_str());
    return false;
  }
  Articulos(0, 0, capitulo, 0, salida);
  return true;
}

int Base(const char* salida, int n, char** catalogos) {
  FIEBDC_ShowProgress(0);
  FIEBDC_Iniciar();
  if (!FIEBDC_Crear_Fichero2(2, salida)) {
    std::fprintf(stderr, "No se puede escribir %s\n", salida);
    return 2;
  }
  FIEBDC_V("OSTRELA", "FIEBDC-3/2020", kFechaTarifa, "GeneradorPrecios", "Kelvora", nullptr, "ANSI");
  FIEBDC_ExportarSiguienteRegistro("V");
  FIEBDC_C(2, kRaiz, "", "Base de precios Kelvora", 0, kFechaTarifa, "0", 2, 0);
  FIEBDC_ExportarSiguienteRegistro("C");
  std::set<CString> escritos;
  for (int i = 0; i < n; ++i) {
    const std::string argumento = catalogos[i];
    const auto igual = argumento.find('=');
    const std::string fichero = argumento.substr(0, igual);
    const CString capitulo = CString::FromUtf8(igual == std::string::npos ? fichero : argumento.substr(igual + 1));
    std::vector<Articulo> articulos;
    if (!Leer(fichero, capitulo, articulos)) return 2;
    CString codigoCapitulo;
    codigoCapitulo.Format(kCapitulo, i + 1);
    FIEBDC_D(kRaiz, 2, codigoCapitulo, 1, 1, 1, 0, 0, 0, 1, nullptr);
    FIEBDC_ExportarSiguienteRegistro("D");
    FIEBDC_C(1, codigoCapitulo, "", capitulo, 0, nullptr, "0", 2, 0);
    FIEBDC_ExportarSiguienteRegistro("C");
    bool conHijos = false;
    for (const Articulo& a : articulos) {
      if (!escritos.insert(a.codigo).second) continue;
      FIEBDC_C(0, a.codigo, "ud", a.resumen, a.precio, nullptr, "3", 2, 1);
      FIEBDC_ExportarSiguienteRegistro("C");
      FIEBDC_D(codigoCapitulo, 1, a.codigo, 0, 1, 1, 0, 0, 0, 1, nullptr);
      conHijos = true;
    }
    if (conHijos) FIEBDC_ExportarSiguienteRegistro("D");
  }
  FIEBDC_Cerrar();
  return 0;
}

CString Numero(double valor) {
  CString texto;
  texto.Format("%.2f", valor);
  texto.Replace('.', ',');
  return texto;
}

int Lista(const char* salida, const char* estandar, const char* npt) {
  std::vector<Articulo> a, b;
  if (!Leer(estandar, "", a) || !Leer(npt, "", b)) return 2;
  std::map<std::pair<CString, CString>, const Articulo*> porMedida;
  for (const Articulo& x : b) porMedida.emplace(std::make_pair(x.modelo, x.medida), &x);
  CString texto = "CODIGO;CODIGO_NPT;DESCRIPCION;DESCRIPCION_ENG;DESCRIPCION_FRA;DESCRIPCION_ITA;DESCRIPCION_DEU;"
                  "DESCRIPCION_PTB;PRECIO;PRECIO_NPT;;\r\n";
  std::set<CString> escritos;
  for (const Articulo& x : a) {
    const auto par = porMedida.find({x.modelo, x.medida});
    if (par == porMedida.end() || !escritos.insert(x.codigo).second) continue;
    texto += x.codigo + ";" + par->second->codigo;
    for (const CString& nombre : x.nombres) texto += ";" + nombre;
    texto += ";" + Numero(x.precio) + ";" + Numero(par->second->precio) + ";;\r\n";
  }
  std::ofstream fichero(salida, std::ios::binary);
  if (!fichero.write(texto.GetString(), texto.GetLength())) {
    std::fprintf(stderr, "No se puede escribir %s\n", salida);
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string orden = argc > 2 ? argv[1] : "";
  if (orden == "base" && argc > 3) return Base(argv[2], argc - 3, argv + 3);
  if (orden == "lista" && argc == 5) return Lista(argv[2], argv[3], argv[4]);
  std::fprintf(stderr, "Uso: %s base salida.bc3 catálogo.xml=Capítulo ...\n"
                       "     %s lista KVRPrice.csv accesorios.xml accesorios_NPT.xml\n", argv[0], argv[0]);
  return 2;
}
