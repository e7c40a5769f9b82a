#ifndef OLDCONFIG_PROTOCOLSECURITYCONFIG_H
#define OLDCONFIG_PROTOCOLSECURITYCONFIG_H

#include <string>

#include "oldconfig/OldXmlReaderFrame.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old protocol security file ("ProtocolSecurityConfig.xml"),
// value by value from the node "UserVerification". Opens with a retry by
// creating; init opens it for writing back.
class ProtocolSecurityConfig {
public:
    ProtocolSecurityConfig();
    ~ProtocolSecurityConfig();

    ProtocolSecurityConfig(const ProtocolSecurityConfig&) = delete;
    ProtocolSecurityConfig& operator=(const ProtocolSecurityConfig&) = delete;

    bool open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode);
    // Opens path in UTF-8 for reading and writing back.
    bool init(const std::string& path);
    // False when the node or the value is missing (type untouched).
    bool getSecurityVerificationType(int& type);
    // False when the node is missing; a missing value leaves flag untouched.
    bool getEnableFlag(bool& flag);
    bool close();

private:
    std::string m_strPath;
    int m_nMode;
    XmlConfigureTool m_tool;
    OldXmlReaderFrame m_frame;
};

#endif
