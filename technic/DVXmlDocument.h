#ifndef TECHNIC_DVXMLDOCUMENT_H
#define TECHNIC_DVXMLDOCUMENT_H

#include <string>
#include <tinyxml.h>

// TinyXML document with the operations the configuration code adds:
// loading from memory with line ends normalised, the record of the encoding
// the text declared, and printing the whole document into a string.
class DVXmlDocument : public TiXmlDocument {
public:
    // Values of the declared-encoding record.
    enum {
        DECLARED_NONE = 0,    // nothing recorded yet
        DECLARED_UTF8 = 1,    // declared UTF-8 (or a declaration without encoding)
        DECLARED_LEGACY = 2   // declared any other encoding
    };

    DVXmlDocument();
    ~DVXmlDocument() override;

    // Deletes the current content and the declared-encoding record, then
    // parses text (zero-terminated) after
    // turning every CR LF pair and every lone CR into LF. False when the text
    // is empty (TinyXML's empty-document error is set) or does not parse; the
    // error state of the document tells why. A null text counts as empty.
    // Like Parse, it parses a padded copy and refuses deep nesting.
    bool LoadMem(const char* text, TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN);

    // The declared-encoding record: set whenever a text is parsed without a
    // given encoding, does not start with the UTF-8 byte-order mark and holds
    // an XML declaration; otherwise left as it was. LoadMem starts every load
    // from DECLARED_NONE.
    int DeclaredEncoding() const;

    // text = the whole document printed with a tab per nesting level and
    // "\n" line ends; true.
    bool SaveMem(std::string& text) const;

    // TinyXML's parse of a copy of p followed by zero bytes, so a text cut
    // inside a multi-byte character is never read past its end; a text
    // nested deeper than XmlInputGuard::kMaxNestingDepth is refused before
    // parsing (TinyXML's element error, the document unchanged). Also keeps
    // the declared-encoding record. The result points into p.
    const char* Parse(const char* p, TiXmlParsingData* data = 0,
                      TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING) override;

    // True when text starts with the UTF-8 byte-order mark EF BB BF.
    static bool HasUtf8ByteOrderMark(const char* text);

private:
    // Parses text, made by XmlInputGuard::pad or copyPadded; the result
    // points into text.
    const char* parsePadded(const std::string& text, TiXmlParsingData* data, TiXmlEncoding encoding);

    int m_nDeclaredEncoding;
};

#endif
