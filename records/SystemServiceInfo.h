#ifndef RECORDS_SYSTEMSERVICEINFO_H
#define RECORDS_SYSTEMSERVICEINFO_H

// Switches of the FTP and Telnet services and the language of the web
// pages ("WebConfigure.xml"). Written as a "SystemServiceInfo" element.
class SystemServiceInfo
{
public:
    bool getFTPEnableFlag() const;
    void setFTPEnableFlag(bool p_bFTPEnableFlag);

    bool getTelnetEnableFlag() const;
    void setTelnetEnableFlag(bool p_bTelnetEnableFlag);

    int getWebLanguageID() const;
    void setWebLanguageID(const int& p_nWebLanguageID);

private:
    bool m_bFTPEnableFlag = false;
    bool m_bTelnetEnableFlag = false;
    int m_nWebLanguageID = 2;
};

#endif
