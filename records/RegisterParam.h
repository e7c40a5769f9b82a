#ifndef RECORDS_REGISTERPARAM_H
#define RECORDS_REGISTERPARAM_H

#include <cstdint>

#include "records/BoundedText.h"

// Registration with one platform server (old table register_param).
// Written as one "RegisterParam" element per entry.
class RegisterParam
{
public:
    bool getRegisterEnableFlag() const;
    void setRegisterEnableFlag(bool p_bRegisterEnableFlag);

    const char* getRegisterSrvIP() const;
    bool setRegisterSrvIP(const char* p_szRegisterSrvIP);

    uint16_t getRegisterSrvPort() const;
    void setRegisterSrvPort(uint16_t p_usRegisterSrvPort);

    int getIPProtoVer() const;
    void setIPProtoVer(int p_nIPProtoVer);

private:
    bool m_bRegisterEnableFlag = false;
    BoundedText<49> m_szRegisterSrvIP;
    uint16_t m_usRegisterSrvPort = 0;
    int m_nIPProtoVer = 1;
};

#endif
