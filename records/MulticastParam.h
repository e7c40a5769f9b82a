#ifndef RECORDS_MULTICASTPARAM_H
#define RECORDS_MULTICASTPARAM_H

#include <cstdint>

#include "records/BoundedText.h"

// One multicast announcement setting ("MulticastParamConfig.xml").
// Written as one "MulticastParam" element per entry.
class MulticastParam
{
public:
    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    uint16_t getPort() const;
    void setPort(uint16_t p_usPort);

    int getInterval() const;
    void setInterval(int p_nInterval);

    const char* getIP() const;
    bool setIP(const char* p_szIP);

    int getIPProtoVer() const;
    void setIPProtoVer(int p_nIPProtoVer);

private:
    bool m_bEnableFlag = false;
    uint16_t m_usPort = 0;
    int m_nInterval = 0;
    BoundedText<49> m_szIP;
    int m_nIPProtoVer = 0;
};

#endif
