#ifndef OLDCONFIG_NETWORKALARMPARAMCONFIG_H
#define OLDCONFIG_NETWORKALARMPARAMCONFIG_H

#include "records/AlarmOutAction.h"
#include "records/AlarmPTZAction.h"
#include "records/NetworkAlarmEvent.h"
#include "records/NetworkAlarmParam.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlConfigureTool.h"

#include <string>
#include <vector>

// Reader of the old network alarm file, always at its fixed device path:
// node NetworkAlarmParam (Interval) under the root, its NetworkAlarmEventList
// with one NetworkAlarmEvent node per network card, each with its flag and
// its two action lists, read leniently (missing values take defaults).
class NetworkAlarmParamConfig : public XmlConfigureTool {
public:
    static const char* const kPath;

    NetworkAlarmParamConfig();

    // 0, or -301 when the file cannot be opened.
    int open(int p_nMode);
    // 0, or -302 when writing the document back fails.
    int close();

    // Replaces the record with the file's settings. 0; -513 when the file
    // cannot be opened (record untouched); -302 from close.
    int readNetworkAlarmParam(NetworkAlarmParam& p_oParam);
    // Reads node NetworkAlarmParam (defaults when it is missing) into the record.
    void parseNetworkAlarmParam(NetworkAlarmParam& p_oParam);
    // Appends one record per event node of the parent's NetworkAlarmEventList; always true.
    bool readNetworkAlarmEventList(const SafePointer<XmlConfigureNode>& p_pParent,
                                   std::vector<NetworkAlarmEvent>& p_vecEvents);

    bool readAlarmOutActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                std::vector<AlarmOutAction>& p_vecOut);
    bool readAlarmPTZActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                std::vector<AlarmPTZAction>& p_vecOut);
    static bool isTrue(const std::string& p_strText);
};

#endif
