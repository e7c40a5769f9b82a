#include "oldconfig/OldDirConfigParser.h"

#include <algorithm>
#include <cstdio>

#include "oldconfig/OldXmlReaderFrame.h"
#include "oldconfig/OldXmlValue.h"
#include "technic/EncodedString.h"

namespace {

int intOf(const XmlConfigureItem& item, const char* name)
{
    int value = 0;
    OldXmlValue::readInt(item, name, value);
    return value;
}

int textIntOf(const XmlConfigureItem& item, const char* name)
{
    std::string text;
    OldXmlValue::readText(item, name, text);
    return OldXmlValue::textToInt(text);
}

// The stored disk name, decoded where the file keeps it encoded. A name that
// does not decode is empty. The decoded text is only handed to the record.
void storeDiskName(const XmlConfigureItem& item, bool decode, RecordDirInfo& info)
{
    std::string stored;
    OldXmlValue::readText(item, "diskName", stored);
    if (!decode) {
        info.setDiskName(stored.c_str());
        return;
    }
    std::string decoded;
    if (decodeString(stored, decoded) == 0) {
        decoded.clear();
    }
    info.setDiskName(decoded.c_str());
    std::fill(decoded.begin(), decoded.end(), '\0');
}

}  // namespace

bool OldDirConfigParser::parse(const std::string& path, std::vector<RecordDirInfo>& list, int charset,
                               const Layout& layout)
{
    // Read-only and never closed: nothing is written.
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOnly(path, charset, XmlConfigureTool::MODE_READ_ONLY)) {
        printf("parse(%s)error\n", path.c_str());
        return false;
    }
    SafePointer<XmlConfigureNode> node;
    if (!frame.getNode(layout.nodeName, node)) {
        if (layout.reportMissingNode) {
            printf("parse(%s),not find Node(%s)\n", path.c_str(), layout.nodeName);
        }
        return false;
    }
    std::vector<SafePointer<XmlConfigureItem> > items;
    if (!node->getItemList(items)) {
        return false;
    }
    for (const SafePointer<XmlConfigureItem>& item : items) {
        RecordDirInfo info;
        bool enableFlag = false;
        info.setStatus(intOf(*item, "status"));
        info.setDiskType(intOf(*item, "type"));
        storeDiskName(*item, layout.decodeDiskName, info);
        info.setGroupId(intOf(*item, "groupId"));
        info.setUsableSpace(textIntOf(*item, "usableSpace"));
        info.setFreeSpace(textIntOf(*item, "freeSpace"));
        info.setAttribute(intOf(*item, "attribute"));
        info.setAlarmThreshold(intOf(*item, "alarmThreshold"));
        OldXmlValue::readBool(*item, "enableFlag", enableFlag);
        info.setEnableFlag(enableFlag);
        info.setFileSystem(intOf(*item, "fileSystem"));
        list.push_back(info);
    }
    return true;
}
