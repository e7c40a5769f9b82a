#include "technic/Base64.h"
#include "technic/EncodedString.h"
#include "technic/RC4.h"
#include "technic/StringEncoder.h"

#include "EncoderSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kMarker(reinterpret_cast<const char*>(ENCODE_MARKER), ENCODE_MARKER_LENGTH);

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 0x0F];
    }
    return out;
}

std::string rc4(const std::string& key, const std::string& in)
{
    unsigned char state[256];
    rc4Init(state, reinterpret_cast<const unsigned char*>(key.data()), static_cast<int>(key.size()));
    std::string out(in.size(), '\0');
    rc4Crypt(state, reinterpret_cast<unsigned char*>(&out[0]), reinterpret_cast<const unsigned char*>(in.data()),
             static_cast<int>(in.size()));
    return out;
}

std::string b64(const std::string& in)
{
    std::vector<unsigned char> out(4 * in.size() / 3 + 8, 0);
    unsigned int len = static_cast<unsigned int>(out.size());
    EXPECT_EQ(base64Encode(reinterpret_cast<const unsigned char*>(in.data()), static_cast<unsigned int>(in.size()),
                           out.data(), &len),
              0);
    return std::string(reinterpret_cast<const char*>(out.data()), in.empty() ? 0 : len);
}

int unb64(const std::string& in, std::string& out, unsigned int capacity = 4096)
{
    std::vector<unsigned char> buffer(capacity + 1, 0);
    unsigned int len = capacity;
    const int rc = base64Decode(reinterpret_cast<const unsigned char*>(in.data()),
                                static_cast<unsigned int>(in.size()), buffer.data(), &len);
    if (rc == 0) {
        out.assign(reinterpret_cast<const char*>(buffer.data()), len);
    }
    return rc;
}

// The keystream of the configured key: the enciphered form of a text ends in
// a zero byte exactly when its last byte equals the keystream byte there.
std::string keystream(std::size_t n)
{
    return rc4(std::string(reinterpret_cast<const char*>(ENCODE_KEY), ENCODE_KEY_LENGTH), std::string(n, '\0'));
}

std::string keystreamXor(const std::string& text)
{
    return rc4(std::string(reinterpret_cast<const char*>(ENCODE_KEY), ENCODE_KEY_LENGTH), text);
}

// A C text can end in the keystream byte only when that byte is not 0.
bool zeroEndPossible(std::size_t n)
{
    return n > 0 && keystream(n)[n - 1] != '\0';
}

// A text of length n; when zeroEnd, its enciphered form ends in a zero byte.
std::string textOfLength(std::size_t n, bool zeroEnd)
{
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    if (n > 0) {
        const char k = keystream(n)[n - 1];
        if (zeroEnd) {
            text[n - 1] = k;
        } else if (text[n - 1] == k) {
            text[n - 1] = static_cast<char>(k == 'Z' ? 'Y' : 'Z');
        }
    }
    return text;
}

TEST(StringEncoder, Rc4MatchesPublishedVectors)
{
    const struct {
        const char* key;
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"Key", "Plaintext", "BBF316E8D940AF0AD3"},
        {"Wiki", "pedia", "1021BF0420"},
        {"Secret", "Attack at dawn", "45A01F645FC35B383552544B9BF5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex(rc4(c.key, c.plain)), c.cipher) << c.key;
        EXPECT_EQ(rc4(c.key, rc4(c.key, c.plain)), c.plain) << c.key;
    }
}

TEST(StringEncoder, Base64MatchesPublishedVectors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b64(c.first), c.second) << c.first;
        std::string back;
        EXPECT_EQ(unb64(c.second, back), 0) << c.second;
        EXPECT_EQ(back, c.first) << c.second;
    }
    const std::string binary("\x00\xFF\x10\x80\x7F", 5);
    std::string back;
    EXPECT_EQ(unb64(b64(binary), back), 0);
    EXPECT_EQ(back, binary);
}

