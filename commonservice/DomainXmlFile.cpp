#include "commonservice/DomainXmlFile.h"

#include "technic/CharsetConvert.h"
#include "technic/FirmwarePath.h"
#include "technic/XmlFile.h"

#include <cstdio>

namespace {

bool isGB2312Lead(unsigned char c) { return c >= 0xA1 && c <= 0xF7; }
bool isGB2312Trail(unsigned char c) { return c >= 0xA1 && c <= 0xFE; }

// TinyXML reads a byte from 0xC2 to 0xF4 as the lead of a multi-byte
// character and would take the bytes after it (a closing quote, say) with it.
bool readsAsLead(unsigned char c) { return c >= 0xC2 && c <= 0xF4; }

// Converts every run of ASCII bytes and GB2312 pairs to UTF-8 and copies any
// other byte unchanged, except a lone byte that would be read as a lead: that
// one becomes '?', so the written document keeps its structure. A run the
// converter refuses is copied unchanged.
std::string convertGB2312Runs(const std::string& text)
{
    std::string out;
    out.reserve(text.size() * 3 / 2);
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        for (;;) {
            if (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) {
                ++end;
            } else if (end + 1 < text.size() && isGB2312Lead(static_cast<unsigned char>(text[end])) &&
                       isGB2312Trail(static_cast<unsigned char>(text[end + 1]))) {
                end += 2;
            } else {
                break;
            }
        }
        if (end > i) {
            const std::string run = text.substr(i, end - i);
            std::string runOut;
            out += convertCharset(run, runOut, CHARSET_GB2312, CHARSET_UTF8) ? runOut : run;
            i = end;
        } else {
            out += readsAsLead(static_cast<unsigned char>(text[i])) ? '?' : text[i];
            ++i;
        }
    }
    return out;
}

}  // namespace

bool replaceChildNode(SafePointer<DomainXmlNode>& parent, const std::string& name,
                      SafePointer<DomainXmlNode>& child)
{
    if (parent.isNull()) {
        return false;
    }
    // removeChildNode removes every element of that name and leaves the other
    // children in their order; it reports false only when there is no child
    // element at all, which is no failure here.
    parent->removeChildNode(name);
    parent->addChildNode(child);
    return true;
}

bool setRootNode(SafePointer<DomainXmlNode>& root, SafePointer<DomainXmlNode>& node)
{
    if (node.isNull()) {
        return false;
    }
    root = node;
    return true;
}

bool readDomainXmlFile(const std::string& path, SafePointer<DomainXmlNode>& root)
{
    std::string text;
    if (!XmlFile::readFile(firmwarePath(path), text)) {
        return false;
    }
    return DomainXmlNode::parseXmlString(text, root);
}

bool writeDomainXmlFile(const std::string& path, SafePointer<DomainXmlNode> root)
{
    if (root.isNull()) {
        return false;
    }
    std::string text;
    if (!DomainXmlNode::toXmlString(root, text)) {
        return false;
    }
    if (checkUtf8(text.c_str()) != 0) {
        return XmlFile::writeFile(firmwarePath(path), text);
    }
    // Neither ASCII nor UTF-8: the text is GB2312. Raw command bytes (a PTZ
    // command starting with 0xFF, say) are no GB2312 text; they are kept as
    // they are and the GB2312 text around them is still converted, so one
    // such value never costs the rest of the file.
    std::string converted;
    if (!convertCharset(text, converted, CHARSET_GB2312, CHARSET_UTF8)) {
        converted = convertGB2312Runs(text);
        printf("writeDomainXmlFile %s holds bytes that are not GB2312, kept as they are \n", path.c_str());
    }
    return XmlFile::writeFile(firmwarePath(path), converted);
}
