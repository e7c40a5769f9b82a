#include "records/I3GPolicyParam.h"

bool I3GPolicyParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void I3GPolicyParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

I3GMessageConnectPolicyParam& I3GPolicyParam::getI3GMessageConnectPolicyParam()
{
    return m_objI3GMessageConnectPolicyParam;
}

const I3GMessageConnectPolicyParam& I3GPolicyParam::getI3GMessageConnectPolicyParam() const
{
    return m_objI3GMessageConnectPolicyParam;
}

void I3GPolicyParam::setI3GMessageConnectPolicyParam(const I3GMessageConnectPolicyParam& p_objI3GMessageConnectPolicyParam)
{
    m_objI3GMessageConnectPolicyParam = p_objI3GMessageConnectPolicyParam;
}

I3GTimeConnectPolicyParam& I3GPolicyParam::getI3GTimeConnectPolicyParam()
{
    return m_objI3GTimeConnectPolicyParam;
}

const I3GTimeConnectPolicyParam& I3GPolicyParam::getI3GTimeConnectPolicyParam() const
{
    return m_objI3GTimeConnectPolicyParam;
}

void I3GPolicyParam::setI3GTimeConnectPolicyParam(const I3GTimeConnectPolicyParam& p_objI3GTimeConnectPolicyParam)
{
    m_objI3GTimeConnectPolicyParam = p_objI3GTimeConnectPolicyParam;
}
