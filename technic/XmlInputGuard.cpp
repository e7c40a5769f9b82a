#include "technic/XmlInputGuard.h"

#include <cstring>
#include <set>
#include <vector>

namespace {

// TinyXML's own token readers, so the nesting scan reads every name, text,
// attribute, comment and declaration exactly as the parser will (including
// how its UTF-8 reader steps over multi-byte characters). Never instantiated.
class TinyXmlTokens : public TiXmlBase {
public:
    using TiXmlBase::IsAlpha;
    using TiXmlBase::ReadName;
    using TiXmlBase::SkipWhiteSpace;
    using TiXmlBase::StringEqual;
};

const char* skip(const char* p, TiXmlEncoding encoding)
{
    return p != nullptr ? TinyXmlTokens::SkipWhiteSpace(p, encoding) : nullptr;
}

bool atEnd(const char* p)
{
    return p == nullptr || *p == '\0';
}

enum NodeKind { kNoNode, kDeclaration, kComment, kCdata, kUnknown, kElement };

// The node TinyXML creates for the text at p (white space already skipped).
NodeKind identify(const char* p, TiXmlEncoding encoding)
{
    p = skip(p, encoding);
    if (atEnd(p) || *p != '<') {
        return kNoNode;
    }
    if (TinyXmlTokens::StringEqual(p, "<?xml", true, encoding)) {
        return kDeclaration;
    }
    if (TinyXmlTokens::StringEqual(p, "<!--", false, encoding)) {
        return kComment;
    }
    if (TinyXmlTokens::StringEqual(p, "<![CDATA[", false, encoding)) {
        return kCdata;
    }
    if (TinyXmlTokens::StringEqual(p, "<!", false, encoding)) {
        return kUnknown;
    }
    if (TinyXmlTokens::IsAlpha(static_cast<unsigned char>(p[1]), encoding) || p[1] == '_') {
        return kElement;
    }
    return kUnknown;
}

// Reads a node that holds no elements with TinyXML's parser for it; returns
// where TinyXML goes on. The declaration's encoding is handed out.
const char* readLeaf(NodeKind kind, const char* p, TiXmlEncoding encoding, TIXML_STRING* declared)
{
    switch (kind) {
    case kDeclaration: {
        TiXmlDeclaration declaration;
        p = declaration.Parse(p, nullptr, encoding);
        if (declared != nullptr) {
            *declared = declaration.Encoding();
        }
        return p;
    }
    case kComment: {
        TiXmlComment comment;
        return comment.Parse(p, nullptr, encoding);
    }
    case kCdata: {
        TiXmlText text("");
        text.SetCDATA(true);
        return text.Parse(p, nullptr, encoding);
    }
    default: {
        TiXmlUnknown unknown;
        return unknown.Parse(p, nullptr, encoding);
    }
    }
}

// The encoding TinyXML goes on with after the first declaration of a text
// parsed without a given encoding.
TiXmlEncoding encodingDeclared(const TIXML_STRING& name)
{
    const char* text = name.c_str();
    if (*text == '\0' || TinyXmlTokens::StringEqual(text, "UTF-8", true, TIXML_ENCODING_UNKNOWN) ||
        TinyXmlTokens::StringEqual(text, "UTF8", true, TIXML_ENCODING_UNKNOWN)) {
        return TIXML_ENCODING_UTF8;
    }
    return TIXML_ENCODING_LEGACY;
}

// Reads an element's start tag from its '<': name and attributes. Returns the
// position after the tag, or null where TinyXML fails; hasContent tells a
// start tag from an empty-element tag.
const char* readStartTag(const char* p, TiXmlEncoding encoding, TIXML_STRING& endTag, bool& hasContent)
{
    p = skip(p, encoding);
    if (atEnd(p) || *p != '<') {
        return nullptr;
    }
    p = skip(p + 1, encoding);
    TIXML_STRING name;
    p = TinyXmlTokens::ReadName(p, &name, encoding);
    if (atEnd(p)) {
        return nullptr;
    }
    endTag = "</";
    endTag += name;
    std::set<TIXML_STRING> names;
    while (!atEnd(p)) {
        p = skip(p, encoding);
        if (atEnd(p)) {
            return nullptr;
        }
        if (*p == '/') {
            ++p;
            if (*p != '>') {
                return nullptr;
            }
            hasContent = false;
            return p + 1;
        }
        if (*p == '>') {
            hasContent = true;
            return p + 1;
        }
        TiXmlAttribute attribute;
        p = attribute.Parse(p, nullptr, encoding);
        if (atEnd(p)) {
            return nullptr;
        }
        // TinyXML stops at a repeated attribute name.
        if (!names.insert(attribute.NameTStr()).second) {
            return nullptr;
        }
    }
    return nullptr;
}

// Follows one top-level element and everything inside it the way TinyXML's
// recursive element reader does, with a stack of open elements instead of
// recursion. Returns where TinyXML goes on (null where it fails); deepest
// is raised to the deepest nesting met, and the scan stops above limit.
const char* scanElement(const char* p, TiXmlEncoding encoding, int limit, int& deepest)
{
    std::vector<TIXML_STRING> open;  // end tags of the open elements
    for (;;) {
        // p is at the '<' of an element's start tag: TinyXML enters one more
        // level of its element reader here, whatever follows.
        const int depth = static_cast<int>(open.size()) + 1;
        if (depth > deepest) {
            deepest = depth;
        }
        if (deepest > limit) {
            return nullptr;
        }
        TIXML_STRING endTag;
        bool hasContent = false;
        p = readStartTag(p, encoding, endTag, hasContent);
        if (p == nullptr) {
            return nullptr;
        }
        if (hasContent) {
            open.push_back(endTag);
        } else if (open.empty()) {
            return p;
        }

        // The content of the innermost open element, up to its end tag or
        // the next child element.
        bool childElement = false;
        for (;;) {
            const char* withWhiteSpace = p;
            p = skip(p, encoding);
            while (!atEnd(p)) {
                if (*p != '<') {
                    TiXmlText text("");
                    p = text.Parse(TiXmlBase::IsWhiteSpaceCondensed() ? p : withWhiteSpace, nullptr, encoding);
                } else if (TinyXmlTokens::StringEqual(p, "</", false, encoding)) {
                    break;
                } else {
                    const NodeKind kind = identify(p, encoding);
                    if (kind == kElement) {
                        childElement = true;
                        break;
                    }
                    p = readLeaf(kind, p, encoding, nullptr);
                }
                withWhiteSpace = p;
                p = skip(p, encoding);
            }
            if (childElement) {
                break;
            }
            if (atEnd(p)) {
                return nullptr;
            }
            // The end tag must close the innermost element, else TinyXML fails.
            const TIXML_STRING& wanted = open.back();
            if (!TinyXmlTokens::StringEqual(p, wanted.c_str(), false, encoding)) {
                return nullptr;
            }
            p = skip(p + wanted.length(), encoding);
            if (atEnd(p) || *p != '>') {
                return nullptr;
            }
            ++p;
            open.pop_back();
            if (open.empty()) {
                return p;
            }
        }
    }
}

}  // namespace

