#include "commonservice/DomainXmlFile.h"

#include "technic/CharsetConvert.h"
#include "technic/FirmwarePath.h"
#include "technic/XmlFile.h"
#include "technic/XmlValueCharset.h"

#include <cstdio>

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
    // Not UTF-8 as a whole: the values of one file come from several sources
    // (a file already in UTF-8, GB2312 text of an old source), so each value
    // is taken as what it is. Raw command bytes (a PTZ command starting with
    // 0xFF, say) are no text at all; they are kept as they are and the text
    // around them is still converted, so one such value never costs the rest
    // of the file.
    std::string converted;
    if (!xmlValuesToUtf8(text, converted)) {
        printf("writeDomainXmlFile %s holds bytes that are not GB2312, kept as they are \n", path.c_str());
    }
    return XmlFile::writeFile(firmwarePath(path), converted);
}
