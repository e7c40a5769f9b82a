#ifndef TECHNIC_CHARSETCONVERT_H
#define TECHNIC_CHARSETCONVERT_H

#include <string>

// Character-set ids used throughout the configuration code. Every id that is
// not listed here (2, 4, ...) selects "gbk".
enum {
    CHARSET_GB2312 = 0,
    CHARSET_UTF8 = 1,
    CHARSET_UTF16 = 3
};

// The iconv name of a character-set id: 0 "gb2312", 1 "utf-8", 3 "utf-16",
// any other id "gbk".
std::string getCharsetName(int id);

// Classifies a zero-terminated text: 0 = not valid UTF-8, 1 = valid UTF-8
// holding at least one multi-byte sequence, 2 = only bytes below 0x80 (plain
// ASCII or the empty text). Only the lead/continuation byte pattern is
// checked. A UTF-8 byte-order mark is an ordinary three-byte sequence here,
// so a text that starts with one is UTF-8 (1) when the rest is well formed.
int checkUtf8(const unsigned char* text);
inline int checkUtf8(const char* text)
{
    return checkUtf8(reinterpret_cast<const unsigned char*>(text));
}

// Converts in from the character set fromId to toId (ids as above) into out.
// out receives what could be converted: the conversion stops at the first
// byte sequence that is invalid in the source set, at an incomplete sequence
// at the end, or at a character the target set cannot hold. The result is
// true only when the whole input was converted; false when the conversion
// stopped early (out then holds the converted beginning) or when no converter
// could be opened ("cd -1" is printed and out is emptied). A UTF-8 byte-order
// mark at the start of a UTF-8 source is dropped when the target is another
// character set (none of them can carry it). out may be the same object as in.
bool convertCharset(const std::string& in, std::string& out, int fromId, int toId);

// GB2312 to UTF-8, only when needed: text that is valid UTF-8 or plain ASCII
// (checkUtf8 gives 1 or 2), and text that starts with a UTF-8 byte-order mark,
// is copied unchanged; anything else is taken as GB2312 and converted. The
// result is as for convertCharset (true when out holds the whole text).
bool gb2312ToUtf8(const std::string& in, std::string& out);

// UTF-8 to GB2312, only when needed: text that is valid UTF-8 with at least
// one multi-byte sequence (checkUtf8 gives 1) is converted; plain ASCII and
// text that is not valid UTF-8 are copied unchanged. Result as above.
bool utf8ToGb2312(const std::string& in, std::string& out);

#endif
