#ifndef TECHNIC_CHARSETCONVERTER_H
#define TECHNIC_CHARSETCONVERTER_H

#include <cstddef>
#include <iconv.h>

// One iconv conversion descriptor, opened by the constructor and closed by
// the destructor.
class CharsetConverter {
public:
    // Opens a descriptor converting from the character set `from` to `to`
    // (iconv names). On failure prints "cd -1"; convert then fails.
    CharsetConverter(const char* from, const char* to);
    ~CharsetConverter();
    CharsetConverter(const CharsetConverter&) = delete;
    CharsetConverter& operator=(const CharsetConverter&) = delete;

    // True when the descriptor could be opened.
    bool isOpen() const;

    // One conversion over the inLen bytes at in into out, which has *outLeft
    // bytes of room; *outLeft is lowered by the bytes written. A zero byte is
    // written at the position reached when room is left for it. Returns the
    // library's count of irreversible conversions, or (size_t)-1 when the
    // conversion stopped before the end of the input (or the descriptor is
    // not open).
    std::size_t convert(char* in, std::size_t inLen, char* out, std::size_t* outLeft);

private:
    iconv_t m_cd;
};

#endif
