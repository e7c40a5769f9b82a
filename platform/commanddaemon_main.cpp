// Stand-in shell-command daemon for the sample run.
//
//   commanddaemon [--socket PATH] [--log PATH] [--reply N] [--run]
//
// --socket  socket to listen on (default: firmwarePath("/var/run/systemd.sock"))
// --log     file that gets one line per command (default: commanddaemon.log
//           beside the socket)
// --reply   result sent back for every command (default 0)
// --run     really run each command through /bin/sh -c and reply its exit status
//
// Prints "commanddaemon pid <pid> ready on <socket>" once it listens; ends on
// SIGTERM or SIGINT and removes its socket.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/CommandDaemon.h"

namespace {

CommandDaemon* g_daemon = nullptr;

void onStopSignal(int)
{
    if (g_daemon != nullptr) {
        g_daemon->requestStop();
    }
}

int usage(const char* program)
{
    std::fprintf(stderr, "usage: %s [--socket PATH] [--log PATH] [--reply N] [--run]\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string socketPath;
    std::string logPath;
    long reply = 0;
    bool run = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--run") {
            run = true;
        } else if ((option == "--socket" || option == "--log" || option == "--reply") && i + 1 < argc) {
            const char* value = argv[++i];
            if (option == "--socket") {
                socketPath = value;
            } else if (option == "--log") {
                logPath = value;
            } else {
                char* end = nullptr;
                reply = std::strtol(value, &end, 10);
                if (end == value || *end != '\0') {
                    return usage(argv[0]);
                }
            }
        } else {
            return usage(argv[0]);
        }
    }

    CommandDaemon daemon(socketPath);
    if (logPath.empty()) {
        const std::string::size_type slash = daemon.socketPath().rfind('/');
        logPath = (slash == std::string::npos ? std::string() : daemon.socketPath().substr(0, slash + 1)) +
                  "commanddaemon.log";
    }
    daemon.setLogPath(logPath);
    daemon.setReply(static_cast<std::int32_t>(reply));
    daemon.setRunCommands(run);
    if (!daemon.open()) {
        return 1;
    }

    g_daemon = &daemon;
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::printf("commanddaemon pid %d ready on %s\n", static_cast<int>(::getpid()), daemon.socketPath().c_str());
    std::fflush(stdout);
    daemon.serve();
    daemon.stop();
    g_daemon = nullptr;
    return 0;
}
