#include "technic/EncodedString.h"

#include "technic/Base64.h"
#include "technic/RC4.h"

#include "EncoderSettings.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool hasMarkerAt(const unsigned char* p)
{
    return std::memcmp(p, ENCODE_MARKER, ENCODE_MARKER_LENGTH) == 0;
}

void applyCipher(const unsigned char* in, unsigned char* out, std::size_t len)
{
    unsigned char state[256];
    rc4Init(state, ENCODE_KEY, static_cast<int>(ENCODE_KEY_LENGTH));
    rc4Crypt(state, out, in, static_cast<int>(len));
}

}  // namespace

int isEncoded(const unsigned char* text)
{
    if (text == nullptr) {
        return 0;
    }
    // Byte by byte: a shorter text stops at its terminator, which no marker
    // byte equals.
    for (unsigned int i = 0; i < ENCODE_MARKER_LENGTH; ++i) {
        if (text[i] != ENCODE_MARKER[i]) {
            return 0;
        }
    }
    return 1;
}

int encodeBuffer(const unsigned char* in, unsigned int inLen, unsigned char* out, int outSize,
                 unsigned int* outLen)
{
    if (in == nullptr || out == nullptr || outLen == nullptr || outSize < 0) {
        return 0;
    }
    std::memset(out, 0, static_cast<std::size_t>(outSize));

    // The shortest possible result already does not fit: fail before the work
    // buffers are sized for an input that can never be encoded here.
    const unsigned long long shortest =
        ENCODE_MARKER_LENGTH + 4ULL * ((static_cast<unsigned long long>(inLen) + 2) / 3);
    if (static_cast<unsigned long long>(outSize) < shortest) {
        std::printf("the out encode buffer is not long enough!\n");
        return 0;
    }

    std::vector<unsigned char> enciphered(static_cast<std::size_t>(inLen) + ENCODE_MARKER_LENGTH, 0);
    applyCipher(in, enciphered.data(), inLen);
    std::size_t n = inLen;
    // A trailing zero byte would be lost by readers that treat the value as a
    // C text: the marker follows it and is stripped on decoding. Enciphered
    // bytes that already end with the marker get it too, else the decoder
    // would strip their own tail.
    const bool endsWithZero = inLen >= 1 && enciphered[inLen - 1] == 0;
    const bool endsWithMarker = inLen >= ENCODE_MARKER_LENGTH && hasMarkerAt(&enciphered[inLen - ENCODE_MARKER_LENGTH]);
    if (endsWithZero || endsWithMarker) {
        std::memcpy(&enciphered[inLen], ENCODE_MARKER, ENCODE_MARKER_LENGTH);
        n = inLen + ENCODE_MARKER_LENGTH;
    }

    std::vector<unsigned char> text(4 * n + 16, 0);
    unsigned int textLen = 0;
    if (n > 0) {
        textLen = static_cast<unsigned int>(text.size());
        if (base64Encode(enciphered.data(), static_cast<unsigned int>(n), text.data(), &textLen) != 0) {
            textLen = 0;
        }
    }

    if (static_cast<unsigned long long>(outSize) < static_cast<unsigned long long>(textLen) + ENCODE_MARKER_LENGTH) {
        std::printf("the out encode buffer is not long enough!\n");
        return 0;
    }
    std::memcpy(out, ENCODE_MARKER, ENCODE_MARKER_LENGTH);
    std::memcpy(out + ENCODE_MARKER_LENGTH, text.data(), textLen);
    *outLen = textLen + ENCODE_MARKER_LENGTH;
    return 1;
}

int decodeBuffer(const unsigned char* in, unsigned int inLen, unsigned char* out, int outSize,
                 unsigned int* outLen)
{
    if (in == nullptr || out == nullptr || outLen == nullptr || outSize < 0) {
        return 0;
    }
    std::memset(out, 0, static_cast<std::size_t>(outSize));

    if (inLen < ENCODE_MARKER_LENGTH || !hasMarkerAt(in)) {
        // A plain value passes through, cut to the buffer.
        const unsigned int count = static_cast<unsigned int>(outSize) < inLen ? static_cast<unsigned int>(outSize) : inLen;
        std::memcpy(out, in, count);
        *outLen = count;
        return 1;
    }
    if (inLen == ENCODE_MARKER_LENGTH) {
        *outLen = 0;
        return 1;
    }

    const unsigned int textLen = inLen - ENCODE_MARKER_LENGTH;
    std::vector<unsigned char> raw(static_cast<std::size_t>(textLen) + 8, 0);
    unsigned int d = static_cast<unsigned int>(raw.size());
    if (base64Decode(in + ENCODE_MARKER_LENGTH, textLen, raw.data(), &d) != 0) {
        d = 0;
    }
    if (d >= ENCODE_MARKER_LENGTH && hasMarkerAt(&raw[d - ENCODE_MARKER_LENGTH])) {
        d -= ENCODE_MARKER_LENGTH;
    }

    std::vector<unsigned char> plain(static_cast<std::size_t>(d) + 1, 0);
    applyCipher(raw.data(), plain.data(), d);

    if (static_cast<unsigned int>(outSize) < d) {
        std::printf("the out decode buffer is not long enough!\n");
        return 0;
    }
    std::memcpy(out, plain.data(), d);
    *outLen = d;
    return 1;
}

int decodeString(const std::string& in, std::string& out)
{
    // A decoded value is never longer than its encoded form.
    std::vector<unsigned char> buffer(in.size() + 1, 0);
    unsigned int outLen = 0;
    const int r = decodeBuffer(reinterpret_cast<const unsigned char*>(in.data()), static_cast<unsigned int>(in.size()),
                               buffer.data(), static_cast<int>(in.size()), &outLen);
    if (r == 1) {
        out.assign(reinterpret_cast<const char*>(buffer.data()), outLen);
    }
    return r;
}
