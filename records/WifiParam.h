#ifndef RECORDS_WIFIPARAM_H
#define RECORDS_WIFIPARAM_H

#include "records/BoundedText.h"

// The wireless-interface setting as the old file holds it
// ("WifiParamConfig.xml"). Not written: its handler copies it into a
// DV_WifiParam.
class WifiParam
{
public:
    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    const char* getSSID() const;
    bool setSSID(const char* p_szSSID);

    const char* getPassword() const;
    bool setPassword(const char* p_szPassword);

    bool getUseDynamicIPFlag() const;
    void setUseDynamicIPFlag(bool p_bUseDynamicIPFlag);

    const char* getStaticIP() const;
    bool setStaticIP(const char* p_szStaticIP);

    const char* getSubnetMask() const;
    bool setSubnetMask(const char* p_szSubnetMask);

    const char* getGateway() const;
    bool setGateway(const char* p_szGateway);

    const char* getDNS() const;
    bool setDNS(const char* p_szDNS);

private:
    bool m_bEnableFlag = false;
    BoundedText<65> m_szSSID;
    // Room for a WPA passphrase (63 characters) or a 64-digit key.
    BoundedText<65> m_szPassword;
    bool m_bUseDynamicIPFlag = true;
    BoundedText<49> m_szStaticIP;
    BoundedText<49> m_szSubnetMask;
    BoundedText<49> m_szGateway;
    BoundedText<49> m_szDNS;
};

#endif
