#ifndef RECORDS_CMSREGISTERSERVERPARAM_H
#define RECORDS_CMSREGISTERSERVERPARAM_H

#include <cstdint>

#include "records/BoundedText.h"

// Up to four platform servers, each an address and a port. Written with
// the attributes of the field names in declaration order.
class CMSRegisterServerParam
{
public:
    const char* getRegisterSrvIP1() const;
    bool setRegisterSrvIP1(const char* p_szRegisterSrvIP1);

    uint16_t getRegisterSrvPORT1() const;
    void setRegisterSrvPORT1(uint16_t p_usRegisterSrvPORT1);

    const char* getRegisterSrvIP2() const;
    bool setRegisterSrvIP2(const char* p_szRegisterSrvIP2);

    uint16_t getRegisterSrvPORT2() const;
    void setRegisterSrvPORT2(uint16_t p_usRegisterSrvPORT2);

    const char* getRegisterSrvIP3() const;
    bool setRegisterSrvIP3(const char* p_szRegisterSrvIP3);

    uint16_t getRegisterSrvPORT3() const;
    void setRegisterSrvPORT3(uint16_t p_usRegisterSrvPORT3);

    const char* getRegisterSrvIP4() const;
    bool setRegisterSrvIP4(const char* p_szRegisterSrvIP4);

    uint16_t getRegisterSrvPORT4() const;
    void setRegisterSrvPORT4(uint16_t p_usRegisterSrvPORT4);

private:
    BoundedText<49> m_szRegisterSrvIP1;
    uint16_t m_usRegisterSrvPORT1 = 0;
    BoundedText<49> m_szRegisterSrvIP2;
    uint16_t m_usRegisterSrvPORT2 = 0;
    BoundedText<49> m_szRegisterSrvIP3;
    uint16_t m_usRegisterSrvPORT3 = 0;
    BoundedText<49> m_szRegisterSrvIP4;
    uint16_t m_usRegisterSrvPORT4 = 0;
};

#endif
