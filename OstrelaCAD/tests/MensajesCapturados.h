#pragma once
// Answers every message box while it lives, keeping the texts shown.
#include <vector>

#include "Platform/Ui/MessageBox.h"

namespace cadtest {

struct MensajesCapturados {
  explicit MensajesCapturados(int respuesta = IDOK)
      : anterior(kv::SetMessageBoxHook([this, respuesta](const kv::MessageBoxRequest& r) {
          textos.push_back(r.text);
          return respuesta;
        })) {}
  ~MensajesCapturados() { kv::SetMessageBoxHook(anterior); }
  MensajesCapturados(const MensajesCapturados&) = delete;
  MensajesCapturados& operator=(const MensajesCapturados&) = delete;

  std::vector<CString> textos;
  kv::MessageBoxAnswerer anterior;
};

}  // namespace cadtest
