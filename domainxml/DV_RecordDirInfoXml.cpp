#include "domainxml/DV_RecordDirInfoXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"

using namespace domainxml;

bool DV_RecordDirInfoXml::createDomainXmlNode(const std::vector<DV_RecordDirInfo>& dirs,
                                              SafePointer<DomainXmlNode>& out)
{
    using R = DV_RecordDirInfo;
    // The status comes before the alarm threshold, unlike in the record.
    return writeEach(out, dirs, "DV_RecordDirInfo", [](DomainXmlNode& entry, const R& dir) {
        return setAttributes(entry, dir,
            attribute("DV_DiskType", &R::getDiskType),
            attribute("DV_DiskName", &R::getDiskName),
            attribute("DV_GroupId", &R::getGroupId),
            attribute("DV_UsableSpace", &R::getUsableSpace),
            attribute("DV_FreeSpace", &R::getFreeSpace),
            attribute("DV_Attribute", &R::getAttribute),
            attribute("DV_EnableFlag", &R::getEnableFlag),
            attribute("DV_Status", &R::getStatus),
            attribute("DV_AlarmThreshold", &R::getAlarmThreshold),
            attribute("DV_FileSystem", &R::getFileSystem));
    });
}
