#ifndef OLDCONFIG_ALARMSETTINGCONFIG_H
#define OLDCONFIG_ALARMSETTINGCONFIG_H

#include <string>

#include "oldconfig/OldXmlReaderFrame.h"
#include "records/AlarmParam.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old alarm setting file ("AlarmSettingConfig.xml"): node
// "AlarmParam", lenient. Opens with a retry by creating.
class AlarmSettingConfig {
public:
    AlarmSettingConfig();
    ~AlarmSettingConfig();

    AlarmSettingConfig(const AlarmSettingConfig&) = delete;
    AlarmSettingConfig& operator=(const AlarmSettingConfig&) = delete;

    bool open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode);
    // True when the node "AlarmParam" exists.
    bool getAlarmParam(AlarmParam& param);
    bool close();

private:
    std::string m_strPath;
    int m_nMode;
    XmlConfigureTool m_tool;
    OldXmlReaderFrame m_frame;
};

#endif
