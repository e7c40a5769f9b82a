#include "domainxml/SecurityParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool SecurityParamXml::createDomainXmlNode(const SecurityParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = SecurityParam;
    return writeAttributes(node, param,
        attribute("LoginMode", &R::getLoginMode),
        attribute("WebMode", &R::getWebMode),
        attribute("CommunicationEncryptFlag", &R::getCommunicationEncryptFlag),
        attribute("AccountsLockTime", &R::getAccountsLockTime),
        attribute("AccountsUnlockTime", &R::getAccountsUnlockTime),
        attribute("MaxSeriesLoginErrorCount", &R::getMaxSeriesLoginErrorCount),
        attribute("AccountsLockEnableFlag", &R::getAccountsLockEnableFlag),
        attribute("PasswordVerifyMode", &R::getPasswordVerifyMode));
}
