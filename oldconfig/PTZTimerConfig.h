#ifndef OLDCONFIG_PTZTIMERCONFIG_H
#define OLDCONFIG_PTZTIMERCONFIG_H

#include <string>
#include <vector>

#include "records/PTZTimerParam.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"

// Reader of the old PTZ timer file ("PTZTimerConfigure.xml"): one timer per
// "PTZTimerParam" node with its date and timed operations. A file that
// cannot be opened is created with the empty root "PTZTimer" (only where
// no file exists) and the call succeeds with nothing read.
class PTZTimerConfig {
public:
    PTZTimerConfig(int mode, const std::string& path);
    ~PTZTimerConfig();

    bool getPTZTimerParamList(std::vector<PTZTimerParam>& list);

private:
    // All ten values of the first "TimeStruct" child; false at the first
    // one missing.
    bool getTimeStruct(SafePointer<XmlConfigureNode> node, TimeStruct& timeStruct);
    // The complete items of the first "PTZTimerTimeSegment" child; false
    // when there is no such child.
    bool getPTZTimerTimeSegmentList(SafePointer<XmlConfigureNode> node, std::vector<PTZTimerTimeSegment>& segments);

    int m_nMode;
    std::string m_strPath;
};

#endif
