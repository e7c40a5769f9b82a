#include "oldconfig/OldXmlValue.h"

int OldXmlValue::textToInt(const std::string& text)
{
    int value = 0;
    TypeConverter::toInt(text, value);
    return value;
}

std::uint16_t OldXmlValue::lowBits16(int value)
{
    // Modular conversion of the (already saturated) 32-bit value.
    return static_cast<std::uint16_t>(static_cast<unsigned int>(value) & 0xFFFFu);
}

std::uint8_t OldXmlValue::lowBits8(int value)
{
    return static_cast<std::uint8_t>(static_cast<unsigned int>(value) & 0xFFu);
}
