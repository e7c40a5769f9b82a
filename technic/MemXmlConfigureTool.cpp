#include "technic/MemXmlConfigureTool.h"

#include <tinyxml.h>

#include "technic/DVNew.h"
#include "technic/DVXmlDocument.h"
#include "technic/XmlConfigureNames.h"
#include "technic/XmlDeclarationEncoding.h"

MemXmlConfigureTool::MemXmlConfigureTool()
    : m_pDocument(DVNEW DVXmlDocument())
    , m_pRoot(nullptr)
    , m_nCharset(1)
    , m_bUtf8Bom(false)
{
}

MemXmlConfigureTool::~MemXmlConfigureTool()
{
    delete m_pDocument;
}

bool MemXmlConfigureTool::createDocument(const std::string& rootName)
{
    // A new document, never the old content with a second root behind it.
    reset();
    m_pDocument->LinkEndChild(DVNEW TiXmlDeclaration("1.0", "utf-8", "no"));
    TiXmlElement* root = DVNEW TiXmlElement(XML_CONFIGURE_TAG);
    root->SetAttribute(XML_NAME_ATTRIBUTE, rootName.c_str());
    m_pDocument->LinkEndChild(root);
    m_pRoot = root;
    return true;
}

bool MemXmlConfigureTool::saveToString(std::string& text)
{
    TiXmlNode* first = m_pDocument->FirstChild();
    TiXmlDeclaration* declaration = first != nullptr ? first->ToDeclaration() : nullptr;
    if (declaration != nullptr) {
        SetEncoding(declaration, "utf-8");
    } else if (first != nullptr) {
        // The text is written as UTF-8; without a declaration saying so the
        // next read would take it for GB2312.
        TiXmlDeclaration added("1.0", "utf-8", "no");
        if (m_pDocument->InsertBeforeChild(first, added) == nullptr) {
            return false;
        }
    }
    // Declarations are printed unescaped: values loaded from a damaged file
    // could end one early, and the written file would not load again.
    MakeDeclarationsPrintable(m_pDocument);
    return m_pDocument->SaveMem(text);
}

bool MemXmlConfigureTool::parse(const std::string& text, int charset)
{
    m_pRoot = nullptr;
    m_bUtf8Bom = DVXmlDocument::HasUtf8ByteOrderMark(text.c_str());
    if (!m_pDocument->LoadMem(text.c_str(), TIXML_ENCODING_UNKNOWN)) {
        return false;
    }
    m_nCharset = charset;
    return true;
}

bool MemXmlConfigureTool::isUtf8Document() const
{
    return m_bUtf8Bom || m_pDocument->DeclaredEncoding() == DVXmlDocument::DECLARED_UTF8;
}

bool MemXmlConfigureTool::loadDocument(const std::string& text, int charset)
{
    m_pRoot = nullptr;
    if (!m_pDocument->LoadMem(text.c_str(), charset == 1 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY)) {
        return false;
    }
    TiXmlElement* root = m_pDocument->FirstChildElement();
    if (root == nullptr || std::string(XML_CONFIGURE_TAG) != root->Value() ||
        root->Attribute(XML_NAME_ATTRIBUTE) == nullptr) {
        return false;
    }
    m_pRoot = root;
    m_nCharset = charset;
    return true;
}

void MemXmlConfigureTool::reset()
{
    m_pRoot = nullptr;
    m_pDocument->Clear();
}

TiXmlElement* MemXmlConfigureTool::getRoot() const
{
    return m_pRoot;
}

int MemXmlConfigureTool::getCharset() const
{
    return m_nCharset;
}

bool MemXmlConfigureTool::getConfigNode(const std::string& name, SafePointer<XmlConfigureNode>& node) const
{
    if (m_pRoot == nullptr) {
        return false;
    }
    return XmlConfigureNode(m_pRoot, m_nCharset).getConfigNode(name, node);
}

bool MemXmlConfigureTool::getConfigNodeList(const std::string& name,
                                            std::vector<SafePointer<XmlConfigureNode> >& list) const
{
    if (m_pRoot == nullptr) {
        return false;
    }
    return XmlConfigureNode(m_pRoot, m_nCharset).getConfigNodeList(name, list);
}

bool MemXmlConfigureTool::getAllConfigNodeList(std::vector<SafePointer<XmlConfigureNode> >& list) const
{
    if (m_pRoot == nullptr) {
        return false;
    }
    return XmlConfigureNode(m_pRoot, m_nCharset).getAllConfigNodeList(list);
}

void MemXmlConfigureTool::addConfigNode(SafePointer<XmlConfigureNode>& node)
{
    if (m_pRoot == nullptr) {
        return;
    }
    XmlConfigureNode(m_pRoot, m_nCharset).addConfigNode(node);
}

bool MemXmlConfigureTool::removeConfigNode(const std::string& name)
{
    if (m_pRoot == nullptr) {
        return false;
    }
    TiXmlElement* child = m_pRoot->FirstChildElement(XML_CONFIGURE_TAG);
    if (child == nullptr) {
        return false;
    }
    while (child != nullptr) {
        TiXmlElement* next = child->NextSiblingElement();
        const char* childName = child->Attribute(XML_NAME_ATTRIBUTE);
        if (childName != nullptr && name == childName) {
            m_pRoot->RemoveChild(child);
        }
        child = next;
    }
    return true;
}
