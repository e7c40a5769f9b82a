#include "oldconfig/DBValueRule.h"

#include "oldconfig/StoredCredential.h"
#include "technic/TypeConverter.h"

#include <cfloat>
#include <climits>
#include <cmath>

int DBValueRule::integer(const char* p_szValue)
{
    int nValue = 0;
    TypeConverter::toInt(p_szValue, nValue);
    return nValue;
}

uint16_t DBValueRule::low16(const char* p_szValue)
{
    return static_cast<uint16_t>(static_cast<uint32_t>(integer(p_szValue)) & 0xFFFFu);
}

bool DBValueRule::flag(const char* p_szValue)
{
    return integer(p_szValue) != 0;
}

double DBValueRule::decimal(const char* p_szValue)
{
    double dValue = 0.0;
    TypeConverter::toDouble(p_szValue, dValue);
    return dValue;
}

float DBValueRule::single(const char* p_szValue)
{
    const double dValue = decimal(p_szValue);
    if (dValue > FLT_MAX) {
        return FLT_MAX;
    }
    if (dValue < -FLT_MAX) {
        return -FLT_MAX;
    }
    return static_cast<float>(dValue);
}

int DBValueRule::truncated(const char* p_szValue)
{
    const double dValue = decimal(p_szValue);
    if (std::isnan(dValue)) {
        return 0;
    }
    if (dValue >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (dValue <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(dValue);
}

bool DBValueRule::decoded(const char* p_szValue, std::string& p_strPlain)
{
    return StoredCredential::decode(p_szValue != nullptr ? p_szValue : "", p_strPlain);
}
