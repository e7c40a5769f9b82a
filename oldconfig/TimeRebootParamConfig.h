#ifndef OLDCONFIG_TIMEREBOOTPARAMCONFIG_H
#define OLDCONFIG_TIMEREBOOTPARAMCONFIG_H

#include <string>

#include "oldconfig/OldXmlReaderFrame.h"
#include "records/TimeRebootParam.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old timed reboot ("TimeRebootParamConfig.xml"): the flag of
// node "TimeRebootParam" and the items of its sibling node "RebootTime",
// strict. Opens with an existence test first.
class TimeRebootParamConfig : public XmlConfigureTool {
public:
    TimeRebootParamConfig();
    ~TimeRebootParamConfig();

    bool open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode);
    // 0 read; -1 a node, the items or a value of an item missing; -2 the
    // flag missing. The list is stored only when every item is complete.
    int getTimeRebootParam(TimeRebootParam& param);
    bool close();

private:
    int m_nMode;
    OldXmlReaderFrame m_frame;
};

#endif
