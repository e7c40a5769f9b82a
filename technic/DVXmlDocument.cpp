#include "technic/DVXmlDocument.h"

#include <cstring>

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
    TiXmlNode* before = LastChild();
    const char* end = TiXmlDocument::Parse(p, data, encoding);

    // TinyXML picks the encoding from the first declaration only when none
    // was given and no byte-order mark decided it; record the same choice.
    if (encoding != TIXML_ENCODING_UNKNOWN || p == nullptr || HasUtf8ByteOrderMark(p)) {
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

    const std::size_t length = text != nullptr ? std::strlen(text) : 0;
    if (length == 0) {
        SetError(TIXML_ERROR_DOCUMENT_EMPTY, 0, 0, TIXML_ENCODING_UNKNOWN);
        return false;
    }

    const char* firstCr = static_cast<const char*>(std::memchr(text, '\r', length));
    if (firstCr == nullptr) {
        // Nothing to normalise: parse the caller's text as it is.
        Parse(text, 0, encoding);
        return !Error();
    }

    std::string normalised;
    normalised.reserve(length);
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
    Parse(normalised.c_str(), 0, encoding);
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
