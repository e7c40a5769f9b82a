#include "records/UploadPolicy.h"

bool UploadPolicy::getUploadEnableFlag() const
{
    return m_bUploadEnableFlag;
}

void UploadPolicy::setUploadEnableFlag(bool p_bUploadEnableFlag)
{
    m_bUploadEnableFlag = p_bUploadEnableFlag;
}

const char* UploadPolicy::getUploadServerIP() const
{
    return m_szUploadServerIP.c_str();
}

bool UploadPolicy::setUploadServerIP(const char* p_szUploadServerIP)
{
    return m_szUploadServerIP.assign(p_szUploadServerIP);
}

uint16_t UploadPolicy::getUploadServerPort() const
{
    return m_usUploadServerPort;
}

void UploadPolicy::setUploadServerPort(uint16_t p_usUploadServerPort)
{
    m_usUploadServerPort = p_usUploadServerPort;
}

int UploadPolicy::getIPProtoVer() const
{
    return m_nIPProtoVer;
}

void UploadPolicy::setIPProtoVer(int p_nIPProtoVer)
{
    m_nIPProtoVer = p_nIPProtoVer;
}
