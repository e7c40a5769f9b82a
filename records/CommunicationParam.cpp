#include "records/CommunicationParam.h"

int CommunicationParam::getIPProtoFlag() const
{
    return m_nIPProtoFlag;
}

void CommunicationParam::setIPProtoFlag(int p_nIPProtoFlag)
{
    m_nIPProtoFlag = p_nIPProtoFlag;
}
