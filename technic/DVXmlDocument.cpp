#include "technic/DVXmlDocument.h"

#include <cstring>

#include "technic/XmlInputGuard.h"

namespace {

// Compares a declared encoding name with a wanted one, ignoring ASCII case.
bool sameName(const char* declared, const char* wanted)
{
    for (; *declared != '\0' && *wanted != '\0'; ++declared, ++wanted) {
        char a = *declared;
        char b = *wanted;
        if (a >= 'A' && a <= 'Z') {
            a = static_cast<char>(a - 'A' + 'a');
        }
        if (b >= 'A' && b <= 'Z') {
            b = static_cast<char>(b - 'A' + 'a');
        }
        if (a != b) {
            return false;
        }
    }
    return *declared == '\0' && *wanted == '\0';
}

}  // namespace

DVXmlDocument::DVXmlDocument()
    : m_nDeclaredEncoding(DECLARED_NONE)
{
}

DVXmlDocument::~DVXmlDocument()
{
}

bool DVXmlDocument::HasUtf8ByteOrderMark(const char* text)
{
    return text != nullptr && static_cast<unsigned char>(text[0]) == 0xEF &&
           static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF;
}

const char* DVXmlDocument::Parse(const char* p, TiXmlParsingData* data, TiXmlEncoding encoding)
{
    if (p == nullptr || *p == '\0') {
        // TinyXML's empty-document error.
        return TiXmlDocument::Parse(p, data, encoding);
    }
    std::string text;
    XmlInputGuard::copyPadded(p, text);
    const char* end = parsePadded(text, data, encoding);
    if (end == nullptr) {
        return nullptr;
    }
    const std::size_t length = std::strlen(p);
    const std::size_t offset = static_cast<std::size_t>(end - text.c_str());
    return p + (offset < length ? offset : length);
}

const char* DVXmlDocument::parsePadded(const std::string& text, TiXmlParsingData* data, TiXmlEncoding encoding)
{
    const char* p = text.c_str();
    if (!XmlInputGuard::nestingWithinBound(p, encoding)) {
        ClearError();
        SetError(TIXML_ERROR_PARSING_ELEMENT, 0, 0, encoding);
        return nullptr;
    }

    TiXmlNode* before = LastChild();
    const char* end = TiXmlDocument::Parse(p, data, encoding);

    // TinyXML picks the encoding from the first declaration only when none
    // was given and no byte-order mark decided it; record the same choice.
    if (encoding != TIXML_ENCODING_UNKNOWN || HasUtf8ByteOrderMark(p)) {
        return end;
    }
    for (const TiXmlNode* node = before != nullptr ? before->NextSibling() : FirstChild(); node != nullptr;
         node = node->NextSibling()) {
        const TiXmlDeclaration* declaration = node->ToDeclaration();
        if (declaration == nullptr) {
            continue;
        }
        const char* name = declaration->Encoding();
        if (name == nullptr || *name == '\0' || sameName(name, "UTF-8") || sameName(name, "UTF8")) {
            m_nDeclaredEncoding = DECLARED_UTF8;
        } else {
            m_nDeclaredEncoding = DECLARED_LEGACY;
        }
        break;
    }
    return end;
}

bool DVXmlDocument::LoadMem(const char* text, TiXmlEncoding encoding)
{
    Clear();
    location.row = -1;
    location.col = -1;
    // A document loaded again (a reused tool) must not keep what the text
    // before declared: a text without a declaration records nothing.
    m_nDeclaredEncoding = DECLARED_NONE;

    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    if (length == 0) {
        SetError(TIXML_ERROR_DOCUMENT_EMPTY, 0, 0, TIXML_ENCODING_UNKNOWN);
        return false;
    }

    // One copy: line ends normalised, zero bytes behind.
    std::string normalised;
    normalised.reserve(length + XmlInputGuard::kTrailingZeroBytes);
    const char* firstCr = static_cast<const char*>(std::memchr(text, '\r', length));
    if (firstCr == nullptr) {
        normalised.assign(text, length);
    } else {
        normalised.append(text, static_cast<std::size_t>(firstCr - text));
        for (const char* p = firstCr; *p != '\0'; ++p) {
            if (*p == '\r') {
                normalised.push_back('\n');
                if (p[1] == '\n') {
                    ++p;
                }
            } else {
                normalised.push_back(*p);
            }
        }
    }
    XmlInputGuard::pad(normalised);
    parsePadded(normalised, 0, encoding);
    return !Error();
}

int DVXmlDocument::DeclaredEncoding() const
{
    return m_nDeclaredEncoding;
}

bool DVXmlDocument::SaveMem(std::string& text) const
{
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    Accept(&printer);
    text.assign(printer.CStr(), printer.Size());
    return true;
}
