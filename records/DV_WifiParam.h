#ifndef RECORDS_DV_WIFIPARAM_H
#define RECORDS_DV_WIFIPARAM_H

#include <string>

// The wireless-interface setting in its new form. Written as a
// "DV_WifiParam" element, every attribute named after its field with the
// prefix DV_. SSID and password hold their encoded form after migration.
class DV_WifiParam
{
public:
    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    const std::string& getSSID() const;
    void setSSID(const std::string& p_strSSID);

    const std::string& getPassword() const;
    void setPassword(const std::string& p_strPassword);

    bool getUseDynamicIPFlag() const;
    void setUseDynamicIPFlag(bool p_bUseDynamicIPFlag);

    const std::string& getStaticIP() const;
    void setStaticIP(const std::string& p_strStaticIP);

    const std::string& getSubnetMask() const;
    void setSubnetMask(const std::string& p_strSubnetMask);

    const std::string& getGateway() const;
    void setGateway(const std::string& p_strGateway);

    const std::string& getDNS() const;
    void setDNS(const std::string& p_strDNS);

private:
    bool m_bEnableFlag = false;
    std::string m_strSSID;
    std::string m_strPassword;
    bool m_bUseDynamicIPFlag = true;
    std::string m_strStaticIP;
    std::string m_strSubnetMask;
    std::string m_strGateway;
    std::string m_strDNS;
};

#endif
