/*
 * Checks how many leading bytes of a text fit a byte limit without splitting a character, for
 * UTF-8, GB2312 and ASCII. The function gets no encoding, only bytes, size and limit, so the
 * tables cover both encodings with the limit inside a character, on its boundary and past ASCII
 * that shifts the alignment.
 */
#include "technic/CharacterCut.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "北京市海淀区中关村南大街口": 13 characters, 39 bytes in UTF-8, 26 in GB2312.
const std::string kStreetUtf8 =
    "\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82\xE6\xB5\xB7\xE6\xB7\x80\xE5\x8C\xBA\xE4\xB8\xAD\xE5\x85\xB3\xE6\x9D\x91"
    "\xE5\x8D\x97\xE5\xA4\xA7\xE8\xA1\x97\xE5\x8F\xA3";
const std::string kStreetGb = "\xB1\xB1\xBE\xA9\xCA\xD0\xBA\xA3\xB5\xED\xC7\xF8\xD6\xD0\xB9\xD8\xB4\xE5\xC4\xCF"
                              "\xB4\xF3\xBD\xD6\xBF\xDA";

std::size_t cut(const std::string& text, std::size_t limit)
{
    return characterCutLength(text.data(), text.size(), limit);
}

// With 32 bytes of the UTF-8 street, ten characters take 30 and the eleventh needs bytes 31 to 33,
// so 30 remain. In GB2312, 15 bytes hold seven pairs and half of another, which gives 14. A raw FF
// counts as one byte: with limit 4 it and one pair make 3.
TEST(CharacterCut, CutsEndOnCharacterBoundaries)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t limit;
        std::size_t expected;
    } cases[] = {
        {"short text whole", "abc", 32, 3},
        {"ascii at the bound", std::string(40, 'a'), 32, 32},
        {"utf-8 inside the eleventh character", kStreetUtf8, 32, 30},
        {"utf-8 on a boundary", kStreetUtf8, 30, 30},
        {"utf-8 one byte short of a boundary", kStreetUtf8, 29, 27},
        {"utf-8 after ascii", "ab" + kStreetUtf8, 4, 2},
        {"utf-8 exactly fits", kStreetUtf8, 39, 39},
        {"gb2312 inside a pair", kStreetGb, 15, 14},
        {"gb2312 on a boundary", kStreetGb, 16, 16},
        {"gb2312 after an odd ascii count", "a" + kStreetGb, 16, 15},
        {"gb2312 beside a raw byte", "\xFF" + kStreetGb, 4, 3},
        {"a first character longer than the bound", kStreetUtf8, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, cut(c.text, c.limit)) << c.name;
    }
}

TEST(CharacterCut, LooksOnlyOneByteBeyondTheBound)
{
    // Only limit + 1 bytes exist: reading further would be caught by the
    // address sanitizer.
    const std::string window = kStreetUtf8.substr(0, 33);
    // A vector holds exactly these 33 bytes, while a std::string has a terminator behind them that
    // would hide a read one byte too far.
    std::vector<char> bytes(window.begin(), window.end());
    EXPECT_EQ(30u, characterCutLength(bytes.data(), bytes.size(), 32));
}

}  // namespace
