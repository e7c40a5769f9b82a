#include "records/SystemServiceInfo.h"

bool SystemServiceInfo::getFTPEnableFlag() const
{
    return m_bFTPEnableFlag;
}

void SystemServiceInfo::setFTPEnableFlag(bool p_bFTPEnableFlag)
{
    m_bFTPEnableFlag = p_bFTPEnableFlag;
}

bool SystemServiceInfo::getTelnetEnableFlag() const
{
    return m_bTelnetEnableFlag;
}

void SystemServiceInfo::setTelnetEnableFlag(bool p_bTelnetEnableFlag)
{
    m_bTelnetEnableFlag = p_bTelnetEnableFlag;
}

int SystemServiceInfo::getWebLanguageID() const
{
    return m_nWebLanguageID;
}

void SystemServiceInfo::setWebLanguageID(const int& p_nWebLanguageID)
{
    m_nWebLanguageID = p_nWebLanguageID;
}
