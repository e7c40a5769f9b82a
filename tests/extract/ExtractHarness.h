#ifndef TESTS_EXTRACT_EXTRACTHARNESS_H
#define TESTS_EXTRACT_EXTRACTHARNESS_H

// Helpers of the confextract tests: a camera flash tree in a temporary
// FIRMWARE_ROOT, the argument files beside it, running the built program and
// taking a snapshot of the tree.

#include "tests/support/ChildProgram.h"
#include "tests/support/TempDir.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <ftw.h>
#include <map>
#include <sstream>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace harness {

const char* const kConfigDir = "/mnt/mtd/code/config_file";
const char* const kMachineInfo = "/mnt/mtd/code/factory_setting/machineinfo.ini";
const char* const kIpSetting = "/mnt/mtd/code/factory_setting/ipsetting.ini";
const char* const kCleanup1 = "sh /hd1/program/rm_config_bak_file.sh";
const char* const kCleanup2 = "rm /hd1/program/rm_config_bak_file.sh";

struct RunResult {
    int exitStatus;  // -1 when the program did not exit normally
    std::string out;
};

// Runs the built confextract with args; FIRMWARE_ROOT comes from this
// process's environment, with the entries of extraEnv ("NAME=value") added
// or replacing. Standard output is kept in outFile. With timeoutSeconds, a
// program still running after that long is killed (exit status -1).
inline RunResult runConfextract(const std::vector<std::string>& args, const std::string& outFile,
                                const std::vector<std::string>& extraEnv = std::vector<std::string>(),
                                int timeoutSeconds = 0)
{
    const std::vector<std::string> command = childCommand(FW_BINARY_DIR "/confextract", args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> envText;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const std::string& extra : extraEnv) {
            const std::string::size_type eq = extra.find('=');
            replaced = replaced || text.compare(0, eq + 1, extra, 0, eq + 1) == 0;
        }
        if (!replaced) {
            envText.push_back(text);
        }
    }
    envText.insert(envText.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (std::string& entry : envText) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    RunResult result{-1, std::string()};
    if (spawnChild(&pid, command, &actions, envp.data()) == 0) {
        int status = 0;
        pid_t done = 0;
        const int pollMs = 20;
        for (int waited = 0; timeoutSeconds > 0 && done == 0; waited += pollMs) {
            done = waitpid(pid, &status, WNOHANG);
            if (done == 0 && waited >= timeoutSeconds * 1000) {
                kill(pid, SIGKILL);
                break;
            }
            if (done == 0) {
                usleep(pollMs * 1000);
            }
        }
        if (done == 0) {
            done = waitpid(pid, &status, 0);
        }
        if (done == pid && WIFEXITED(status)) {
            result.exitStatus = WEXITSTATUS(status);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = readWholeFile(outFile);
    return result;
}

// Every entry under root: "path" -> content for files, "path/" -> "" for
// directories (paths relative to root, with their permission bits for
// directories). The command daemon's socket is left out.
inline std::map<std::string, std::string> snapshot(const std::string& root)
{
    static std::map<std::string, std::string>* s_out = nullptr;
    static std::string s_root;
    std::map<std::string, std::string> out;
    s_out = &out;
    s_root = root;
    nftw(
        root.c_str(),
        [](const char* path, const struct stat* info, int, struct FTW*) -> int {
            const std::string relative = std::string(path).substr(s_root.size());
            if (S_ISDIR(info->st_mode)) {
                (*s_out)[relative + "/"] = std::to_string(info->st_mode & 07777);
            } else if (S_ISREG(info->st_mode)) {
                (*s_out)[relative] = readWholeFile(path);
            }
            return 0;
        },
        16, FTW_PHYS);
    s_out = nullptr;
    return out;
}

// The node table text for entries of (DomainName, DomainNode, path).
struct NodeEntry {
    std::string domainName;
    std::string domainNode;
    std::string path;
};

inline std::string nodeTable(const std::vector<NodeEntry>& entries)
{
    std::string text = "<DeviceNodeConfig>\n\t<DeviceNodeInfoList>\n";
    for (const NodeEntry& e : entries) {
        text += "\t\t<DeviceNodeInfo DomainName=\"" + e.domainName + "\" DomainNode=\"" + e.domainNode +
                "\" DeviceNodeFilePath=\"" + e.path + "\" />\n";
    }
    return text + "\t</DeviceNodeInfoList>\n</DeviceNodeConfig>\n";
}

struct ListItem {
    std::string name;
    std::string mode;
    std::string isUpdata;
};

struct ModeEntry {
    std::string mode;
    std::string dir;
};

inline std::string migrationList(const std::vector<ListItem>& items, const std::vector<ModeEntry>& modes)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ConfigFileList>\n\t<ConfigFileXmlList>\n";
    for (const ListItem& i : items) {
        text += "\t\t<ConfigFile name=\"" + i.name + "\" mode=\"" + i.mode + "\" isUpdata=\"" + i.isUpdata + "\" />\n";
    }
    text += "\t</ConfigFileXmlList>\n\t<PathList>\n";
    for (const ModeEntry& m : modes) {
        text += "\t\t<Path mode=\"" + m.mode + "\" modeName=\"mode" + m.mode + "\" Dir=\"" + m.dir +
                "\" isDelete=\"true\" />\n";
    }
    return text + "\t</PathList>\n</ConfigFileList>\n";
}

// One line of the shim's call record (FW_SHIM_LOG_FILE): "<n> <call>
// <path>[ <second path>]".
struct ShimCall {
    long n;
    std::string call;
    std::string paths;
};

inline std::vector<ShimCall> parseCallLog(const std::string& text)
{
    std::vector<ShimCall> calls;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        ShimCall call{0, std::string(), std::string()};
        fields >> call.n >> call.call;
        std::getline(fields >> std::ws, call.paths);
        calls.push_back(call);
    }
    return calls;
}

inline std::vector<ShimCall> readCallLog(const std::string& path)
{
    return parseCallLog(readWholeFile(path));
}

// The count of the first call of the record that is `call` on a path that
// ends with `suffix` (and at or after `from`); 0 when none is.
inline long findCall(const std::vector<ShimCall>& calls, const std::string& call, const std::string& suffix,
                     long from = 0)
{
    for (const ShimCall& c : calls) {
        if (c.n >= from && c.call == call && c.paths.size() >= suffix.size() &&
            c.paths.compare(c.paths.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return c.n;
        }
    }
    return 0;
}

}  // namespace harness

#endif
