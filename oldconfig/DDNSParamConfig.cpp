#include "oldconfig/DDNSParamConfig.h"

DDNSParamConfig::DDNSParamConfig()
    : m_nMode(1)
    , m_frame(*this)
{
}

DDNSParamConfig::~DDNSParamConfig()
{
    close();
}

bool DDNSParamConfig::open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode)
{
    m_nMode = mode;
    return m_frame.openExisting(path, m_nMode, openMode, "DDNSParamConfig");
}

int DDNSParamConfig::getDDNSParam(DDNSParamV2& param)
{
    using R = DDNSParamV2;
    return m_frame.readStrict("DDNSParam", param,
                              OldXmlField("DDNSEnableFlag", &R::setDDNSEnableFlag),
                              OldXmlField("DDNSProviderId", &R::setDDNSProviderId),
                              OldXmlField("DDNSAccounts", &R::setDDNSAccounts),
                              OldXmlField("DDNSDomainName", &R::setDDNSDomainName),
                              OldXmlField("DDNSPassword", &R::setDDNSPassword),
                              OldXmlField("DDNSNetwordCardName", &R::setDDNSNetworkCardName));
}

bool DDNSParamConfig::close()
{
    return m_frame.close();
}
