#include "technic/DomainXmlTool.h"

#include <cstdio>

#include "technic/CharsetConvert.h"
#include "technic/DVNew.h"
#include "technic/FirmwarePath.h"
#include "technic/XmlFile.h"
#include "technic/XmlValueCharset.h"

DomainXmlTool::DomainXmlTool()
    : m_nCharset(0)
    , m_nMode(1)
    , m_bOpened(false)
{
}

DomainXmlTool::~DomainXmlTool()
{
}

bool DomainXmlTool::open(const std::string& path, int charset, int mode)
{
    std::string text;
    if (mode == 1 || mode == 2) {
        if (!XmlFile::readFile(firmwarePath(path), text)) {
            std::printf("DomainXmlTool::open failed %s\n", path.c_str());
            return false;
        }
        // Values are taken as they are, except that a text that is not UTF-8
        // as a whole is brought to UTF-8 (GB2312 throughout when it is GB2312
        // as a whole, else its GB2312 values): in a file declared UTF-8 a
        // GB2312 byte before a closing quote would swallow the quote. Bytes
        // that are neither leave the text as it is.
        std::string utf8;
        const bool converted = checkUtf8(text.c_str()) == 0 && xmlFileToUtf8(text, utf8);
        if (!DomainXmlNode::parseXmlString(converted ? utf8 : text, m_pRoot)) {
            std::printf("DomainXmlTool::open failed 2\n");
            return false;
        }
    } else if (mode == 3) {
        if (m_strRootName.empty()) {
            return false;
        }
        m_pRoot = SafePointer<DomainXmlNode>(DVNEW DomainXmlNode(m_strRootName));
    }

    m_nCharset = charset;
    m_bOpened = true;
    m_strPath = path;
    m_strText = text;
    m_nMode = mode;
    return true;
}

bool DomainXmlTool::close()
{
    if (!m_bOpened) {
        return false;
    }
    if (m_nMode == 2 || m_nMode == 3) {
        std::string text;
        if (!DomainXmlNode::toXmlString(m_pRoot, text) || !XmlFile::writeFile(firmwarePath(m_strPath), text)) {
            return false;
        }
        m_strText = text;
    }
    m_bOpened = false;
    return true;
}

bool DomainXmlTool::getRootNode(SafePointer<DomainXmlNode>& root) const
{
    if (!m_bOpened || m_pRoot.isNull()) {
        return false;
    }
    root = m_pRoot;
    return true;
}
