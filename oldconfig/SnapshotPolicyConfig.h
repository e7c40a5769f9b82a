#ifndef OLDCONFIG_SNAPSHOTPOLICYCONFIG_H
#define OLDCONFIG_SNAPSHOTPOLICYCONFIG_H

#include <string>
#include <vector>

#include "records/SnapshotPolicy.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"

// Reader of the old snapshot-policy file ("SnapshotPolicyInfo.xml"): every
// "SnapshotPolicy" node with its alarm, schedule and upload parts, every
// value optional. Each call opens the file read-only on its own; nothing is
// created or written.
class SnapshotPolicyConfig {
public:
    SnapshotPolicyConfig(int mode, const std::string& path);
    ~SnapshotPolicyConfig();

    // Appends one entry per policy; false when the file does not open or
    // holds no policy.
    bool getSnapshotPolicyList(std::vector<SnapshotPolicy>& list);

private:
    bool readAlarmSnapshotPolicy(SafePointer<XmlConfigureNode> node, AlarmSnapshotPolicy& policy);
    bool readScheduleSnapshotPolicy(SafePointer<XmlConfigureNode> node, ScheduleSnapshotPolicy& policy);
    bool readUploadPolicy(SafePointer<XmlConfigureNode> node, UploadPolicy& policy);
    bool readSnapshotParameter(SafePointer<XmlConfigureNode> node, SnapshotParameter& parameter);
    bool readVideoResolution(SafePointer<XmlConfigureNode> node, VideoResolution& resolution);

    int m_nMode;
    std::string m_strPath;
};

#endif
