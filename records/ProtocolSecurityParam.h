#ifndef RECORDS_PROTOCOLSECURITYPARAM_H
#define RECORDS_PROTOCOLSECURITYPARAM_H

// Verification of users at the protocol level
// ("ProtocolSecurityConfig.xml"). Written as a "ProtocolSecurityParam"
// element.
class ProtocolSecurityParam
{
public:
    int getSecurityVerificationType() const;
    void setSecurityVerificationType(int p_nSecurityVerificationType);

    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

private:
    int m_nSecurityVerificationType = 0;
    bool m_bEnableFlag = true;
};

#endif
