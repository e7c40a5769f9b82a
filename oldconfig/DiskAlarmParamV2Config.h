#ifndef OLDCONFIG_DISKALARMPARAMV2CONFIG_H
#define OLDCONFIG_DISKALARMPARAMV2CONFIG_H

#include "records/AlarmOutAction.h"
#include "records/AlarmPTZAction.h"
#include "records/DiskAlarmParamV2.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlConfigureTool.h"

#include <string>
#include <vector>

// Reader of the old disk alarm file, always at its fixed device path: node
// DiskAlarmParamV2 under the root with its flag, interval and threshold and
// its two action lists, read leniently (missing values take defaults).
class DiskAlarmParamV2Config : public XmlConfigureTool {
public:
    static const char* const kPath;

    DiskAlarmParamV2Config();

    // 0, or -301 when the file cannot be opened.
    int open(int p_nMode);
    // 0, or -302 when writing the document back fails.
    int close();

    // Replaces the record with the file's settings. 0; -513 when the file
    // cannot be opened (record untouched); -302 from close.
    int readDiskAlarmParam(DiskAlarmParamV2& p_oParam);
    // Reads node DiskAlarmParamV2 (defaults when it is missing) into the record.
    void parseDiskAlarmParam(DiskAlarmParamV2& p_oParam);

    bool readAlarmOutActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                std::vector<AlarmOutAction>& p_vecOut);
    bool readAlarmPTZActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                std::vector<AlarmPTZAction>& p_vecOut);
    static bool isTrue(const std::string& p_strText);
};

#endif
