#ifndef OLDCONFIG_RECORDPOLICYCONFIG_H
#define OLDCONFIG_RECORDPOLICYCONFIG_H

#include <string>
#include <vector>

#include "records/RecordPolicy.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"

// Reader of the old record-policy file ("RecordPolicyInfo.xml"): every
// "RecordPolicy" node with its alarm, schedule and manual parts. Each call
// opens the file on its own; a missing file is created with the root
// "RecordPolicyList".
class RecordPolicyConfig {
public:
    RecordPolicyConfig(int mode, const std::string& path);
    ~RecordPolicyConfig();

    // Appends one entry per policy. False when the file can be neither
    // opened nor created, or a policy lacks a required value or its alarm or
    // schedule part (the entries before it stay).
    bool getRecordPolicyList(std::vector<RecordPolicy>& list);

private:
    bool readAlarmRecordPolicy(SafePointer<XmlConfigureNode> node, AlarmRecordPolicy& policy);
    bool readScheduleRecordPolicy(SafePointer<XmlConfigureNode> node, ScheduleRecordPolicy& policy);
    bool readManualRecordPolicy(SafePointer<XmlConfigureNode> node, ManualRecordPolicy& policy);

    int m_nMode;
    std::string m_strPath;
};

#endif
