#include "oldconfig/SecurityParamConfig.h"

SecurityParamConfig::SecurityParamConfig()
    : m_pTool(new XmlConfigureTool())
    , m_frame(*m_pTool)
{
}

SecurityParamConfig::~SecurityParamConfig()
{
    m_frame.close();
}

bool SecurityParamConfig::open(const std::string& path, XmlConfigureTool::OPEN_MODE openMode)
{
    return m_frame.openOnly(path, 1, openMode);
}

bool SecurityParamConfig::getSecurityParam(SecurityParam& param)
{
    using R = SecurityParam;
    return m_frame.readLenient("SecurityParam", param,
                               OldXmlField("LoginMode", &R::setLoginMode),
                               OldXmlField("WebMode", &R::setWebMode),
                               OldXmlField("CommunicationEncryptFlag", &R::setCommunicationEncryptFlag),
                               OldXmlField("AccountsLockTime", &R::setAccountsLockTime),
                               OldXmlField("AccountsUnlockTime", &R::setAccountsUnlockTime),
                               OldXmlField("MaxSeriesLoginErrorCount", &R::setMaxSeriesLoginErrorCount),
                               OldXmlField("AccountsLockEnableFlag", &R::setAccountsLockEnableFlag),
                               OldXmlField("PasswordVerifyMode", &R::setPasswordVerifyMode));
}