void XmlInputGuard::pad(std::string& text)
{
    text.resize(std::strlen(text.c_str()));
    text.append(kTrailingZeroBytes, '\0');
}

void XmlInputGuard::copyPadded(const char* p, std::string& text)
{
    if (p != nullptr) {
        text.assign(p);
    } else {
        text.clear();
    }
    text.append(kTrailingZeroBytes, '\0');
}

int XmlInputGuard::nestingDepth(const char* padded, TiXmlEncoding encoding, int limit)
{
    if (atEnd(padded)) {
        return 0;
    }
    // The document level, as TinyXML reads it: a byte-order mark or the first
    // declaration decides the encoding when none was given.
    if (encoding == TIXML_ENCODING_UNKNOWN) {
        const unsigned char* u = reinterpret_cast<const unsigned char*>(padded);
        if (u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF) {
            encoding = TIXML_ENCODING_UTF8;
        }
    }
    int deepest = 0;
    const char* p = skip(padded, encoding);
    while (!atEnd(p)) {
        const NodeKind kind = identify(p, encoding);
        if (kind == kNoNode) {
            break;
        }
        if (kind == kElement) {
            p = scanElement(p, encoding, limit, deepest);
            if (deepest > limit) {
                return limit + 1;
            }
        } else {
            TIXML_STRING declared;
            p = readLeaf(kind, p, encoding, &declared);
            if (kind == kDeclaration && encoding == TIXML_ENCODING_UNKNOWN) {
                encoding = encodingDeclared(declared);
            }
        }
        p = skip(p, encoding);
    }
    return deepest;
}

bool XmlInputGuard::nestingWithinBound(const char* padded, TiXmlEncoding encoding)
{
    return nestingDepth(padded, encoding, kMaxNestingDepth) <= kMaxNestingDepth;
}
