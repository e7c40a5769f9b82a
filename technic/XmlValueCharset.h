#ifndef TECHNIC_XMLVALUECHARSET_H
#define TECHNIC_XMLVALUECHARSET_H

#include <string>

// Character sets decided per value of an XML text instead of per document.
// One file may gather values of several sources (an old file declared UTF-8
// holding one GB2312 name, a new file already in UTF-8 plus values of
// another source), so a single decision for the whole text would garble
// every value of the other kind.
//
// The text is cut into pieces at the markup bytes '<', '>', '"' and '\'':
// every attribute value and every element text is a piece of its own, and
// the markup between them is ASCII. Neither UTF-8 nor GB2312 uses an ASCII
// byte inside a character, so the cuts never split one.

// Brings every piece of text to UTF-8 (out may be in):
// - plain ASCII or well-formed UTF-8: kept as it is;
// - GB2312 as a whole: converted;
// - anything else (bytes of a raw command, a PTZ command starting with
//   0xFF, say): each run of non-ASCII bytes that is well-formed UTF-8 is
//   kept; in the other runs GB2312 pairs are converted and any other byte
//   is kept as it is, except a lone byte that TinyXML would read as the lead
//   of a multi-byte character (0xC2-0xF4): that one becomes '?', so the
//   text keeps its structure when it is parsed as UTF-8.
// True when no piece needed the third rule: out is then well-formed UTF-8.
bool xmlValuesToUtf8(const std::string& in, std::string& out);

// The text of an old file that declares UTF-8 (or starts with a byte-order
// mark) brought to UTF-8, decided first for the file as a whole (out may be
// in):
// - well-formed UTF-8 as a whole: kept as it is;
// - else GB2312 as a whole (after the byte-order mark, which is kept): the
//   whole text converted, so every value is read as GB2312, also a short
//   one whose bytes would pass as UTF-8 on their own (31 C2 A5, "1楼",
//   is also the UTF-8 of "1¥");
// - else value by value, by xmlValuesToUtf8, and its result.
// True when out is well-formed UTF-8.
bool xmlFileToUtf8(const std::string& in, std::string& out);

// A copy of text fit to learn what its markup declares: every byte from
// 0x80 up becomes 'x', except a leading UTF-8 byte-order mark. TinyXML
// parses it with the structure that the text has when it is read byte by
// byte, and a byte that is no UTF-8 (a GB2312 value in a file declared
// UTF-8) can neither hide the declaration nor fail the parse.
std::string xmlMarkupProbe(const std::string& text);

#endif
