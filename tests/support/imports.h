// Lets a test watch or answer what a real plug-in asks of another DLL. Windows only.
#pragma once

// Redirects a function that `module` (null: the test program) imports by name, until the module is unloaded.
// Returns what was there, or null when it isn't imported.
void* ReplaceImportAddress(void* module, const char* name, void* replacement);

template <class Function>
Function* ReplaceImport(void* module, const char* name, Function* replacement) {
  return reinterpret_cast<Function*>(
      ReplaceImportAddress(module, name, reinterpret_cast<void*>(replacement)));
}
