#include "technic/LocalTimeString.h"

#include <cstdio>

std::string getLocalTimeString(int format)
{
    ::tzset();
    const std::time_t now = std::time(nullptr);
    struct tm local = {};
    ::localtime_r(&now, &local);
    return formatLocalTime(local, format);
}

std::string formatLocalTime(const struct tm& local, int format)
{
    char text[64] = {0};
    if (format == 1) {
        std::snprintf(text, sizeof(text), "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                      local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    } else {
        std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    }
    return text;
}
