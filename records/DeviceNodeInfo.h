#ifndef RECORDS_DEVICENODEINFO_H
#define RECORDS_DEVICENODEINFO_H

#include <string>

// One row of the node table: which configuration node of which domain
// lives in which new configuration file. The getters copy the field into
// the caller's string.
class DeviceNodeInfo
{
public:
    void getDomainName(std::string& p_strOut) const;
    void setDomainName(const std::string& p_strDomainName);

    void getDomainNode(std::string& p_strOut) const;
    void setDomainNode(const std::string& p_strDomainNode);

    void getDeviceNodeFilePath(std::string& p_strOut) const;
    void setDeviceNodeFilePath(const std::string& p_strDeviceNodeFilePath);

private:
    std::string m_strDomainName;
    std::string m_strDomainNode;
    std::string m_strDeviceNodeFilePath;
};

#endif
