#ifndef TECHNIC_TYPECONVERTER_H
#define TECHNIC_TYPECONVERTER_H

#include <string>

// Conversions between text and numbers or booleans, as used for XML attribute
// values and properties-file keys. The text-to-number forms never reject their
// input: text without a number gives 0 (callers that must refuse bad numbers
// test the text themselves).
class TypeConverter {
public:
    // Base-10 like strtol: leading white space and a sign accepted, stops at the
    // first non-digit; saturates at the 32-bit limits. Always true.
    static bool toInt(const std::string& text, int& value);
    // Read like strtod, then truncated toward zero into 0 .. 4294967295
    // (negative values and NaN give 0, larger values give 4294967295). Always true.
    static bool toUInt(const std::string& text, unsigned int& value);
    // strtod (decimal, hexadecimal, infinity and NaN forms); no number gives 0.0. Always true.
    static bool toDouble(const std::string& text, double& value);
    // "true" / "false" in any case; any other text returns false and leaves value as it was.
    static bool toBool(const std::string& text, bool& value);

    // "%d". Always true.
    static bool toString(const int& value, std::string& text);
    // "%f" (fixed notation, six decimals). Always true, for every double.
    static bool toString(const double& value, std::string& text);
    // "true" or "false". Always true.
    static bool toString(const bool& value, std::string& text);
};

#endif
