#ifndef SENSOR_MODULES_MODULEVALUERANGE_H
#define SENSOR_MODULES_MODULEVALUERANGE_H

// A value within [p_nLow, p_nHigh] read as unsigned, so a negative value is
// always out of range.
inline bool inRange(int p_nValue, unsigned int p_nLow, unsigned int p_nHigh)
{
    const unsigned int value = static_cast<unsigned int>(p_nValue);
    return value >= p_nLow && value <= p_nHigh;
}

#endif
