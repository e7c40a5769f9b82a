#include "records/CMSRegisterServerParam.h"

const char* CMSRegisterServerParam::getRegisterSrvIP1() const
{
    return m_szRegisterSrvIP1.c_str();
}

bool CMSRegisterServerParam::setRegisterSrvIP1(const char* p_szRegisterSrvIP1)
{
    return m_szRegisterSrvIP1.assign(p_szRegisterSrvIP1);
}

uint16_t CMSRegisterServerParam::getRegisterSrvPORT1() const
{
    return m_usRegisterSrvPORT1;
}

void CMSRegisterServerParam::setRegisterSrvPORT1(uint16_t p_usRegisterSrvPORT1)
{
    m_usRegisterSrvPORT1 = p_usRegisterSrvPORT1;
}

const char* CMSRegisterServerParam::getRegisterSrvIP2() const
{
    return m_szRegisterSrvIP2.c_str();
}

bool CMSRegisterServerParam::setRegisterSrvIP2(const char* p_szRegisterSrvIP2)
{
    return m_szRegisterSrvIP2.assign(p_szRegisterSrvIP2);
}

uint16_t CMSRegisterServerParam::getRegisterSrvPORT2() const
{
    return m_usRegisterSrvPORT2;
}

void CMSRegisterServerParam::setRegisterSrvPORT2(uint16_t p_usRegisterSrvPORT2)
{
    m_usRegisterSrvPORT2 = p_usRegisterSrvPORT2;
}

const char* CMSRegisterServerParam::getRegisterSrvIP3() const
{
    return m_szRegisterSrvIP3.c_str();
}

bool CMSRegisterServerParam::setRegisterSrvIP3(const char* p_szRegisterSrvIP3)
{
    return m_szRegisterSrvIP3.assign(p_szRegisterSrvIP3);
}

uint16_t CMSRegisterServerParam::getRegisterSrvPORT3() const
{
    return m_usRegisterSrvPORT3;
}

void CMSRegisterServerParam::setRegisterSrvPORT3(uint16_t p_usRegisterSrvPORT3)
{
    m_usRegisterSrvPORT3 = p_usRegisterSrvPORT3;
}

const char* CMSRegisterServerParam::getRegisterSrvIP4() const
{
    return m_szRegisterSrvIP4.c_str();
}

bool CMSRegisterServerParam::setRegisterSrvIP4(const char* p_szRegisterSrvIP4)
{
    return m_szRegisterSrvIP4.assign(p_szRegisterSrvIP4);
}

uint16_t CMSRegisterServerParam::getRegisterSrvPORT4() const
{
    return m_usRegisterSrvPORT4;
}

void CMSRegisterServerParam::setRegisterSrvPORT4(uint16_t p_usRegisterSrvPORT4)
{
    m_usRegisterSrvPORT4 = p_usRegisterSrvPORT4;
}
