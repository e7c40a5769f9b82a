#ifndef TECHNIC_DVSYSTEMTIME_H
#define TECHNIC_DVSYSTEMTIME_H

#include <cstdint>

// Local calendar date and time of the device: eight unsigned 16-bit fields,
// 16 bytes in this order.
struct DVSystemTime {
    std::uint16_t wYear;
    std::uint16_t wMonth;
    std::uint16_t wDayOfWeek;
    std::uint16_t wDay;
    std::uint16_t wHour;          // 0 to 23
    std::uint16_t wMinute;        // 0 to 59
    std::uint16_t wSecond;
    std::uint16_t wMilliseconds;
};

static_assert(sizeof(DVSystemTime) == 16, "DVSystemTime is a 16-byte record");

#endif
