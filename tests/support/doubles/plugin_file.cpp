// Native plug-ins are shared objects, and have no resources.

#include "host/plugin_file.h"

#include <dlfcn.h>

#include "frame/identity.h"
#include "host/error.h"

PluginFile LoadPluginFile(const std::filesystem::path& path) {
  void* const module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) throw HostError(dlerror());
  return {{module, dlclose},
          {path.stem(), "main", MARKAL_VERSION, MARKAL_OUT_FLAGS},
          reinterpret_cast<EntryPoint*>(dlsym(module, "PluginMain"))};
}
