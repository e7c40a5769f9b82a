#include "technic/DomainXmlTool.h"

#include <cstdio>

#include "technic/DVNew.h"
#include "technic/XmlFile.h"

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
        if (!XmlFile::readFile(path, text)) {
            std::printf("DomainXmlTool::open failed %s\n", path.c_str());
            return false;
        }
        if (!DomainXmlNode::parseXmlString(text, m_pRoot)) {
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
        if (!DomainXmlNode::toXmlString(m_pRoot, text) || !XmlFile::writeFile(m_strPath, text)) {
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
