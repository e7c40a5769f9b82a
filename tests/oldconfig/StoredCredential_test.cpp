#include "oldconfig/StoredCredential.h"

#include <gtest/gtest.h>

#include <string>

#include "technic/Base64.h"
#include "technic/EncodedString.h"
#include "technic/StringEncoder.h"

namespace {

std::string encoded(const std::string& plain)
{
    return StringEncoder().encode(plain.c_str());
}

// A well-formed encoded value whose plain bytes are zero: its enciphered
// bytes are the key stream itself (what three zero bytes decode to).
std::string encodedZeroBytes(const std::string& marker)
{
    std::string keyStream;
    EXPECT_EQ(decodeString(marker + "AAAA", keyStream), 1);
    EXPECT_EQ(keyStream.size(), 3u);
    unsigned char text[16] = {};
    unsigned int length = sizeof text;
    EXPECT_EQ(base64Encode(reinterpret_cast<const unsigned char*>(keyStream.data()), 3, text, &length), 0);
    return marker + std::string(reinterpret_cast<const char*>(text), length);
}

// Sound values come back whole; a damaged encoded value is refused instead of
// turning into the empty or a shortened text, as the keyed decoder gives it.
TEST(StoredCredential, WholeOrNotAtAll)
{
    const std::string marker = encoded("").substr(0, 20);
    ASSERT_EQ(marker, encoded(""));
    const std::string eleven = encoded("secret-pass");  // 11 bytes: 16 base64 characters
    struct Case {
        const char* what;
        std::string stored;
        bool whole;
        std::string plain;
    } cases[] = {
        {"plain text", "plain-pw", true, "plain-pw"},
        {"empty text", "", true, ""},
        {"marker alone: the empty text", marker, true, ""},
        {"encoded", eleven, true, "secret-pass"},
        {"encoded, with a line break", eleven.substr(0, 28) + "\n" + eleven.substr(28), true, "secret-pass"},
        {"encoded long text", encoded(std::string(600, 'z')), true, std::string(600, 'z')},
        {"shorter than the marker", marker.substr(0, 10), true, marker.substr(0, 10)},
        {"marker and text outside the alphabet", marker + "!!!!", false, ""},
        {"marker and two characters", marker + "QU", false, ""},
        {"lost the end of its last group", eleven.substr(0, eleven.size() - 1), false, ""},
        {"lost half of its last group", eleven.substr(0, eleven.size() - 2), false, ""},
        {"a lone carriage return", eleven.substr(0, 24) + "\r" + eleven.substr(24), false, ""},
        {"a third pad character", marker + "QQ===", false, ""},
        {"decodes to zero bytes", encodedZeroBytes(marker), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string plain = "earlier";
        EXPECT_EQ(StoredCredential::decode(c.stored, plain), c.whole);
        EXPECT_EQ(plain, c.plain);
    }
}

TEST(StoredCredential, WipeEmptiesTheText)
{
    std::string text = "secret";
    StoredCredential::wipe(text);
    EXPECT_TRUE(text.empty());
}

}  // namespace
