#ifndef OLDCONFIG_I3GPOLICYPARAMCONFIG_H
#define OLDCONFIG_I3GPOLICYPARAMCONFIG_H

#include <string>

#include "oldconfig/OldXmlReaderFrame.h"
#include "records/I3GMessageConnectPolicyParam.h"
#include "records/I3GPolicyParam.h"
#include "records/I3GTimeConnectPolicyParam.h"
#include "records/ScheduleTimeParam.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old 3G connection policy ("I3GPolicyParamConfig.xml"):
// every node "I3GPolicyParam" with its children "3GMessageConnectPolicyParam"
// and "3GTimeConnectPolicyParam" (the latter with a weekly schedule), read
// into one record; every value optional. Opens with a retry by creating.
class I3GPolicyParamConfig {
public:
    I3GPolicyParamConfig();
    ~I3GPolicyParamConfig();

    I3GPolicyParamConfig(const I3GPolicyParamConfig&) = delete;
    I3GPolicyParamConfig& operator=(const I3GPolicyParamConfig&) = delete;

    bool open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode);
    bool close();
    // True when the file holds at least one "I3GPolicyParam" node.
    bool getI3GPolicyParam(I3GPolicyParam& param);

private:
    void readI3GMessageConnectPolicyParam(const SafePointer<XmlConfigureNode>& node,
                                          I3GMessageConnectPolicyParam& param);
    void readI3GTimeConnectPolicyParam(const SafePointer<XmlConfigureNode>& node, I3GTimeConnectPolicyParam& param);
    // The shared weekly schedule, in the form without device and camera id.
    bool readScheduleTimeParam(const SafePointer<XmlConfigureNode>& node, ScheduleTimeParam& schedule);

    std::string m_strPath;
    int m_nMode;
    XmlConfigureTool m_tool;
    OldXmlReaderFrame m_frame;
};

#endif
