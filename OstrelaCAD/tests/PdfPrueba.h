#pragma once
// A one-page PDF written byte by byte: a page one inch wide and half an inch high whose left half
// is filled red, so that 300 dpi gives 300 x 150 pixels, red on the left and white on the right.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace cadtest {

inline std::string PdfMitadRoja() {
  const std::string contenido = "1 0 0 rg 0 0 36 36 re f\n";
  const std::vector<std::string> objetos = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 72 36] /Contents 4 0 R >>",
      "<< /Length " + std::to_string(contenido.size()) + " >>\nstream\n" + contenido + "endstream"};
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> posiciones;
  for (std::size_t i = 0; i < objetos.size(); ++i) {
    posiciones.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t p : posiciones) {
    const std::string n = std::to_string(p);
    pdf += std::string(10 - n.size(), '0') + n + " 00000 n \n";
  }
  pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

inline void EscribeFichero(const std::filesystem::path& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary) << bytes;
}

}  // namespace cadtest
