#pragma once
// The templates of the option tabs and the configuration dialog, listed with the others.
#include "Platform/Ui/DialogTemplate.h"

extern const kv::DialogTemplate kTabOpciones;
extern const kv::DialogTemplate kTabConfig;
extern const kv::DialogTemplate kConfiguracion;
