// A library that keeps what it allocates in a global of its own and frees it nowhere.
#include <cstdlib>

namespace {
void *kept = nullptr;
}

extern "C" __attribute__((noinline)) void leakyDependencyKeep()
{
    kept = std::realloc(kept, 128);
}
