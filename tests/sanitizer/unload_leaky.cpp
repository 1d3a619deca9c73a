// Loads the leaky plug-in, has it (or its dependency) keep 128 bytes, unloads it, and ends:
// LeakSanitizer's check at exit finds the bytes that no mapped module points to any more.
//   unload_leaky plugin|dependency
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    void *plugin = dlopen(LEAKY_PLUGIN, RTLD_NOW);
    if (!plugin || argc != 2) {
        std::fprintf(stderr, "unload_leaky: %s\n", plugin ? "usage: unload_leaky plugin|dependency" : dlerror());
        return 2;
    }
    const char *keep = std::strcmp(argv[1], "plugin") == 0 ? "leakyPluginKeep" : "leakyPluginKeepInDependency";
    reinterpret_cast<void (*)()>(dlsym(plugin, keep))();
    dlclose(plugin);
    return 0;
}
