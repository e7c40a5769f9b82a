#ifndef OLDCONFIG_WEBPARAMETERCONFIG_H
#define OLDCONFIG_WEBPARAMETERCONFIG_H

#include "technic/DVMutex.h"

// Reader of the old web configuration ("WebConfigure.xml", format
// "ParameterConfig", section "SystemConfig"): the web language and the FTP
// and Telnet switches, all required. Prints nothing of its own.
class WebParameterConfig {
public:
    WebParameterConfig();
    ~WebParameterConfig();

    WebParameterConfig(const WebParameterConfig&) = delete;
    WebParameterConfig& operator=(const WebParameterConfig&) = delete;

    // True when every entry was read. A path longer than 256 characters is
    // refused.
    bool readConfigFile(const char* path);

    unsigned char getWebLanguage() const;
    bool getFTPEnableFlag() const;
    bool getTelnetEnableFlag() const;

private:
    char m_szPath[257];
    unsigned char m_byWebLanguage;
    bool m_bFTPEnableFlag;
    bool m_bTelnetEnableFlag;
    DVMutex m_mutex;
};

#endif
