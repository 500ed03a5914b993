#pragma once
// The values of the text page of the entity property sheet for a set of texts: what the texts
// share, with a mark for each value that differs, and how the values chosen go back to the texts
// and to the model text of the text tool.
#include <vector>

#include "Platform/Core/String.h"

class CDatosGraficos;
class CTexto;

namespace cad {

inline constexpr const char* kFuentesVarias = "Varios";  // the page's word for mixed faces
inline constexpr int kMixto = -1;                        // justification index and cap height
inline constexpr int kEfectoMixto = 2;                   // three-state effect boxes

struct ValoresPaginaTexto {
  CString texto;
  bool textoComun = true;
  CString fuente;
  bool fuenteComun = true;
  int justificacion = 0;          // index: 0 left, 1 centre, 2 right
  int justificacionVertical = 0;  // multiline texts' index: 0 top, 1 middle, 2 bottom
  double altura = 0;
  bool alturaComun = true;
  int negrita = 0, cursiva = 0, subrayado = 0, tachado = 0;
  int mayusculas = 0;  // the cap-height flag
  bool porDefecto = false;
};

// The page's values from the first text, each marked mixed where a further text differs; false
// for no texts.
bool LlenaPaginaTexto(const std::vector<CTexto*>& textos, ValoresPaginaTexto& valores);
// Sets on every text the values given (mixed ones left alone), then on the model text of the text
// tool (of the multiline text tool for multiline texts, which also take the vertical
// justification), stored as the default font when asked; 0 for no texts.
int AplicaPaginaTexto(const std::vector<CTexto*>& textos, const ValoresPaginaTexto& valores, CDatosGraficos* motor,
                      bool multilinea = false);

}  // namespace cad
