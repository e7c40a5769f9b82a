#ifndef OLDCONFIG_DDNSPARAMCONFIG_H
#define OLDCONFIG_DDNSPARAMCONFIG_H

#include <string>

#include "oldconfig/OldXmlReaderFrame.h"
#include "records/DDNSParamV2.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old DDNS settings ("DDNSParamConfig.xml"): node "DDNSParam",
// strict. Account and password are taken as stored. Opens with an existence
// test first.
class DDNSParamConfig : public XmlConfigureTool {
public:
    DDNSParamConfig();
    ~DDNSParamConfig();

    bool open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode);
    // 0 stored, -1 node missing or a text refused, -2 a value missing.
    int getDDNSParam(DDNSParamV2& param);
    bool close();

private:
    int m_nMode;
    OldXmlReaderFrame m_frame;
};

#endif
