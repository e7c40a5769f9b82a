#include "technic/CharsetConverter.h"

#include <cstdio>

namespace {
const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);
}

CharsetConverter::CharsetConverter(const char* from, const char* to)
    : m_cd(kNoDescriptor)
{
    if (from != nullptr && to != nullptr) {
        m_cd = iconv_open(to, from);
    }
    if (m_cd == kNoDescriptor) {
        std::printf("cd -1\n");
    }
}

CharsetConverter::~CharsetConverter()
{
    if (m_cd != kNoDescriptor) {
        iconv_close(m_cd);
    }
}

bool CharsetConverter::isOpen() const
{
    return m_cd != kNoDescriptor;
}

std::size_t CharsetConverter::convert(char* in, std::size_t inLen, char* out, std::size_t* outLeft)
{
    if (out == nullptr || outLeft == nullptr) {
        return static_cast<std::size_t>(-1);
    }
    std::size_t result = static_cast<std::size_t>(-1);
    char* outPos = out;
    if (m_cd != kNoDescriptor && (in != nullptr || inLen == 0)) {
        char* inPos = in;
        std::size_t inLeft = inLen;
        if (inLeft == 0) {
            result = 0;
        } else {
            result = iconv(m_cd, &inPos, &inLeft, &outPos, outLeft);
            if (result != static_cast<std::size_t>(-1) && inLeft != 0) {
                result = static_cast<std::size_t>(-1);
            }
        }
    }
    if (*outLeft > 0) {
        *outPos = '\0';
    }
    return result;
}