TEST(StringEncoder, Base64DecodeLineBreaksAndInvalidInput)
{
    const struct {
        const char* name;
        std::string in;
        int rc;
        std::string out;
    } cases[] = {
        {"crlf and lf anywhere", "Zm\r\n9v\nYm\nFy\r\n", 0, "foobar"},
        {"line breaks only", "\r\n\n", 0, ""},
        {"empty", "", 0, ""},
        {"lone cr", "Zm9v\rYmFy", -18, ""},
        {"character outside the alphabet", "Zm9v*mFy", -18, ""},
        {"byte above 127", "Zm9v\xC3mFy", -18, ""},
        {"third pad", "Zg===", -18, ""},
        {"character after pad", "Zg=a", -18, ""},
        {"incomplete final group emits nothing", "Zm9vYm", 0, "foo"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(unb64(c.in, out), c.rc) << c.name;
        if (c.rc == 0) {
            EXPECT_EQ(out, c.out) << c.name;
        }
    }
    unsigned int len = 77;
    EXPECT_EQ(base64Decode(nullptr, 4, nullptr, &len), -4);
    EXPECT_EQ(base64Encode(nullptr, 4, nullptr, &len), -4);
    EXPECT_EQ(len, 77u);
}

TEST(StringEncoder, Base64CapacityRules)
{
    const unsigned char src[] = "foob";  // 4 bytes: text of 8 characters
    unsigned char dst[16];
    unsigned int len = 8;
    EXPECT_EQ(base64Encode(src, 4, dst, &len), -16);
    EXPECT_EQ(len, 9u);
    len = 9;
    EXPECT_EQ(base64Encode(src, 4, dst, &len), 0);
    EXPECT_EQ(len, 8u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(dst)), "Zm9vYg==");

    len = 5;
    EXPECT_EQ(base64Encode(src, 0, dst, &len), 0);
    EXPECT_EQ(len, 5u);

    // Eight characters ask for (6 * 8 + 7) / 8 = 6 bytes of room.
    len = 5;
    EXPECT_EQ(base64Decode(reinterpret_cast<const unsigned char*>("Zm9vYmFy"), 8, dst, &len), -16);
    EXPECT_EQ(len, 6u);
}

TEST(StringEncoder, RoundTripsEveryLengthClass)
{
    const struct {
        std::size_t length;
        bool zeroEnd;
    } cases[] = {
        {0, false},   {1, false},   {1, true},    {2, false},   {3, false},  {4, true},    {20, false},
        {21, true},   {100, false}, {733, false}, {733, true},  {734, false}, {753, false},
    };
    StringEncoder encoder;
    for (const auto& c : cases) {
        if (c.zeroEnd && !zeroEndPossible(c.length)) {
            continue;  // no text of this length enciphers to a final zero under this key
        }
        const std::string text = textOfLength(c.length, c.zeroEnd);
        const std::string encoded = encoder.encode(text.c_str());
        ASSERT_GE(encoded.size(), kMarker.size()) << c.length;
        EXPECT_EQ(encoded.substr(0, kMarker.size()), kMarker) << c.length;
        EXPECT_EQ(isEncoded(reinterpret_cast<const unsigned char*>(encoded.c_str())), 1);

        // Marker, then base64 of the enciphered bytes, then the marker again
        // when those end in a zero byte.
        const std::size_t raw = c.length + (c.zeroEnd ? kMarker.size() : 0);
        EXPECT_EQ(encoded.size(), kMarker.size() + 4 * ((raw + 2) / 3)) << c.length;
        std::string enciphered;
        ASSERT_EQ(unb64(encoded.substr(kMarker.size()), enciphered), 0);
        if (c.zeroEnd) {
            ASSERT_EQ(enciphered.size(), raw);
            EXPECT_EQ(enciphered[c.length - 1], '\0');
            EXPECT_EQ(enciphered.substr(c.length), kMarker);
            enciphered.resize(c.length);
        }
        EXPECT_EQ(enciphered, keystreamXor(text)) << c.length;

        std::string decoded = "stale";
        EXPECT_EQ(decodeString(encoded, decoded), 1) << c.length;
        EXPECT_EQ(decoded, text) << c.length;
        EXPECT_EQ(encoder.encode(text.c_str()), encoded) << "same value, same form";
    }
}

// A value whose enciphered bytes already end with the marker: the decoder
// strips a trailing marker, so the encoder puts one more behind them. The
// value is built from the configured key: keystream XOR (prefix + marker).
TEST(StringEncoder, EncipheredTailEqualToTheMarkerRoundTrips)
{
    StringEncoder encoder;
    int built = 0;
    for (std::size_t prefix = 0; prefix < 40 && built < 3; ++prefix) {
        const std::string wanted = std::string(prefix, 'p') + kMarker;
        const std::string text = keystreamXor(wanted);
        if (text.find('\0') != std::string::npos) {
            continue;  // not a C text
        }
        ++built;
        ASSERT_EQ(wanted, keystreamXor(text));
        const std::string encoded = encoder.encode(text.c_str());
        EXPECT_EQ(kMarker.size() + 4 * ((text.size() + kMarker.size() + 2) / 3), encoded.size()) << prefix;
        std::string enciphered;
        ASSERT_EQ(0, unb64(encoded.substr(kMarker.size()), enciphered));
        EXPECT_EQ(wanted + kMarker, enciphered) << prefix;
        std::string decoded;
        EXPECT_EQ(1, decodeString(encoded, decoded));
        EXPECT_EQ(text, decoded) << prefix;
    }
    EXPECT_EQ(3, built);
}

