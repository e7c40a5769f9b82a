#ifndef TESTS_SUPPORT_CHILDPROGRAM_H
#define TESTS_SUPPORT_CHILDPROGRAM_H

#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

// Programs of this build that a test starts as a child (confextract,
// commanddaemon, sensorhost, the test program itself for a death test). In a
// cross build they cannot run on the build machine by themselves: the build's
// emulator (CMAKE_CROSSCOMPILING_EMULATOR) and its options go in front. In a
// native build the emulator is empty and the program runs as it is.

// The emulator words (empty in a native build).
const std::vector<std::string>& childEmulator();

// The argument vector that starts p_strProgram with p_args.
std::vector<std::string> childCommand(const std::string& p_strProgram,
                                      const std::vector<std::string>& p_args = {});

// The same as the start of a command line for sh: every word quoted.
std::string childShellCommand(const std::string& p_strProgram);

// posix_spawn of p_command (as made by childCommand) with p_envp, or this
// process's environment when it is null; returns posix_spawn's result.
// Through an emulator, a child that has not got to its program within 5 s
// (stuck in the emulator's fork) is killed and spawned again, three times
// at most; EAGAIN (and -1 for the id) when every try was stuck.
int spawnChild(pid_t* p_pid, const std::vector<std::string>& p_command,
               const posix_spawn_file_actions_t* p_actions, char* const* p_envp = nullptr);

// The environment entry that preloads the shared library p_strLibrary into
// a child: LD_PRELOAD for a native child; through an emulator, the entry that
// has the emulator set it for the program it runs (the emulator itself must
// not load a library built for the target).
std::string childPreloadEntry(const std::string& p_strLibrary);

// The environment entries that preload p_strLibrary into a child: the entry
// above and, in a sanitizer build, the option that lets the sanitizer
// runtime come after the preloaded library.
std::vector<std::string> childPreloadEnvironment(const std::string& p_strLibrary);

// Runs p_strProgram with p_args under the file-call shim p_strShim, whose
// files are those under p_strRoot, with these further environment entries
// ("NAME=value", the shim's settings) before this process's own; its exit
// status, -1 when it did not exit, -2 when it could not be started.
int runChildUnderShim(const std::string& p_strShim, const std::string& p_strRoot, const std::string& p_strProgram,
                      const std::vector<std::string>& p_args, const std::vector<std::string>& p_settings);

// Starts p_strProgram with p_args and these environment entries ("NAME=value")
// in place of this process's entries of the same names, the rest of this
// process's environment after them; its output and errors go to
// p_strOutFile. The child's id, or -1 when it could not be started.
pid_t startChildWithOutput(const std::string& p_strProgram, const std::vector<std::string>& p_args,
                           const std::vector<std::string>& p_env, const std::string& p_strOutFile);

// Waits for a child: its exit status, -1 when it did not exit, -2 when
// there is no such child.
int waitForChild(pid_t p_pid);

// Waits for a child for at most p_nSeconds, as waitForChild. A child still
// running then is described in p_strStuck (each of its threads: name,
// state, the system call and kernel function it waits in), killed and
// reaped, and -3 is returned; p_strStuck is left as it is otherwise.
int waitForChildWithin(pid_t p_pid, int p_nSeconds, std::string& p_strStuck);

// The state letter (R, S, Z, ...) of thread p_nThread of process p_pid
// from /proc ('?' when it cannot be read: gone). The main thread's id is
// the process's.
char threadState(pid_t p_pid, pid_t p_nThread);

// The path of this process's program, from /proc (empty when it cannot be
// read): a test that runs itself as a child.
std::string programOfThisProcess();

// The command line of p_pid as /proc gives it: each word ended by a NUL;
// empty when it cannot be read.
std::string commandLineOf(pid_t p_pid);

// Where each thread of p_pid is, a line each: "<tid> <name> state <S>
// syscall <...> wchan <...>" (from /proc).
std::string threadStates(pid_t p_pid);

// The processes below p_pid, children before their own.
std::vector<pid_t> childrenOf(pid_t p_pid);

#endif
