#include "tests/support/ChildProgram.h"

#include "tests/ChildEmulator.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The first line of a /proc file, or "?" when it cannot be read.
std::string procLine(const std::string& p_strPath)
{
    std::ifstream file(p_strPath);
    std::string line;
    return std::getline(file, line) ? line : std::string("?");
}

}  // namespace

char threadState(pid_t p_pid, pid_t p_nThread)
{
    const std::string stat =
        procLine("/proc/" + std::to_string(p_pid) + "/task/" + std::to_string(p_nThread) + "/stat");
    const std::string::size_type close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '?';
}

std::string programOfThisProcess()
{
    char path[4096] = {0};
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

std::string commandLineOf(pid_t p_pid)
{
    std::ifstream file("/proc/" + std::to_string(p_pid) + "/cmdline");
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string threadStates(pid_t p_pid)
{
    const std::string base = "/proc/" + std::to_string(p_pid) + "/task";
    std::ostringstream text;
    DIR* tasks = ::opendir(base.c_str());
    if (tasks == nullptr) {
        return "no thread list at " + base + "\n";
    }
    while (const struct dirent* entry = ::readdir(tasks)) {
        const std::string tid = entry->d_name;
        if (tid == "." || tid == "..") {
            continue;
        }
        const std::string dir = base + "/" + tid;
        text << tid << " " << procLine(dir + "/comm") << " state " << threadState(p_pid, std::atoi(tid.c_str()))
             << " syscall " << procLine(dir + "/syscall") << " wchan " << procLine(dir + "/wchan") << "\n";
    }
    ::closedir(tasks);
    return text.str();
}

std::vector<pid_t> childrenOf(pid_t p_pid)
{
    std::vector<pid_t> children;
    const std::string base = "/proc/" + std::to_string(p_pid) + "/task";
    DIR* tasks = ::opendir(base.c_str());
    if (tasks == nullptr) {
        return children;
    }
    while (const struct dirent* entry = ::readdir(tasks)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream list(base + "/" + entry->d_name + "/children");
        pid_t child = 0;
        while (list >> child) {
            children.push_back(child);
            for (pid_t below : childrenOf(child)) {
                children.push_back(below);
            }
        }
    }
    ::closedir(tasks);
    return children;
}

const std::vector<std::string>& childEmulator()
{
    static const std::vector<std::string> s_words(std::begin(kChildEmulator), std::end(kChildEmulator) - 1);
    return s_words;
}

std::vector<std::string> childCommand(const std::string& p_strProgram, const std::vector<std::string>& p_args)
{
    std::vector<std::string> command = childEmulator();
    command.push_back(p_strProgram);
    command.insert(command.end(), p_args.begin(), p_args.end());
    return command;
}

std::string childShellCommand(const std::string& p_strProgram)
{
    std::string line;
    for (const std::string& word : childCommand(p_strProgram)) {
        line += line.empty() ? "'" : " '";
        for (char c : word) {
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        line += "'";
    }
    return line;
}

namespace {

// How long a child may take to get from its spawn to its own program.
const int kExecSeconds = 5;
const int kSpawnTries = 3;

// True once p_pid runs p_command (its command line is p_command's words),
// or has ended already; false when it is still the spawning program's copy
// after p_nSeconds.
bool reachedItsProgram(pid_t p_pid, const std::vector<std::string>& p_command, int p_nSeconds)
{
    std::string expected;
    for (const std::string& word : p_command) {
        expected += word;
        expected += '\0';
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(p_nSeconds);
    for (;;) {
        const char state = threadState(p_pid, p_pid);
        if (state == '?' || state == 'Z' || commandLineOf(p_pid) == expected) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        usleep(2 * 1000);
    }
}

}  // namespace

int spawnChild(pid_t* p_pid, const std::vector<std::string>& p_command, const posix_spawn_file_actions_t* p_actions,
               char* const* p_envp)
{
    std::vector<char*> argv;
    for (const std::string& word : p_command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    // Through the emulator a spawn is a fork of the emulator. A fork of a
    // program whose other threads run at that moment can leave the child
    // waiting for ever on a lock one of them held, before it gets to its
    // own program: such a child has done nothing yet, is killed and the
    // spawn made again.
    for (int attempt = 1;; ++attempt) {
        const int result =
            ::posix_spawn(p_pid, argv[0], p_actions, nullptr, argv.data(), p_envp != nullptr ? p_envp : environ);
        if (result != 0 || childEmulator().empty() || reachedItsProgram(*p_pid, p_command, kExecSeconds)) {
            return result;
        }
        std::fprintf(stderr, "child %d stuck before it ran %s (try %d of %d): killed\n%s", static_cast<int>(*p_pid),
                     p_command.size() > childEmulator().size() ? p_command[childEmulator().size()].c_str() : "",
                     attempt, kSpawnTries, threadStates(*p_pid).c_str());
        kill(*p_pid, SIGKILL);
        waitpid(*p_pid, nullptr, 0);
        if (attempt == kSpawnTries) {
            *p_pid = -1;
            return EAGAIN;
        }
    }
}

std::string childPreloadEntry(const std::string& p_strLibrary)
{
    // qemu-user passes QEMU_SET_ENV's assignments to the emulated program only.
    return (childEmulator().empty() ? "LD_PRELOAD=" : "QEMU_SET_ENV=LD_PRELOAD=") + p_strLibrary;
}

std::vector<std::string> childPreloadEnvironment(const std::string& p_strLibrary)
{
    std::vector<std::string> env = {childPreloadEntry(p_strLibrary)};
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer runtime then comes after the preloaded library.
    const char* asan = getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr && asan[0] != '\0' ? std::string(asan) + ":" : "") +
                  "verify_asan_link_order=0");
#endif
    return env;
}

int runChildUnderShim(const std::string& p_strShim, const std::string& p_strRoot, const std::string& p_strProgram,
                      const std::vector<std::string>& p_args, const std::vector<std::string>& p_settings)
{
    std::vector<std::string> envText = childPreloadEnvironment(p_strShim);
    envText.push_back("FW_SHIM_ROOT=" + p_strRoot);
    envText.insert(envText.end(), p_settings.begin(), p_settings.end());
    for (char** entry = environ; *entry != nullptr; ++entry) {
        envText.push_back(*entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : envText) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (spawnChild(&pid, childCommand(p_strProgram, p_args), nullptr, envp.data()) != 0) {
        return -2;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t startChildWithOutput(const std::string& p_strProgram, const std::vector<std::string>& p_args,
                           const std::vector<std::string>& p_env, const std::string& p_strOutFile)
{
    std::vector<std::string> envText = p_env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const std::string& extra : p_env) {
            replaced = replaced || text.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0;
        }
        if (!replaced) {
            envText.push_back(text);
        }
    }
    std::vector<char*> envp;
    for (std::string& entry : envText) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, p_strOutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (spawnChild(&pid, childCommand(p_strProgram, p_args), &actions, envp.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int waitForChild(pid_t p_pid)
{
    int status = 0;
    if (p_pid < 0 || waitpid(p_pid, &status, 0) != p_pid) {
        return -2;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int waitForChildWithin(pid_t p_pid, int p_nSeconds, std::string& p_strStuck)
{
    if (p_pid < 0) {
        return -2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(p_nSeconds);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(p_pid, &status, WNOHANG);
        if (done == p_pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (done < 0 && errno != EINTR) {
            return -2;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        usleep(5 * 1000);
    }
    p_strStuck = "pid " + std::to_string(p_pid) + " still running after " + std::to_string(p_nSeconds) + " s:\n" +
                 threadStates(p_pid);
    kill(p_pid, SIGKILL);
    waitForChild(p_pid);
    return -3;
}
