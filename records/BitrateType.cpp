#include "records/BitrateType.h"

int BitrateType::getBitrateTypeId() const
{
    return m_nBitrateTypeId;
}

void BitrateType::setBitrateTypeId(int p_nBitrateTypeId)
{
    m_nBitrateTypeId = p_nBitrateTypeId;
}

const char* BitrateType::getBitrateTypeName() const
{
    return m_szBitrateTypeName.c_str();
}

bool BitrateType::setBitrateTypeName(const char* p_szBitrateTypeName)
{
    return m_szBitrateTypeName.assign(p_szBitrateTypeName);
}
