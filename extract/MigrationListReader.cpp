#include "extract/MigrationListReader.h"

#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"
#include "technic/XmlFile.h"

#include <strings.h>

namespace {

// The file's text to the document's root element.
bool loadListRoot(const std::string& listPath, SafePointer<DomainXmlNode>& root)
{
    std::string text;
    if (!XmlFile::readFile(listPath, text)) {
        return false;
    }
    return DomainXmlNode::parseXmlString(text, root);
}

// The entries named entryName of the first listName child of root.
bool getListEntries(const SafePointer<DomainXmlNode>& root, const char* listName, const char* entryName,
                    std::vector<SafePointer<DomainXmlNode> >& entries)
{
    SafePointer<DomainXmlNode> list;
    if (!root->getChildNode(listName, list)) {
        return false;
    }
    return list->getChildNodeList(entryName, entries);
}

// A present attribute always sets the field (a text without a leading number
// gives 0); a missing one leaves the default.
void readInt(const SafePointer<DomainXmlNode>& node, const char* name, int& field)
{
    int value = 0;
    if (node->getProperty(name, value)) {
        field = value;
    }
}

// True only for "true" in any letter case; every other present value gives
// false; a missing one leaves the default.
void readBool(const SafePointer<DomainXmlNode>& node, const char* name, bool& field)
{
    std::string text;
    if (!node->getProperty(name, text)) {
        return;
    }
    field = strcasecmp(text.c_str(), "true") == 0;
}

}  // namespace

bool getConfigFileInfoExList(const std::string& listPath, std::vector<ConfigFileInfoEx>& items)
{
    SafePointer<DomainXmlNode> root;
    if (!loadListRoot(listPath, root)) {
        return false;
    }
    std::vector<SafePointer<DomainXmlNode> > entries;
    if (!getListEntries(root, "ConfigFileXmlList", "ConfigFile", entries)) {
        return false;
    }
    items.reserve(items.size() + entries.size());
    for (const SafePointer<DomainXmlNode>& entry : entries) {
        ConfigFileInfoEx item;
        std::string name;
        if (entry->getProperty("name", name)) {
            item.setName(name);
        }
        int mode = item.getMode();
        readInt(entry, "mode", mode);
        item.setMode(mode);
        bool isUpdata = item.getIsUpdata();
        readBool(entry, "isUpdata", isUpdata);
        item.setIsUpdata(isUpdata);
        items.push_back(item);
    }
    return true;
}

bool getConfigFilePathInfoList(const std::string& listPath, std::vector<ConfigFilePathInfo>& paths)
{
    SafePointer<DomainXmlNode> root;
    if (!loadListRoot(listPath, root)) {
        return false;
    }
    std::vector<SafePointer<DomainXmlNode> > entries;
    if (!getListEntries(root, "PathList", "Path", entries)) {
        return false;
    }
    paths.reserve(paths.size() + entries.size());
    for (const SafePointer<DomainXmlNode>& entry : entries) {
        ConfigFilePathInfo info;
        int mode = info.getMode();
        readInt(entry, "mode", mode);
        info.setMode(mode);
        std::string text;
        if (entry->getProperty("modeName", text)) {
            info.setModeName(text);
        }
        text.clear();
        if (entry->getProperty("Dir", text)) {
            info.setDir(text);
        }
        bool isDelete = info.getIsDelete();
        readBool(entry, "isDelete", isDelete);
        info.setIsDelete(isDelete);
        paths.push_back(info);
    }
    return true;
}
