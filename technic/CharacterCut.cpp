#include "technic/CharacterCut.h"

namespace {

bool isContinuation(unsigned char c)
{
    return c >= 0x80 && c <= 0xBF;
}

// Bytes that follow a UTF-8 lead; -1 for a byte that cannot lead.
int followersOf(unsigned char lead)
{
    if (lead < 0x80) {
        return 0;
    }
    if (lead >= 0xC0 && lead <= 0xDF) {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF7) {
        return 3;
    }
    if (lead >= 0xF8 && lead <= 0xFB) {
        return 4;
    }
    if (lead >= 0xFC && lead <= 0xFD) {
        return 5;
    }
    return -1;
}

// True when the window is well-formed UTF-8, its last character allowed to
// run on past the window's end.
bool windowIsUtf8(const unsigned char* text, std::size_t window)
{
    std::size_t i = 0;
    while (i < window) {
        const int follow = followersOf(text[i]);
        if (follow < 0) {
            return false;
        }
        ++i;
        for (int k = 0; k < follow && i < window; ++k, ++i) {
            if (!isContinuation(text[i])) {
                return false;
            }
        }
    }
    return true;
}

bool isGbLead(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}

bool isGbTrail(unsigned char c)
{
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

}  // namespace

std::size_t characterCutLength(const char* text, std::size_t length, std::size_t limit)
{
    if (length <= limit) {
        return length;
    }
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    const std::size_t window = limit + 1;  // <= length
    if (windowIsUtf8(bytes, window)) {
        std::size_t cut = limit;
        while (cut > 0 && isContinuation(bytes[cut])) {
            --cut;
        }
        return cut;
    }
    std::size_t cut = 0;
    while (cut < limit) {
        const std::size_t step = (isGbLead(bytes[cut]) && isGbTrail(bytes[cut + 1])) ? 2 : 1;
        if (cut + step > limit) {
            break;
        }
        cut += step;
    }
    return cut;
}
