#include "technic/Base64.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of an alphabet character, -1 for any other byte.
int alphabetValue(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

}  // namespace

int base64Encode(const unsigned char* src, unsigned int srcLen, unsigned char* dst, unsigned int* dstLen)
{
    if (src == nullptr) {
        return -4;
    }
    if (srcLen == 0) {
        return 0;
    }
    // Text length 4 * ceil(srcLen / 3), in 64 bits so no length can wrap.
    const unsigned long long text = 4ULL * ((static_cast<unsigned long long>(srcLen) + 2) / 3);
    if (dstLen == nullptr || dst == nullptr || static_cast<unsigned long long>(*dstLen) < text + 1) {
        if (dstLen != nullptr) {
            *dstLen = text + 1 > 0xFFFFFFFFULL ? 0xFFFFFFFFU : static_cast<unsigned int>(text + 1);
        }
        return -16;
    }
    unsigned char* p = dst;
    unsigned int i = 0;
    for (; i + 2 < srcLen; i += 3) {
        *p++ = kAlphabet[src[i] >> 2];
        *p++ = kAlphabet[((src[i] & 0x03) << 4) | (src[i + 1] >> 4)];
        *p++ = kAlphabet[((src[i + 1] & 0x0F) << 2) | (src[i + 2] >> 6)];
        *p++ = kAlphabet[src[i + 2] & 0x3F];
    }
    if (i < srcLen) {
        *p++ = kAlphabet[src[i] >> 2];
        if (i + 1 < srcLen) {
            *p++ = kAlphabet[((src[i] & 0x03) << 4) | (src[i + 1] >> 4)];
            *p++ = kAlphabet[(src[i + 1] & 0x0F) << 2];
        } else {
            *p++ = kAlphabet[(src[i] & 0x03) << 4];
            *p++ = '=';
        }
        *p++ = '=';
    }
    *p = 0;
    *dstLen = static_cast<unsigned int>(p - dst);
    return 0;
}

int base64Decode(const unsigned char* src, unsigned int srcLen, unsigned char* dst, unsigned int* dstLen)
{
    if (src == nullptr) {
        return -4;
    }
    // Validation pass: line breaks are skipped, everything else is counted.
    unsigned long long count = 0;
    unsigned int pads = 0;
    for (unsigned int i = 0; i < srcLen; ++i) {
        const unsigned char c = src[i];
        if (c == '\r' && i + 1 < srcLen && src[i + 1] == '\n') {
            continue;
        }
        if (c == '\n') {
            continue;
        }
        if (c == '=') {
            if (++pads > 2) {
                return -18;
            }
        } else if (alphabetValue(c) < 0 || pads > 0) {
            return -18;
        }
        ++count;
    }
    if (dstLen == nullptr) {
        return -16;
    }
    if (count == 0) {
        *dstLen = 0;
        return 0;
    }
    const unsigned long long need = (6 * count + 7) / 8;
    if (dst == nullptr || static_cast<unsigned long long>(*dstLen) < need) {
        *dstLen = static_cast<unsigned int>(need);
        return -16;
    }
    // Decoding pass: four characters give three bytes, less one per "=".
    unsigned int written = 0;
    unsigned int group = 0;
    unsigned int bits = 0;
    unsigned int padsInGroup = 0;
    for (unsigned int i = 0; i < srcLen; ++i) {
        const unsigned char c = src[i];
        if (c == '\r' || c == '\n') {
            continue;
        }
        bits <<= 6;
        if (c == '=') {
            ++padsInGroup;
        } else {
            bits |= static_cast<unsigned int>(alphabetValue(c));
        }
        if (++group == 4) {
            const unsigned int bytes = 3 - padsInGroup;
            dst[written++] = static_cast<unsigned char>(bits >> 16);
            if (bytes > 1) {
                dst[written++] = static_cast<unsigned char>(bits >> 8);
            }
            if (bytes > 2) {
                dst[written++] = static_cast<unsigned char>(bits);
            }
            group = 0;
            bits = 0;
            padsInGroup = 0;
        }
    }
    *dstLen = written;
    return 0;
}
