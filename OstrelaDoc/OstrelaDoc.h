#pragma once
// OstrelaDoc's flat interface: the control factory a host finds by name after loading the
// library by its registered class id, and the self-registration of the library.
#include "Platform/Com/Dispatch.h"
#include "Platform/Core/Export.h"

// Creates the document control for its class id; null for any other class id.
KV_EXPORT kv::CDispatchObject* kvCreateControl(const char* classId);

// Writes (or removes) the control class, its property page class and its type library into the
// machine hive of the registry store, naming this library's file. S_OK, or E_FAIL.
KV_EXPORT HRESULT DllRegisterServer();
KV_EXPORT HRESULT DllUnregisterServer();
