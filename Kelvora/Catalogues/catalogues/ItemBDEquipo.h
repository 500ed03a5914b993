#pragma once
// A compressor, dryer or tank model carried in a project file, so that the project opens where the
// catalogue lacks it: it can add itself to the user's copy of its catalogue file.
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CArchive;
class CXMLNode;

class CItemBDEquipo : public CObject {
  DECLARE_DYNAMIC(CItemBDEquipo)
 public:
  // 1 when the catalogue file holds the model afterwards: already there (unasked), or added after
  // the user agreed. 0 when the name is empty or names a family, the user declines, or the file
  // cannot be read or written; the file is then unchanged.
  BOOL AnadirACatalogo() const;

  CString m_strFamilia;
  CString m_strModelo;
  double m_dLargo = 0, m_dAncho = 0, m_dAlto = 0, m_dPeso = 0;
  CString m_strCodigoPrecio;

 protected:
  // The catalogue file, relative to the data folders.
  virtual const char* DameArchivoCatalogo() const = 0;
  // The attributes of a new "Modelo" after its "ref", in the file's order.
  virtual void EscribeAtributos(CXMLNode& modelo) const = 0;
  // "largo", "ancho", "alto" and "peso", which every piece of equipment writes in this order.
  void EscribeMedidas(CXMLNode& modelo) const;

};
