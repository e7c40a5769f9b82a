// Old-format configuration files (XmlConfigureTool and its views). The first
// input byte picks the caller's charset (GB2312 or UTF-8), the rest is the
// file. Every node and item is walked and read; a file opened for writing is
// closed (written back) and must then open again with the same nodes.

#include "fuzz/FuzzInputFile.h"
#include "fuzz/StandardOutput.h"
#include "technic/XmlConfigureTool.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

typedef SafePointer<XmlConfigureNode> NodePtr;
typedef SafePointer<XmlConfigureItem> ItemPtr;

// Reads every node below the list, breadth first, and returns their names
// in the order met.
std::string walk(std::vector<NodePtr> nodes)
{
    std::string names;
    for (std::size_t i = 0; i < nodes.size() && i < 10000; ++i) {
        NodePtr node = nodes[i];
        std::string name;
        if (node->getNodeName(name)) {
            names += name + "\n";
        }
        int number = 0;
        bool flag = false;
        std::string text;
        node->getProperty("value", number);
        node->getProperty("enable", flag);
        node->getProperty("name", text);
        SafePointer<XmlConfigureNode> child;
        node->getConfigNode(name, child);
        std::vector<ItemPtr> items;
        node->getItemList(items);
        for (ItemPtr& item : items) {
            double real = 0;
            item->getProperty("value", number);
            item->getProperty("value", text);
            item->getProperty("value", real);
            item->getProperty("enable", flag);
        }
        node->getAllConfigNodeList(nodes);
    }
    return names;
}

std::string openAndWalk(XmlConfigureTool& tool, const std::string& path, int charset, bool& opened)
{
    opened = tool.open(path, charset, XmlConfigureTool::MODE_READ_WRITE);
    std::vector<NodePtr> top;
    tool.getAllConfigNodeList(top);
    NodePtr first;
    tool.getConfigNode("N", first);
    return walk(top);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const int charset = (data[0] & 1) != 0 ? 1 : 0;
    static FuzzInputFile file("old.xml");
    file.write(data + 1, size - 1);

    XmlConfigureTool tool;
    bool opened = false;
    const std::string names = openAndWalk(tool, file.path(), charset, opened);
    if (!opened) {
        return 0;
    }
    if (!tool.close()) {
        return 0;  // nothing this charset can write; the file stays as it was
    }

    XmlConfigureTool again;
    bool reopened = false;
    const std::string namesAgain = openAndWalk(again, file.path(), charset, reopened);
    if (!reopened) {
        std::fprintf(stderr, "a file written by close does not open again\n");
        std::abort();
    }
    if (namesAgain != names) {
        std::fprintf(stderr, "the nodes changed when written and read again:\n%s---\n%s", names.c_str(),
                     namesAgain.c_str());
        std::abort();
    }
    return 0;
}
