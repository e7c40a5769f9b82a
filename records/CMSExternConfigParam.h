#ifndef RECORDS_CMSEXTERNCONFIGPARAM_H
#define RECORDS_CMSEXTERNCONFIGPARAM_H

#include "records/BoundedText.h"

// Three free configuration texts for the central management platform.
// Written with the attributes "ExternConfig1" to "ExternConfig3". Each
// setter clears the whole field before copying.
class CMSExternConfigParam
{
public:
    const char* getExternConfig1() const;
    bool setExternConfig1(const char* p_szExternConfig1);

    const char* getExternConfig2() const;
    bool setExternConfig2(const char* p_szExternConfig2);

    const char* getExternConfig3() const;
    bool setExternConfig3(const char* p_szExternConfig3);

private:
    BoundedText<65> m_szExternConfig1;
    BoundedText<65> m_szExternConfig2;
    BoundedText<65> m_szExternConfig3;
};

#endif
