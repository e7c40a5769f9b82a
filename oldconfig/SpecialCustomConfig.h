#ifndef OLDCONFIG_SPECIALCUSTOMCONFIG_H
#define OLDCONFIG_SPECIALCUSTOMCONFIG_H

#include <string>

#include "oldconfig/OldXmlReaderFrame.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old display switches ("SpecialCustomConfig.xml"): one node
// per switch with the value "ShowFlag". Each getter is false when its node
// is missing; a missing value leaves the caller's bool untouched. Opens with
// a retry by creating.
class SpecialCustomConfig {
public:
    SpecialCustomConfig();
    ~SpecialCustomConfig();

    SpecialCustomConfig(const SpecialCustomConfig&) = delete;
    SpecialCustomConfig& operator=(const SpecialCustomConfig&) = delete;

    bool open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode);
    bool getResolutionNameShowFlag(bool& flag);
    bool getEncodeTypeShowFlag(bool& flag);
    bool getStreamNameShowFlag(bool& flag);
    bool getDisplayInfoShowFlag(bool& flag);
    bool getFrameRateShowFlag(bool& flag);
    bool getBitRateShowFlag(bool& flag);
    bool close();
    // Whether the open document was read from the file (not created).
    bool isLoaded() const;

private:
    bool getShowFlag(const char* nodeName, bool& flag);

    std::string m_strPath;
    int m_nMode;
    XmlConfigureTool m_tool;
    OldXmlReaderFrame m_frame;
};

#endif
