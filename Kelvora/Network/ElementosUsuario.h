#pragma once
// The catalogue entries a project carries in its file (compressors, tanks, dryers and drop-line
// configurations), so that it opens where the local catalogues lack them.
#include "Platform/Core/Array.h"

class CArchive;
class CProntuario;

struct CElementosUsuario {
  CElementosUsuario() = default;
  CElementosUsuario(const CElementosUsuario&) = delete;
  CElementosUsuario& operator=(const CElementosUsuario&) = delete;
  ~CElementosUsuario();

  // The four object arrays in file order. Reading takes only objects of each array's class and
  // drops null entries; what was read before a failure stays owned here.
  void Serialize(CArchive& ar);

  CObArray m_arrCompresores;  // CItemBDCompresor, owned
  CObArray m_arrDepositos;    // CItemBDDeposito, owned
  CObArray m_arrSecadores;    // CItemBDSecador, owned
  CObArray m_arrConfBajantes; // CItemConfBajante, owned
};

// The entries the project's elements use, from the application's catalogues.
void RecogerElementosUsuario(const CProntuario& proyecto, CElementosUsuario& usuario);
// Offers each entry the installation lacks to the user (string 2511); accepted ones go to the
// user's copy of their catalogue or base, which is read again.
void IncorporarElementosUsuario(const CElementosUsuario& usuario);
void BorrarElementosUsuario(CElementosUsuario& usuario);
