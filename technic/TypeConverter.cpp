#include "technic/TypeConverter.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <vector>

bool TypeConverter::toInt(const std::string& text, int& value)
{
    // strtol on the device is 32 bits wide and saturates there; long is wider
    // here, so saturate at the 32-bit limits explicitly.
    const long parsed = std::strtol(text.c_str(), nullptr, 10);
    if (parsed > INT_MAX) {
        value = INT_MAX;
    } else if (parsed < INT_MIN) {
        value = INT_MIN;
    } else {
        value = static_cast<int>(parsed);
    }
    return true;
}

bool TypeConverter::toUInt(const std::string& text, unsigned int& value)
{
    const double parsed = std::strtod(text.c_str(), nullptr);
    // Saturating conversion toward zero: NaN and negatives give 0.
    if (!(parsed > 0.0)) {
        value = 0;
    } else if (parsed >= 4294967296.0) {
        value = UINT_MAX;
    } else {
        value = static_cast<unsigned int>(parsed);
    }
    return true;
}

bool TypeConverter::toDouble(const std::string& text, double& value)
{
    value = std::strtod(text.c_str(), nullptr);
    return true;
}

bool TypeConverter::toBool(const std::string& text, bool& value)
{
    if (strcasecmp(text.c_str(), "true") == 0) {
        value = true;
        return true;
    }
    if (strcasecmp(text.c_str(), "false") == 0) {
        value = false;
        return true;
    }
    return false;
}

bool TypeConverter::toString(const int& value, std::string& text)
{
    char buffer[256] = {0};
    std::snprintf(buffer, sizeof(buffer), "%d", value);
    text = buffer;
    return true;
}

bool TypeConverter::toString(const double& value, std::string& text)
{
    char buffer[256] = {0};
    const int needed = std::snprintf(buffer, sizeof(buffer), "%f", value);
    if (needed >= 0 && static_cast<std::size_t>(needed) >= sizeof(buffer)) {
        // Huge magnitudes need more than the usual buffer; same text, just longer.
        std::vector<char> large(static_cast<std::size_t>(needed) + 1, '\0');
        std::snprintf(large.data(), large.size(), "%f", value);
        text.assign(large.data(), static_cast<std::size_t>(needed));
        return true;
    }
    text = buffer;
    return true;
}

bool TypeConverter::toString(const bool& value, std::string& text)
{
    text = value ? "true" : "false";
    return true;
}
