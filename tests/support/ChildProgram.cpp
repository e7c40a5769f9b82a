#include "tests/support/ChildProgram.h"

#include "tests/ChildEmulator.h"

#include <iterator>

extern char** environ;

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

int spawnChild(pid_t* p_pid, const std::vector<std::string>& p_command, const posix_spawn_file_actions_t* p_actions,
               char* const* p_envp)
{
    std::vector<char*> argv;
    for (const std::string& word : p_command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    return ::posix_spawn(p_pid, argv[0], p_actions, nullptr, argv.data(), p_envp != nullptr ? p_envp : environ);
}

std::string childPreloadEntry(const std::string& p_strLibrary)
{
    // qemu-user passes QEMU_SET_ENV's assignments to the emulated program only.
    return (childEmulator().empty() ? "LD_PRELOAD=" : "QEMU_SET_ENV=LD_PRELOAD=") + p_strLibrary;
}
