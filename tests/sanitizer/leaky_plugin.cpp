// A plug-in that keeps what it allocates in a global of its own, or has its dependency keep it.
#include <cstdlib>

extern "C" void leakyDependencyKeep();

namespace {
void *kept = nullptr;
}

extern "C" __attribute__((noinline)) void leakyPluginKeep()
{
    kept = std::realloc(kept, 128);
}

extern "C" void leakyPluginKeepInDependency()
{
    leakyDependencyKeep();
}