TEST(StringEncoder, TextsThatDoNotFitGiveTheEmptyString)
{
    const struct {
        std::size_t length;
        bool zeroEnd;
    } cases[] = {{734, true}, {753, true}, {754, false}, {800, false}};
    StringEncoder encoder;
    for (const auto& c : cases) {
        if (c.zeroEnd && !zeroEndPossible(c.length)) {
            continue;
        }
        const std::string text = textOfLength(c.length, c.zeroEnd);
        testing::internal::CaptureStdout();
        const std::string encoded = encoder.encode(text.c_str());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "the out encode buffer is not long enough!\n") << c.length;
        EXPECT_EQ(encoded, "") << c.length;
    }
}

TEST(StringEncoder, PlainAndDamagedValuesDecode)
{
    const struct {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"empty", "", ""},
        {"short plain", "admin", "admin"},
        {"plain longer than the marker", "a plain password of some length", "a plain password of some length"},
        {"plain with a zero byte", std::string("ab\0cd", 5), std::string("ab\0cd", 5)},
        {"marker cut short", kMarker.substr(0, 19), kMarker.substr(0, 19)},
        {"marker alone", kMarker, ""},
        {"incomplete group", kMarker + "QU", ""},
        {"outside the alphabet", kMarker + "!!!!", ""},
    };
    for (const auto& c : cases) {
        std::string out = "stale";
        EXPECT_EQ(decodeString(c.in, out), 1) << c.name;
        EXPECT_EQ(out, c.out) << c.name;
    }
    EXPECT_EQ(StringEncoder().encode(""), kMarker);
    EXPECT_EQ(StringEncoder().encode(nullptr), "");
    EXPECT_EQ(isEncoded(reinterpret_cast<const unsigned char*>("short")), 0);
    EXPECT_EQ(isEncoded(nullptr), 0);
}

TEST(StringEncoder, BufferFunctionsRefuseSmallBuffersAndBadArguments)
{
    const unsigned char plain[] = "password";  // 8 bytes: 20 + 12 encoded
    unsigned char out[64];
    unsigned int outLen = 99;

    std::memset(out, 0x5A, sizeof(out));
    testing::internal::CaptureStdout();
    EXPECT_EQ(encodeBuffer(plain, 8, out, 31, &outLen), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "the out encode buffer is not long enough!\n");
    EXPECT_EQ(outLen, 99u);
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(out[i], 0) << i;
    }
    EXPECT_EQ(out[31], 0x5A) << "nothing written past outSize";

    ASSERT_EQ(encodeBuffer(plain, 8, out, 32, &outLen), 1);
    ASSERT_EQ(outLen, 32u);
    const std::string encoded(reinterpret_cast<char*>(out), outLen);

    unsigned char back[64];
    testing::internal::CaptureStdout();
    EXPECT_EQ(decodeBuffer(out, outLen, back, 7, &outLen), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "the out decode buffer is not long enough!\n");
    EXPECT_EQ(outLen, 32u);
    EXPECT_EQ(decodeBuffer(reinterpret_cast<const unsigned char*>(encoded.data()), 32, back, 8, &outLen), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back), outLen), "password");

    // A plain value is cut to the buffer.
    EXPECT_EQ(decodeBuffer(plain, 8, back, 3, &outLen), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back), outLen), "pas");

    EXPECT_EQ(encodeBuffer(nullptr, 8, out, 64, &outLen), 0);
    EXPECT_EQ(encodeBuffer(plain, 8, nullptr, 64, &outLen), 0);
    EXPECT_EQ(encodeBuffer(plain, 8, out, -1, &outLen), 0);
    EXPECT_EQ(decodeBuffer(nullptr, 8, out, 64, &outLen), 0);
    EXPECT_EQ(decodeBuffer(plain, 8, out, -5, &outLen), 0);
    EXPECT_EQ(decodeBuffer(plain, 8, out, 64, nullptr), 0);
}

}  // namespace
