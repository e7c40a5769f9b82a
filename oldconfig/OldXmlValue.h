#ifndef OLDCONFIG_OLDXMLVALUE_H
#define OLDCONFIG_OLDXMLVALUE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "technic/CharacterCut.h"
#include "technic/TypeConverter.h"

// The typed value getters every old-XML reader shares. A source is anything
// with the getProperty overloads of XmlConfigureNode / XmlConfigureItem
// (string, int, bool). Each getter starts from its local start value (0,
// false, empty text), reads the attribute and hands the value over only when
// the attribute exists; the result says whether it existed.
//
//   int      base 10 up to the first non-digit, saturated at the 32-bit
//            limits ("2147483648" reads 2147483647), "abc" reads 0
//   16 bit   the saturated int, then its low 16 bits (70000 reads 4464)
//   8 bit    the saturated int, then its low 8 bits (257 reads 1)
//   uint     read like strtod, clamped into 0 .. 4294967295 ("-1" reads 0,
//            "1e20" reads 4294967295)
//   bool     "true"/"false" in any letter case; any other text is present
//            and leaves the local start value false
//   text     the attribute text unchanged
class OldXmlValue {
public:
    template <class Source>
    static bool readInt(const Source& source, const std::string& name, int& value)
    {
        int local = 0;
        if (!source.getProperty(name, local)) {
            return false;
        }
        value = local;
        return true;
    }

    template <class Source>
    static bool readUShort(const Source& source, const std::string& name, std::uint16_t& value)
    {
        int local = 0;
        if (!readInt(source, name, local)) {
            return false;
        }
        value = lowBits16(local);
        return true;
    }

    template <class Source>
    static bool readUChar(const Source& source, const std::string& name, std::uint8_t& value)
    {
        int local = 0;
        if (!readInt(source, name, local)) {
            return false;
        }
        value = lowBits8(local);
        return true;
    }

    template <class Source>
    static bool readUInt(const Source& source, const std::string& name, unsigned int& value)
    {
        std::string text;
        if (!source.getProperty(name, text)) {
            return false;
        }
        TypeConverter::toUInt(text, value);
        return true;
    }

    template <class Source>
    static bool readBool(const Source& source, const std::string& name, bool& value)
    {
        bool local = false;
        if (!source.getProperty(name, local)) {
            return false;
        }
        value = local;
        return true;
    }

    template <class Source>
    static bool readText(const Source& source, const std::string& name, std::string& value)
    {
        std::string local;
        if (!source.getProperty(name, local)) {
            return false;
        }
        value = local;
        return true;
    }

    // The text as a number (saturated) and its low bits; shared with the
    // readers of the parameter-file format.
    static int textToInt(const std::string& text);
    static std::uint16_t lowBits16(int value);
    static std::uint8_t lowBits8(int value);

    // Copies text into a fixed buffer of N bytes, cut to at most N-1 bytes
    // at a character boundary (UTF-8 or GB2312, see characterCutLength);
    // always terminated.
    template <std::size_t N>
    static void copyCut(char (&buffer)[N], const std::string& text)
    {
        const std::size_t length = characterCutLength(text.data(), text.size(), N - 1);
        std::memset(buffer, 0, N);
        std::memcpy(buffer, text.data(), length);
    }

    // Copies text into a fixed buffer of N bytes only when it fits whole
    // (at most N-1 characters, no zero byte inside): true. Otherwise false
    // and the buffer is left as it was.
    template <std::size_t N>
    static bool copyWhole(char (&buffer)[N], const char* text)
    {
        if (text == nullptr) {
            return false;
        }
        const std::size_t length = ::strnlen(text, N);
        if (length >= N) {
            return false;
        }
        std::memset(buffer, 0, N);
        std::memcpy(buffer, text, length);
        return true;
    }
};

#endif
