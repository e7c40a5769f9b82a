#ifndef OLDCONFIG_SECURITYPARAMCONFIG_H
#define OLDCONFIG_SECURITYPARAMCONFIG_H

#include <memory>
#include <string>

#include "oldconfig/OldXmlReaderFrame.h"
#include "records/SecurityParam.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old login security file ("SecurityParamConfig.xml"): node
// "SecurityParam", lenient. Never creates the file; always UTF-8.
class SecurityParamConfig {
public:
    SecurityParamConfig();
    ~SecurityParamConfig();

    SecurityParamConfig(const SecurityParamConfig&) = delete;
    SecurityParamConfig& operator=(const SecurityParamConfig&) = delete;

    bool open(const std::string& path, XmlConfigureTool::OPEN_MODE openMode);
    // True when the node "SecurityParam" exists.
    bool getSecurityParam(SecurityParam& param);

private:
    std::unique_ptr<XmlConfigureTool> m_pTool;
    OldXmlReaderFrame m_frame;
};

#endif
