#ifndef TESTS_EXTRACT_BOOTEDCAMERA_H
#define TESTS_EXTRACT_BOOTEDCAMERA_H

// A camera tree booted again and again by confextract, optionally under the
// file-call shim, and what the tests of those boots read from the sample:
// its migration list, its node table, the top-level nodes of the new files.

#include "extract/ConfiguerHandlerFactory.h"
#include "tests/extract/ExtractHarness.h"
#include "tests/extract/SampleCamera.h"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace harness {

const char* const kList = "/mnt/mtd/code/extract/ConfigFileXmlList.xml";
const char* const kNodes = "/mnt/mtd/code/extract/DeviceNodeInfo.xml";
const char* const kDomainDir = "/mnt/mtd/code/config_file/domain";

// A camera tree in a temporary FIRMWARE_ROOT, copied from another.
class BootedCamera {
public:
    explicit BootedCamera(const std::string& from)
    {
        m_root.setAsFirmwareRoot();
        std::filesystem::copy(from, m_root.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    BootedCamera(const BootedCamera&) = delete;
    BootedCamera& operator=(const BootedCamera&) = delete;

    // One boot; under the shim with these settings unless they are empty.
    RunResult boot(const std::vector<std::string>& settings = std::vector<std::string>())
    {
        std::vector<std::string> env;
        if (!settings.empty()) {
            env = childPreloadEnvironment(FW_FILE_SHIM);
            env.push_back("FW_SHIM_ROOT=" + m_root.path());
            env.insert(env.end(), settings.begin(), settings.end());
        }
        const RunResult result =
            runConfextract({m_root.under(kList), m_root.under(kNodes)}, m_scratch.under("/out.txt"), env);
        m_outs += result.out;
        return result;
    }

    std::map<std::string, std::string> tree() const { return snapshot(m_root.path()); }
    TempDir& root() { return m_root; }
    TempDir& scratch() { return m_scratch; }
    // What every boot printed.
    const std::string& outs() const { return m_outs; }

private:
    TempDir m_root;
    TempDir m_scratch;
    std::string m_outs;
};

inline std::string sampleList()
{
    return readWholeFile(pristineSampleTree() + kList);
}

// The list with the entry of an item moved right behind another's.
inline std::string listWithBehind(const std::string& list, const std::string& name, const std::string& behind)
{
    std::string moved = list;
    const std::string::size_type start = moved.find("\t\t<ConfigFile name=\"" + name + "\"");
    const std::string::size_type end = moved.find('\n', start) + 1;
    const std::string entry = moved.substr(start, end - start);
    moved.erase(start, end - start);
    const std::string::size_type other = moved.find("\t\t<ConfigFile name=\"" + behind + "\"");
    return moved.insert(moved.find('\n', other) + 1, entry);
}

// Whether a path of a tree is one of the new configuration files.
inline bool isNewConfigFile(const std::string& path)
{
    return path.compare(0, std::string(kDomainDir).size(), kDomainDir) == 0 && path.size() > 4 &&
           path.compare(path.size() - 4, 4, ".xml") == 0;
}

// Adds the top-level nodes of a new configuration file's text to nodes, by
// element name.
inline void addTopLevelNodes(const std::string& text, std::map<std::string, std::string>& nodes)
{
    std::istringstream in(text);
    std::string line;
    std::string name;
    while (std::getline(in, line)) {
        if (line.size() > 2 && line[0] == '\t' && line[1] == '<' && line[2] != '/') {
            name = line.substr(2, line.find_first_of(" />", 2) - 2);
        }
        if (!name.empty() && line.size() > 1 && line[0] == '\t') {
            nodes[name] += line + "\n";
        }
    }
}

// The element names (DomainNode) of the areas that these items write, by
// the sample's node table.
inline std::set<std::string> nodesWrittenBy(const std::vector<std::string>& items)
{
    const std::string table = readWholeFile(pristineSampleTree() + kNodes);
    std::set<std::string> nodes;
    for (const std::string& item : items) {
        for (const std::string& area : domainNamesWrittenBy(item)) {
            const std::string key = "DomainName=\"" + area + "\" DomainNode=\"";
            const std::string::size_type at = table.find(key);
            if (at != std::string::npos) {
                const std::string::size_type from = at + key.size();
                nodes.insert(table.substr(from, table.find('"', from) - from));
            }
        }
    }
    return nodes;
}

}  // namespace harness

#endif
