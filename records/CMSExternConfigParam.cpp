#include "records/CMSExternConfigParam.h"

const char* CMSExternConfigParam::getExternConfig1() const
{
    return m_szExternConfig1.c_str();
}

bool CMSExternConfigParam::setExternConfig1(const char* p_szExternConfig1)
{
    return m_szExternConfig1.assignCleared(p_szExternConfig1);
}

const char* CMSExternConfigParam::getExternConfig2() const
{
    return m_szExternConfig2.c_str();
}

bool CMSExternConfigParam::setExternConfig2(const char* p_szExternConfig2)
{
    return m_szExternConfig2.assignCleared(p_szExternConfig2);
}

const char* CMSExternConfigParam::getExternConfig3() const
{
    return m_szExternConfig3.c_str();
}

bool CMSExternConfigParam::setExternConfig3(const char* p_szExternConfig3)
{
    return m_szExternConfig3.assignCleared(p_szExternConfig3);
}
