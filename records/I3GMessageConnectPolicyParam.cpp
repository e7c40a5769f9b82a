#include "records/I3GMessageConnectPolicyParam.h"

bool I3GMessageConnectPolicyParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void I3GMessageConnectPolicyParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

const char* I3GMessageConnectPolicyParam::getConnectMessagePhoneNO() const
{
    return m_szConnectMessagePhoneNO.c_str();
}

bool I3GMessageConnectPolicyParam::setConnectMessagePhoneNO(const char* p_szConnectMessagePhoneNO)
{
    return m_szConnectMessagePhoneNO.assign(p_szConnectMessagePhoneNO);
}

const char* I3GMessageConnectPolicyParam::getConnectMessageContent() const
{
    return m_szConnectMessageContent.c_str();
}

bool I3GMessageConnectPolicyParam::setConnectMessageContent(const char* p_szConnectMessageContent)
{
    return m_szConnectMessageContent.assign(p_szConnectMessageContent);
}

const char* I3GMessageConnectPolicyParam::getDisconnectMessagePhoneNO() const
{
    return m_szDisconnectMessagePhoneNO.c_str();
}

bool I3GMessageConnectPolicyParam::setDisconnectMessagePhoneNO(const char* p_szDisconnectMessagePhoneNO)
{
    return m_szDisconnectMessagePhoneNO.assign(p_szDisconnectMessagePhoneNO);
}

const char* I3GMessageConnectPolicyParam::getDisconnectMessageContent() const
{
    return m_szDisconnectMessageContent.c_str();
}

bool I3GMessageConnectPolicyParam::setDisconnectMessageContent(const char* p_szDisconnectMessageContent)
{
    return m_szDisconnectMessageContent.assign(p_szDisconnectMessageContent);
}
