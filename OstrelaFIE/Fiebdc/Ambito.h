#pragma once
// ~W: the geographic scopes that ~Q records refer to.
#include <string_view>

#include "OstrelaFIE/Fiebdc/Campos.h"
#include "Platform/Core/Object.h"

class CAmbito : public CObject {
  DECLARE_SERIAL(CAmbito)

 public:
  CString letra;
  fie::Lista abreviaturas;
  fie::Lista ambitos;

  void Lee(std::string_view texto);
  CString Texto() const;
  void Serialize(CArchive& ar) override;
};
