// sensorhost: a small host process for sensorctl. It carries the base library
// and the host classes, loads libsensorctl.so with dlopen (the library takes
// those symbols from this process), then loads its own application module,
// which works through the library's exported classes.
//
//   sensorhost [--library PATH] [--app PATH] --config MODULECONFIG.xml
//              [--ui-dir DIR] [--video-system N] [--wait-unit-ms N]
//              [--set ID=VALUE]... [--get ID]... [--all] [--wait-first-switch]
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace {

typedef int (*RunFunction)(int p_nArgc, char** p_ppArgv);

std::string optionValue(int p_nArgc, char** p_ppArgv, const char* p_szName, const char* p_szDefault)
{
    for (int i = 1; i + 1 < p_nArgc; ++i) {
        if (std::strcmp(p_ppArgv[i], p_szName) == 0) {
            return p_ppArgv[i + 1];
        }
    }
    return p_szDefault;
}

}  // namespace

int main(int argc, char** argv)
{
    // Line by line into a file too: a run that is stopped from outside
    // still shows how far it got.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string library = optionValue(argc, argv, "--library", SENSORHOST_DEFAULT_LIBRARY);
    const std::string app = optionValue(argc, argv, "--app", SENSORHOST_DEFAULT_APP);

    void* sensorctl = ::dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (sensorctl == nullptr) {
        std::printf("sensorhost: cannot load %s: %s\n", library.c_str(), ::dlerror());
        return 2;
    }
    std::printf("sensorhost: loaded %s\n", library.c_str());
    void* module = ::dlopen(app.c_str(), RTLD_NOW);
    if (module == nullptr) {
        std::printf("sensorhost: cannot load %s: %s\n", app.c_str(), ::dlerror());
        ::dlclose(sensorctl);
        return 2;
    }
    const RunFunction run = reinterpret_cast<RunFunction>(::dlsym(module, "sensorhost_run"));
    if (run == nullptr) {
        std::printf("sensorhost: %s has no sensorhost_run\n", app.c_str());
        ::dlclose(module);
        ::dlclose(sensorctl);
        return 2;
    }
    const int result = run(argc, argv);
    std::fflush(stdout);
    ::dlclose(module);
    ::dlclose(sensorctl);
    return result;
}
