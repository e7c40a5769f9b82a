#ifndef RECORDS_BITRATETYPE_H
#define RECORDS_BITRATETYPE_H

#include "records/BoundedText.h"

// One row of the old bit-rate-type dictionary (table bitrate_type).
// Written as a "BitrateType" element.
class BitrateType
{
public:
    int getBitrateTypeId() const;
    void setBitrateTypeId(int p_nBitrateTypeId);

    const char* getBitrateTypeName() const;
    bool setBitrateTypeName(const char* p_szBitrateTypeName);

private:
    int m_nBitrateTypeId = 1;
    BoundedText<17> m_szBitrateTypeName;
};

#endif
