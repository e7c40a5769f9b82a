#include "technic/XmlConfigureNode.h"

#include <tinyxml.h>

#include "technic/DVNew.h"
#include "technic/XmlConfigureNames.h"
#include "technic/XmlElementProperty.h"

// The scans start at the first child element with the given tag and then
// visit every following sibling element, whatever its tag.

XmlConfigureNode::XmlConfigureNode(const std::string& name, int charset)
    : m_pElement(DVNEW TiXmlElement(XML_CONFIGURE_TAG))
    , m_nCharset(charset)
    , m_bOwnsElement(true)
{
    m_pElement->SetAttribute(XML_NAME_ATTRIBUTE, name.c_str());
}

XmlConfigureNode::XmlConfigureNode(TiXmlElement* element, int charset)
    : m_pElement(element)
    , m_nCharset(charset)
    , m_bOwnsElement(false)
{
}

XmlConfigureNode::~XmlConfigureNode()
{
    // Only an element that was never handed to a parent is still ours.
    if (m_bOwnsElement) {
        delete m_pElement;
    }
}

TiXmlElement* XmlConfigureNode::getElement() const
{
    return m_pElement;
}

int XmlConfigureNode::getCharset() const
{
    return m_nCharset;
}

bool XmlConfigureNode::getNodeName(std::string& name)
{
    return XmlElementProperty(m_pElement, m_nCharset).getProperty(XML_NAME_ATTRIBUTE, name);
}

bool XmlConfigureNode::getConfigNode(const std::string& name, SafePointer<XmlConfigureNode>& node) const
{
    if (m_pElement == nullptr) {
        return false;
    }
    for (TiXmlElement* child = m_pElement->FirstChildElement(XML_CONFIGURE_TAG); child != nullptr;
         child = child->NextSiblingElement()) {
        const char* childName = child->Attribute(XML_NAME_ATTRIBUTE);
        if (childName == nullptr) {
            return false;
        }
        if (name == childName) {
            node = SafePointer<XmlConfigureNode>(DVNEW XmlConfigureNode(child, m_nCharset));
            return true;
        }
    }
    return false;
}

bool XmlConfigureNode::getConfigNodeList(const std::string& name,
                                         std::vector<SafePointer<XmlConfigureNode> >& list) const
{
    return appendNodeViews(&name, list);
}

bool XmlConfigureNode::getAllConfigNodeList(std::vector<SafePointer<XmlConfigureNode> >& list) const
{
    return appendNodeViews(nullptr, list);
}

bool XmlConfigureNode::appendNodeViews(const std::string* name,
                                       std::vector<SafePointer<XmlConfigureNode> >& list) const
{
    if (m_pElement == nullptr) {
        return false;
    }
    bool appended = false;
    for (TiXmlElement* child = m_pElement->FirstChildElement(XML_CONFIGURE_TAG); child != nullptr;
         child = child->NextSiblingElement()) {
        const char* childName = child->Attribute(XML_NAME_ATTRIBUTE);
        if (childName != nullptr && (name == nullptr || *name == childName)) {
            list.push_back(SafePointer<XmlConfigureNode>(DVNEW XmlConfigureNode(child, m_nCharset)));
            appended = true;
        }
    }
    return appended;
}

bool XmlConfigureNode::getItemList(std::vector<SafePointer<XmlConfigureItem> >& list) const
{
    if (m_pElement == nullptr) {
        return false;
    }
    TiXmlElement* first = m_pElement->FirstChildElement(XML_CONFIG_ITEM_TAG);
    for (TiXmlElement* child = first; child != nullptr; child = child->NextSiblingElement()) {
        list.push_back(SafePointer<XmlConfigureItem>(DVNEW XmlConfigureItem(child, m_nCharset)));
    }
    return first != nullptr;
}

bool XmlConfigureNode::canAdopt(TiXmlElement* child) const
{
    if (m_pElement == nullptr || child == nullptr || child->Parent() != nullptr) {
        return false;
    }
    // Linking an ancestor under its own descendant would make a cycle.
    for (const TiXmlNode* node = m_pElement; node != nullptr; node = node->Parent()) {
        if (node == child) {
            return false;
        }
    }
    return true;
}

void XmlConfigureNode::addConfigNode(SafePointer<XmlConfigureNode>& node)
{
    if (node.isNull() || !canAdopt(node->m_pElement)) {
        return;
    }
    m_pElement->LinkEndChild(node->m_pElement);
    node->m_bOwnsElement = false;
}

void XmlConfigureNode::addConfigItem(SafePointer<XmlConfigureItem> item)
{
    if (item.isNull() || !canAdopt(item->m_pElement)) {
        return;
    }
    m_pElement->LinkEndChild(item->m_pElement);
    item->m_bOwnsElement = false;
}

bool XmlConfigureNode::getProperty(const std::string& key, std::string& value) const
{
    return XmlElementProperty(m_pElement, m_nCharset).getProperty(key, value);
}

bool XmlConfigureNode::getProperty(const std::string& key, int& value) const
{
    return XmlElementProperty(m_pElement, m_nCharset).getProperty(key, value);
}

bool XmlConfigureNode::getProperty(const std::string& key, bool& value) const
{
    return XmlElementProperty(m_pElement, m_nCharset).getProperty(key, value);
}

bool XmlConfigureNode::setProperty(const std::string& key, bool value)
{
    return XmlElementProperty(m_pElement, m_nCharset).setProperty(key, value);
}
