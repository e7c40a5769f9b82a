#ifndef RECORDS_I3GPOLICYPARAM_H
#define RECORDS_I3GPOLICYPARAM_H

#include "records/I3GMessageConnectPolicyParam.h"
#include "records/I3GTimeConnectPolicyParam.h"

// The mobile-network connection policy ("I3GPolicyParamConfig.xml").
// Written as an "I3GPolicyParam" element with the two policies as
// children.
class I3GPolicyParam
{
public:
    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    I3GMessageConnectPolicyParam& getI3GMessageConnectPolicyParam();
    const I3GMessageConnectPolicyParam& getI3GMessageConnectPolicyParam() const;
    void setI3GMessageConnectPolicyParam(const I3GMessageConnectPolicyParam& p_objI3GMessageConnectPolicyParam);

    I3GTimeConnectPolicyParam& getI3GTimeConnectPolicyParam();
    const I3GTimeConnectPolicyParam& getI3GTimeConnectPolicyParam() const;
    void setI3GTimeConnectPolicyParam(const I3GTimeConnectPolicyParam& p_objI3GTimeConnectPolicyParam);

private:
    bool m_bEnableFlag = false;
    I3GMessageConnectPolicyParam m_objI3GMessageConnectPolicyParam;
    I3GTimeConnectPolicyParam m_objI3GTimeConnectPolicyParam;
};

#endif
