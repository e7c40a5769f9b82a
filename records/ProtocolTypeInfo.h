#ifndef RECORDS_PROTOCOLTYPEINFO_H
#define RECORDS_PROTOCOLTYPEINFO_H

#include <string>

// One entry of the table of supported protocols ("protocolconfig.xml").
// Written as one "ProtocolConfig" element per entry.
class ProtocolTypeInfo
{
public:
    const std::string& getProtocolName() const;
    void setProtocolName(const std::string& p_strProtocolName);

    const std::string& getProtocolId() const;
    void setProtocolId(const std::string& p_strProtocolId);

    int getProtocolType() const;
    void setProtocolType(int p_nProtocolType);

    bool getProtocolEnable() const;
    void setProtocolEnable(bool p_bProtocolEnable);

private:
    std::string m_strProtocolName;
    std::string m_strProtocolId;
    int m_nProtocolType = 0;
    bool m_bProtocolEnable = false;
};

#endif
