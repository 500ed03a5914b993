#pragma once
// A size of a catalogue model: what every size of the pipe, fitting and valve catalogues keeps.
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CTreeCtrl;
struct TREEITEM__;
using HTREEITEM = TREEITEM__*;

// A size reaches a required dimension when it is not below it by more than this.
inline constexpr double kToleranciaDimension = 1e-6;
inline bool AlcanzaDimension(double valor, double requerido) { return valor >= requerido - kToleranciaDimension; }

class CDiametroCatalogo : public CObject {
  DECLARE_DYNAMIC(CDiametroCatalogo)
 public:
  const CString& DameReferencia() const { return m_strReferencia; }
  double DamePresionMaxima() const { return m_dPresionMaxima; }
  double DameUnidadesCaja() const { return m_dUnidadesCaja; }
  CString DameCodigoPrecio() const { return m_strCodigoPrecio; }
  HTREEITEM DameItemArbol() const { return m_hItem; }
  // Inserts the size under the parent item with its own label and image 2.
  void InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre);

  CString m_strReferencia;
  double m_dPresionMaxima = 0;
  double m_dUnidadesCaja = 0;
  CString m_strCodigoPrecio;

 protected:
  virtual CString DameTextoArbol() const = 0;

 private:
  HTREEITEM m_hItem = nullptr;
};

// A size of the fitting and valve catalogues: two inner diameters and a figure text, where a "_"
// marks a size not yet available (never chosen by dimension, listed with "D").
class CDiametroFigura : public CDiametroCatalogo {
  DECLARE_DYNAMIC(CDiametroFigura)
 public:
  double DameDint1() const { return m_dDint1; }
  double DameDint2() const { return m_dDint2; }
  const CString& DameFigura() const { return m_strFigura; }
  // Sizing asks this of every size it passes over: it is settled once, with the text.
  bool EstaMarcado() const { return m_bMarcado; }
  void AsignaFigura(const CString& figura) {
    m_strFigura = figura;
    m_bMarcado = figura.Find('_') >= 0;
  }

  double m_dDint1 = 0;
  double m_dDint2 = 0;

 private:
  CString m_strFigura;
  bool m_bMarcado = false;
};
