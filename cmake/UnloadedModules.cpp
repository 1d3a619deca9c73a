// Linked into every program of the sanitizer build. LeakSanitizer checks at exit, after Qt and
// the libraries it loaded have unloaded their plug-ins and drivers: a frame in such a module
// shows as "<unknown module>" (or under a file mapped there since), and a suppression cannot
// match it by name. So every report ends with the modules unloaded before it, where they lay;
// and the libraries that LeakSanitizer's suppressions name for leaks of their own stay mapped,
// so that their leaks are seen, and matched, as those of any library still loaded.
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Module {
    std::string path;
    ElfW(Addr) start = ~ElfW(Addr){0};
    ElfW(Addr) end = 0;
    bool operator==(const Module &other) const { return path == other.path && start == other.start; }
};

std::vector<Module> mappedModules()
{
    std::vector<Module> modules;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            Module module{info->dlpi_name ? info->dlpi_name : ""};
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD)
                    continue;
                module.start = std::min(module.start, info->dlpi_addr + segment.p_vaddr);
                module.end = std::max(module.end, info->dlpi_addr + segment.p_vaddr + segment.p_memsz);
            }
            static_cast<std::vector<Module> *>(data)->push_back(module);
            return 0;
        },
        &modules);
    return modules;
}

// Never destroyed: the report comes after the program's own destructors have run.
std::vector<Module> &unloaded()
{
    static auto *modules = new std::vector<Module>;
    return *modules;
}
std::recursive_mutex unloading;  // a module's own finalisers may unload another

const char *const kKeptMapped[] = {ZELVIKA_LSAN_LIBRARIES};

bool keptMapped(const char *path)
{
    return std::any_of(std::begin(kKeptMapped), std::end(kKeptMapped),
                       [path](const char *name) { return std::strstr(path, name) != nullptr; });
}

}  // namespace

// Every module's dlclose passes here first (the program's own definition comes before the
// sanitizer's and the C library's), and then goes on to theirs.
extern "C" int dlclose(void *handle) noexcept
{
    static const auto next = reinterpret_cast<int (*)(void *)>(dlsym(RTLD_NEXT, "dlclose"));
    const std::lock_guard lock(unloading);
    link_map *map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && keptMapped(map->l_name))
        dlopen(map->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    const std::vector<Module> before = mappedModules();
    const int result = next(handle);
    const std::vector<Module> after = mappedModules();
    for (const Module &module : before) {
        if (std::find(after.begin(), after.end(), module) == after.end())
            unloaded().push_back(module);
    }
    return result;
}

// The sanitizers' last line of every report: the summary, as they print it, and the modules
// that were unloaded before it and are not mapped again.
extern "C" void __sanitizer_report_error_summary(const char *summary)
{
    std::fprintf(stderr, "%s\n", summary);
    const std::lock_guard lock(unloading);
    const std::vector<Module> mapped = mappedModules();
    bool first = true;
    for (const Module &module : unloaded()) {
        if (std::find(mapped.begin(), mapped.end(), module) != mapped.end())
            continue;
        if (first)
            std::fprintf(stderr, "Modules unloaded before this report (a frame in one's range lies in it, "
                                 "shown as \"<unknown module>\" or under what was mapped there since):\n");
        first = false;
        std::fprintf(stderr, "  0x%lx-0x%lx %s\n", static_cast<unsigned long>(module.start),
                     static_cast<unsigned long>(module.end), module.path.c_str());
    }
}
