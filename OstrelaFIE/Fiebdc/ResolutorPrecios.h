#pragma once
// Price codes for the work items and components of a budget. The price-code database remembers
// the code each description got, so one description keeps one code across exports. Concepts are
// found by long text and by summary through two indexes that every change made here keeps in step.
#include "OstrelaFIE/Fiebdc/IndiceTextos.h"
#include "Platform/Core/String.h"

class CConcepto;
class CFiebdc;

namespace fie {

// 1 when every character is a digit (an empty text too).
bool SoloDigitos(const CString& text);
// 1 when code equals base, or is base followed by "_" and digits only; 0 for an empty base.
bool EsVarianteDeCodigo(const CString& code, const CString& base);

struct PrecioResuelto {
  CString codigo;
  CString texto;    // the description, the concept's long text
  CString resumen;  // empty when the caller gave none
  CString unidad;   // the text of the unit index
  CConcepto* concepto = nullptr;  // filed under codigo in the price-code database
};

class CResolutorPrecios {
 public:
  explicit CResolutorPrecios(CFiebdc& codigos);
  CFiebdc& Codigos() const { return m_codigos; }

  // text is "description[|code|summary]" (code and summary in either order); unit is an index of
  // the unit table. 0, with a message and nothing changed, when the text is rejected.
  int ResuelveCodigoPrecio(const char* text, unsigned unidad, int tipo, PrecioResuelto& result);
  // Ten digits, free in the price-code database.
  CString NuevoCodigoNumerico() const;
  // code itself when free, else the first free code_01, code_02... code_100...
  CString CodigoUnico(const CString& code) const;
  // Files the concept held under code anew under wished (made unique when another concept holds
  // it), with its text and decomposition, and renames it in the root decomposition. Gives the
  // concept's code afterwards; code itself when wished is empty or code is unknown. code is a
  // copy: it may be the key of the entry this moves.
  CString CambiaCodigo(CString code, CString wished);

 private:
  // The concept whose long text is the description, else whose summary is; null when none. When
  // several are, the one of the smallest code. code receives its code.
  CConcepto* BuscaConcepto(const CString& description, CString& code) const;
  // Takes the index entries of the concept and text under code out, or puts them back in.
  void Desindexa(const CString& code);
  void Indexa(const CString& code);
  // The text under code (created when absent) and the concept's summary, their indexes in step.
  void FijaTexto(const CString& code, int categoria, const CString& text);
  void QuitaTexto(const CString& code);
  void FijaResumen(CConcepto& concepto, const CString& code, const CString& resumen);

  CFiebdc& m_codigos;
  IndiceTextos m_porTexto;
  IndiceTextos m_porResumen;
};

}  // namespace fie
