// moduleemulator: a camera module on a pseudo-terminal, for trying
// sensorctl by hand and in scripts.
//
//   moduleemulator --link NAME [--baud N] [--set KEY=VALUE]...
//
// Prints "pty <device>" once the line is open, then one line per frame
// received ("> ..."), reply sent ("< ...") and frame refused ("! ...") until
// it gets SIGTERM or SIGINT.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "tests/sensor/support/EmulatedLinkCatalog.h"
#include "tests/sensor/support/ModuleEmulator.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

int usage()
{
    std::fprintf(stderr, "usage: moduleemulator --link NAME [--baud N] [--set KEY=VALUE]...\nlinks:");
    for (const std::string& name : EmulatedLinkCatalog::names()) {
        std::fprintf(stderr, " %s", name.c_str());
    }
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string linkName;
    int baud = 0;
    std::vector<std::string> settings;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            return usage();
        }
        const std::string value = argv[++i];
        if (option == "--link") {
            linkName = value;
        } else if (option == "--baud") {
            baud = std::atoi(value.c_str());
        } else if (option == "--set") {
            settings.push_back(value);
        } else {
            return usage();
        }
    }
    std::unique_ptr<EmulatedLink> link = EmulatedLinkCatalog::create(linkName);
    if (!link) {
        return usage();
    }
    for (const std::string& setting : settings) {
        const std::size_t equal = setting.find('=');
        if (equal == std::string::npos || !link->configure(setting.substr(0, equal), setting.substr(equal + 1))) {
            std::fprintf(stderr, "moduleemulator: unknown setting %s\n", setting.c_str());
            return 2;
        }
    }
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    ModuleEmulator emulator(std::move(link));
    if (!emulator.isOpen()) {
        std::fprintf(stderr, "moduleemulator: no pseudo-terminal\n");
        return 1;
    }
    emulator.setBaudRate(baud);
    emulator.setTranscriptSink([](const std::string& p_strLine) {
        std::printf("%s\n", p_strLine.c_str());
        std::fflush(stdout);
    });
    std::printf("pty %s\n", emulator.slaveName().c_str());
    std::fflush(stdout);
    while (g_stop == 0) {
        ::usleep(20000);
    }
    return 0;
}
