#ifndef OLDCONFIG_TIMEZONESETTINGCONFIG_H
#define OLDCONFIG_TIMEZONESETTINGCONFIG_H

#include <string>

#include "oldconfig/OldXmlReaderFrame.h"
#include "records/TimeZoneParam.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old time zone ("TimeZoneSettingConfig.xml"): node
// "TimeZoneParam", lenient. Opens with a retry by creating; a file that is
// there but does not load is first copied to the log directory by the
// shell-command daemon, and both steps go to the system log. The created
// document never replaces a file that is there: the damaged file stays as it
// is (the migration run keeps it aside once the new files are saved).
class TimeZoneSettingConfig {
public:
    TimeZoneSettingConfig();
    ~TimeZoneSettingConfig();

    TimeZoneSettingConfig(const TimeZoneSettingConfig&) = delete;
    TimeZoneSettingConfig& operator=(const TimeZoneSettingConfig&) = delete;

    bool open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode);
    // True when the node "TimeZoneParam" exists.
    bool getTimeZoneParam(TimeZoneParam& param);
    bool close();

    // Time-out of the copy command, in seconds.
    static const int kCopyTimeoutSeconds = 30;

private:
    std::string m_strPath;
    int m_nMode;
    XmlConfigureTool m_tool;
    OldXmlReaderFrame m_frame;
};

#endif
