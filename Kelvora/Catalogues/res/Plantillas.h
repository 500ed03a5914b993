#pragma once
// Templates defined in files of their own, listed with the others.
#include "Platform/Ui/DialogTemplate.h"

// The option tabs and the configuration dialog.
extern const kv::DialogTemplate kTabOpciones;
extern const kv::DialogTemplate kTabConfig;
extern const kv::DialogTemplate kConfiguracion;
// The calculation results.
extern const kv::DialogTemplate kInfoResult;
// The label position of an element.
extern const kv::DialogTemplate kPosicionaRotulacion;
