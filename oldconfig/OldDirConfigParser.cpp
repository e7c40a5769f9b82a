#include "oldconfig/OldDirConfigParser.h"

#include <cstdio>

#include "oldconfig/OldXmlReaderFrame.h"
#include "oldconfig/OldXmlValue.h"
#include "oldconfig/StoredCredential.h"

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

// The stored disk name, decoded where the file keeps it encoded (the field's
// bound applies to the decoded name). A name that does not decode is empty.
// The decoded text is only handed to the record.
void storeDiskName(const XmlConfigureItem& item, bool decode, RecordDirInfo& info, std::size_t index,
                   RejectedValues* rejected)
{
    std::string stored;
    OldXmlValue::readText(item, "diskName", stored);
    std::string decoded;
    if (!decode) {
        decoded = stored;
    } else if (!StoredCredential::decode(stored, decoded) && rejected != nullptr) {
        rejected->push_back({index, "disk name", RejectedValue::kUndecodable});
    }
    if (!info.setDiskName(decoded.c_str()) && rejected != nullptr) {
        rejected->push_back({index, "disk name", RejectedValue::kTooLong});
    }
    StoredCredential::wipe(decoded);
}

}  // namespace

bool OldDirConfigParser::parse(const std::string& path, std::vector<RecordDirInfo>& list, int charset,
                               const Layout& layout, RejectedValues* rejected)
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
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SafePointer<XmlConfigureItem>& item = items[i];
        RecordDirInfo info;
        bool enableFlag = false;
        info.setStatus(intOf(*item, "status"));
        info.setDiskType(intOf(*item, "type"));
        storeDiskName(*item, layout.decodeDiskName, info, i, rejected);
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
