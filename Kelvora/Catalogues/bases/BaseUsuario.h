#pragma once
// The program's own item bases (riser configurations, user price bases): read from the user's
// copy when there is one, else the shipped file, and always written to the user's copy.
#include "Platform/Core/List.h"

struct CRuntimeClass;

// Appends the records of the base file, which must all be of class clase; on a missing or damaged
// file (or one holding another class) the list is left as it was and the answer is FALSE.
BOOL CargarBaseUsuario(const CString& relativo, CObList& lista, const CRuntimeClass* clase);
BOOL SalvarBaseUsuario(const CString& relativo, const CObList& lista);

// The riser configurations of the program language, and the user price bases.
BOOL CargarBaseConfBajantes(CObList& lista);
BOOL SalvarBaseConfBajantes(const CObList& lista);
BOOL CargarBasesPreciosUsuario(CObList& lista);
BOOL SalvarBasesPreciosUsuario(const CObList& lista);
