#include "records/ProtocolSecurityParam.h"

int ProtocolSecurityParam::getSecurityVerificationType() const
{
    return m_nSecurityVerificationType;
}

void ProtocolSecurityParam::setSecurityVerificationType(int p_nSecurityVerificationType)
{
    m_nSecurityVerificationType = p_nSecurityVerificationType;
}

bool ProtocolSecurityParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void ProtocolSecurityParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}
