#include "commonservice/DomainXmlFile.h"

#include "technic/CharsetConvert.h"
#include "technic/FirmwarePath.h"
#include "technic/XmlFile.h"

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
    // Neither ASCII nor UTF-8: the text is GB2312. A text that converts only
    // in part would lose everything after the first bad sequence, so the file
    // keeps its old content instead.
    std::string converted;
    if (!convertCharset(text, converted, CHARSET_GB2312, CHARSET_UTF8)) {
        printf("writeDomainXmlFile %s is not GB2312 text, not written \n", path.c_str());
        return false;
    }
    return XmlFile::writeFile(firmwarePath(path), converted);
}
