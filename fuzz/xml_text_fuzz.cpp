// XML text load: the layer's document (LoadMem), the domain node parser and
// printer, and the guard itself. Checks, for every input and each of
// TinyXML's encodings:
// - TinyXML never reads past the trailing zero bytes the layer puts behind a
//   text (the padding ends at an inaccessible page);
// - the nesting scan counts exactly the depth TinyXML builds, so it never
//   lets a text through that nests deeper than the bound;
// - a node that parsed prints to a text that parses again to the same
//   elements and attributes.

#include "fuzz/GuardedText.h"
#include "fuzz/StandardOutput.h"
#include "technic/DVXmlDocument.h"
#include "technic/DomainXmlNode.h"
#include "technic/XmlInputGuard.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tinyxml.h>

namespace {

int treeDepth(const TiXmlNode* document)
{
    int deepest = 0;
    int depth = 0;
    const TiXmlNode* node = document->FirstChild();
    while (node != nullptr) {
        if (node->ToElement() != nullptr && depth + 1 > deepest) {
            deepest = depth + 1;
        }
        if (node->FirstChild() != nullptr) {
            node = node->FirstChild();
            ++depth;
            continue;
        }
        while (node != nullptr && node->NextSibling() == nullptr) {
            node = node->Parent();
            --depth;
            if (node == document) {
                node = nullptr;
            }
        }
        if (node != nullptr) {
            node = node->NextSibling();
        }
    }
    return deepest;
}

// Elements and their attributes in document order: what the configuration
// code reads. (Text may change its white space when printed and read again.)
std::string structure(const TiXmlElement* top)
{
    std::string out;
    int depth = 0;
    const TiXmlNode* node = top;
    while (node != nullptr) {
        if (const TiXmlElement* element = node->ToElement()) {
            out += std::to_string(depth) + "<" + element->ValueStr();
            for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
                out += " " + a->NameTStr() + "=" + a->ValueStr();
            }
            out += ">\n";
        }
        if (node->FirstChild() != nullptr) {
            node = node->FirstChild();
            ++depth;
            continue;
        }
        while (node != nullptr && node != top && node->NextSibling() == nullptr) {
            node = node->Parent();
            --depth;
        }
        node = (node == nullptr || node == top) ? nullptr : node->NextSibling();
    }
    return out;
}

void fail(const char* what, int scanned, int built, TiXmlEncoding encoding)
{
    std::fprintf(stderr, "%s: scan %d, TinyXML %d, encoding %d\n", what, scanned, built, static_cast<int>(encoding));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const GuardedText guarded(bytes, size);

    const TiXmlEncoding encodings[] = {TIXML_ENCODING_UNKNOWN, TIXML_ENCODING_UTF8, TIXML_ENCODING_LEGACY};
    for (const TiXmlEncoding encoding : encodings) {
        const int scanned = XmlInputGuard::nestingDepth(guarded.c_str(), encoding, XmlInputGuard::kMaxNestingDepth);
        if (scanned > XmlInputGuard::kMaxNestingDepth) {
            continue;  // refused: TinyXML never sees it
        }
        TiXmlDocument document;
        document.Parse(guarded.c_str(), 0, encoding);
        const int built = treeDepth(&document);
        if (built > scanned) {
            fail("nesting scan counts less than TinyXML nests", scanned, built, encoding);
        }
        if (built != scanned) {
            fail("nesting scan differs from TinyXML", scanned, built, encoding);
        }
    }

    const std::string text(bytes, size);
    DVXmlDocument document;
    document.LoadMem(text.c_str());
    std::string saved;
    document.SaveMem(saved);

    SafePointer<DomainXmlNode> root;
    if (DomainXmlNode::parseXmlString(text, root)) {
        std::string printed;
        DomainXmlNode::toXmlString(root, printed);
        SafePointer<DomainXmlNode> again;
        if (!DomainXmlNode::parseXmlString(printed, again)) {
            std::fprintf(stderr, "printed node does not parse again:\n%s\n", printed.c_str());
            std::abort();
        }
        const std::string before = structure(root->getElement());
        const std::string after = structure(again->getElement());
        if (before != after) {
            std::fprintf(stderr, "printed node changes when parsed again:\n%s\n---\n%s\n", before.c_str(),
                         after.c_str());
            std::abort();
        }
    }
    return 0;
}
