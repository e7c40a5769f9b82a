#include "oldconfig/NTPParamConfig.h"

#include "oldconfig/OldXmlReaderFrame.h"
#include "technic/XmlConfigureTool.h"

NTPParamConfig::NTPParamConfig(int mode, const std::string& path)
    : m_strPath(path)
    , m_nMode(mode)
{
}

NTPParamConfig::~NTPParamConfig()
{
}

bool NTPParamConfig::getNTPParam(NTPParam& param)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOnly(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY)) {
        return false;
    }
    using R = NTPParam;
    frame.readLenient("NTPParam", param, OldXmlField("NTPEnableFlag", &R::setNTPEnableFlag),
                      OldXmlField("NTPIp", &R::setNTPIp), OldXmlField("NTPPort", &R::setNTPPort),
                      OldXmlField("NTPIpProtoVer", &R::setIPProtoVer));
    frame.close();
    return true;
}
