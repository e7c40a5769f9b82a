#include "technic/XmlConfigureTool.h"

#include <utility>

#include "technic/CharsetConvert.h"
#include "technic/DVNew.h"
#include "technic/MemXmlConfigureTool.h"
#include "technic/XmlConfigureNames.h"
#include "technic/XmlFile.h"
#include "technic/XmlValueCharset.h"

XmlConfigureTool::XmlConfigureTool()
    : m_pDocument(DVNEW MemXmlConfigureTool())
    , m_bOpened(false)
    , m_nCharset(0)
    , m_nMode(MODE_READ_ONLY)
    , m_strRootName(XML_DEFAULT_ROOT_NAME)
{
}

XmlConfigureTool::~XmlConfigureTool()
{
    delete m_pDocument;
}

bool XmlConfigureTool::failOpen()
{
    // Whatever was open before is gone: no half-loaded document stays behind
    // for lookups or a later close to write.
    m_bOpened = false;
    m_pDocument->reset();
    return false;
}

bool XmlConfigureTool::open(const std::string& path, int charset, OPEN_MODE mode)
{
    std::string text;
    if (mode == MODE_CREATE) {
        if (!m_pDocument->createDocument(m_strRootName) || !m_pDocument->saveToString(text)) {
            return failOpen();
        }
    } else if (!XmlFile::readFile(path, text)) {
        return failOpen();
    }
    return openText(path, std::move(text), charset, mode);
}

bool XmlConfigureTool::openText(const std::string& path, std::string text, int charset, OPEN_MODE mode)
{
    // First pass: learn the encoding the text declares. A text that is not
    // UTF-8 is probed with its non-ASCII bytes masked: read as UTF-8, a
    // GB2312 byte before a closing quote would swallow the quote and the
    // parse would fail or shift before the declaration counts.
    const bool textIsUtf8 = checkUtf8(text.c_str()) != 0;
    if (!m_pDocument->parse(textIsUtf8 ? text : xmlMarkupProbe(text), charset)) {
        return failOpen();
    }
    const int fileCharset = m_pDocument->isUtf8Document() ? CHARSET_UTF8 : CHARSET_GB2312;

    // Old firmware wrote GB2312 values into files declared UTF-8: a text
    // that is GB2312 as a whole is read as GB2312 throughout, any other one
    // value by value, each as what it is. A broken sequence that is GB2312
    // neither would swallow the bytes after its lead byte (a closing quote,
    // a '<') and shift the document's structure, which close would write:
    // such a text is refused.
    if (fileCharset == CHARSET_UTF8 && !textIsUtf8 && !xmlFileToUtf8(text, text)) {
        return failOpen();
    }
    // Second pass: the text in the caller's charset. A text that converts
    // only in part would lose everything after the first bad character, so
    // it is refused rather than loaded (and perhaps written back) cut short.
    if (fileCharset != charset && !convertCharset(text, text, fileCharset, charset)) {
        return failOpen();
    }
    if (!m_pDocument->loadDocument(text, charset)) {
        return failOpen();
    }

    m_nCharset = charset;
    m_nMode = mode;
    m_strPath = path;
    m_bOpened = true;
    return true;
}

bool XmlConfigureTool::close()
{
    if (m_bOpened && (m_nMode == MODE_READ_WRITE || m_nMode == MODE_CREATE)) {
        std::string text;
        if (!m_pDocument->saveToString(text)) {
            return false;
        }
        // The values are held in the caller's charset; the file is UTF-8.
        if (m_nCharset != CHARSET_UTF8 && !convertCharset(text, text, m_nCharset, CHARSET_UTF8)) {
            return false;
        }
        if (!XmlFile::writeFile(m_strPath, text)) {
            return false;
        }
    }
    m_bOpened = false;
    return true;
}

void XmlConfigureTool::setRootNodeName(const std::string& name)
{
    m_strRootName = name;
}

bool XmlConfigureTool::getConfigNode(const std::string& name, SafePointer<XmlConfigureNode>& node) const
{
    return m_pDocument->getConfigNode(name, node);
}

bool XmlConfigureTool::getConfigNodeList(const std::string& name,
                                         std::vector<SafePointer<XmlConfigureNode> >& list) const
{
    return m_pDocument->getConfigNodeList(name, list);
}

bool XmlConfigureTool::getAllConfigNodeList(std::vector<SafePointer<XmlConfigureNode> >& list) const
{
    return m_pDocument->getAllConfigNodeList(list);
}

bool XmlConfigureTool::removeConfigNode(const std::string& name)
{
    return m_pDocument->removeConfigNode(name);
}

void XmlConfigureTool::addConfigNode(SafePointer<XmlConfigureNode>& node)
{
    m_pDocument->addConfigNode(node);
}
