#ifndef TECHNIC_XMLINPUTGUARD_H
#define TECHNIC_XMLINPUTGUARD_H

#include <cstddef>
#include <string>
#include <tinyxml.h>

// What stands between outside XML text and TinyXML's parser. Every text the
// XML layer parses (DVXmlDocument, and through it DomainXmlNode,
// XmlConfigureTool and XmlParameterConfig) passes here first:
//
// - TinyXML's UTF-8 reader takes a character's length from its lead byte and
//   steps over that many bytes even when the terminating zero lies among
//   them, then reads on. A file cut short inside a multi-byte character would
//   be read past its end. The text handed to TinyXML is therefore a copy
//   followed by kTrailingZeroBytes zero bytes, one more than the longest
//   character needs: a cut character then ends the text cleanly.
// - TinyXML parses nested elements recursively. A text nested deeper than
//   kMaxNestingDepth is refused before it is parsed, so a damaged or hostile
//   file cannot overflow the stack. Configuration files nest a few levels.
class XmlInputGuard {
public:
    static constexpr std::size_t kTrailingZeroBytes = 4;
    static constexpr int kMaxNestingDepth = 256;

    // text is cut at its first zero byte (the parser never sees past it) and
    // followed by the trailing zero bytes.
    static void pad(std::string& text);
    // text = the zero-terminated text at p followed by the trailing zero
    // bytes. A null p gives the trailing zero bytes alone.
    static void copyPadded(const char* p, std::string& text);

    // The deepest element nesting TinyXML reaches when it parses padded (a
    // text made by pad or copyPadded) with the given encoding, reading every
    // token with TinyXML's own readers, as far as TinyXML would read. The
    // count stops at limit + 1.
    static int nestingDepth(const char* padded, TiXmlEncoding encoding, int limit = kMaxNestingDepth);
    // True when nestingDepth stays within kMaxNestingDepth.
    static bool nestingWithinBound(const char* padded, TiXmlEncoding encoding);
};

#endif
