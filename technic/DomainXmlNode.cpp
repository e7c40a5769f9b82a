#include "technic/DomainXmlNode.h"

#include <cstdio>
#include <tinyxml.h>

#include "technic/DVNew.h"
#include "technic/DVXmlDocument.h"
#include "technic/TypeConverter.h"
#include "technic/XmlDeclarationEncoding.h"

namespace {

TiXmlElement* copyElement(const TiXmlElement* element)
{
    if (element == nullptr) {
        return DVNEW TiXmlElement("");
    }
    // TinyXML's copy constructor copies the attributes in order and clones
    // every child node.
    return DVNEW TiXmlElement(*element);
}

// Appends a node holding a copy of every child element of parent, in document
// order: all of them, or only those named *name. True when one was appended.
bool appendChildCopies(TiXmlElement* parent, const std::string* name,
                       std::vector<SafePointer<DomainXmlNode> >& list)
{
    bool appended = false;
    for (TiXmlElement* child = parent->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        if (name == nullptr || *name == child->Value()) {
            list.push_back(SafePointer<DomainXmlNode>(DVNEW DomainXmlNode(child)));
            appended = true;
        }
    }
    return appended;
}

}  // namespace

DomainXmlNode::DomainXmlNode(const std::string& name)
    : m_pElement(DVNEW TiXmlElement(name.c_str()))
{
}

DomainXmlNode::DomainXmlNode(const DomainXmlNode& other)
    : m_pElement(copyElement(other.m_pElement))
{
}

DomainXmlNode::DomainXmlNode(TiXmlElement* element)
    : m_pElement(copyElement(element))
{
}

DomainXmlNode::~DomainXmlNode()
{
    delete m_pElement;
}

TiXmlElement* DomainXmlNode::getElement() const
{
    return m_pElement;
}

bool DomainXmlNode::setProperty(const std::string& name, const std::string& value)
{
    m_pElement->SetAttribute(name.c_str(), value.c_str());
    return true;
}

bool DomainXmlNode::setProperty(const std::string& name, const char* value)
{
    if (value == nullptr) {
        return false;
    }
    m_pElement->SetAttribute(name.c_str(), value);
    return true;
}

bool DomainXmlNode::setProperty(const std::string& name, int value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d", value);
    m_pElement->SetAttribute(name.c_str(), text);
    return true;
}

bool DomainXmlNode::setProperty(const std::string& name, unsigned long long value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%llu", value);
    m_pElement->SetAttribute(name.c_str(), text);
    return true;
}

bool DomainXmlNode::setProperty(const std::string& name, bool value)
{
    std::string text;
    TypeConverter::toString(value, text);
    m_pElement->SetAttribute(name.c_str(), text.c_str());
    return true;
}

bool DomainXmlNode::getProperty(const std::string& name, std::string& value) const
{
    const char* text = m_pElement->Attribute(name.c_str());
    if (text == nullptr) {
        return false;
    }
    value = text;
    return true;
}

bool DomainXmlNode::getProperty(const std::string& name, int& value) const
{
    const char* text = m_pElement->Attribute(name.c_str());
    if (text == nullptr) {
        value = 0;
        return false;
    }
    TypeConverter::toInt(text, value);
    return true;
}

bool DomainXmlNode::getProperty(const std::string& name, unsigned long long& value) const
{
    const char* text = m_pElement->Attribute(name.c_str());
    if (text == nullptr) {
        return false;
    }
    unsigned long long scanned = 0;
    if (std::sscanf(text, "%llu", &scanned) == 1) {
        value = scanned;
    }
    return true;
}

bool DomainXmlNode::getProperty(const std::string& name, bool& value) const
{
    const char* text = m_pElement->Attribute(name.c_str());
    if (text == nullptr) {
        return false;
    }
    TypeConverter::toBool(text, value);
    return true;
}

bool DomainXmlNode::getNodeName(std::string& name) const
{
    name = m_pElement->Value();
    return true;
}

bool DomainXmlNode::getChildNode(const std::string& name, SafePointer<DomainXmlNode>& child) const
{
    TiXmlElement* found = m_pElement->FirstChildElement(name.c_str());
    if (found == nullptr) {
        return false;
    }
    child = SafePointer<DomainXmlNode>(DVNEW DomainXmlNode(found));
    return true;
}

bool DomainXmlNode::getChildNodeList(std::vector<SafePointer<DomainXmlNode> >& list) const
{
    return appendChildCopies(m_pElement, nullptr, list);
}

bool DomainXmlNode::getChildNodeList(const std::string& name, std::vector<SafePointer<DomainXmlNode> >& list) const
{
    return appendChildCopies(m_pElement, &name, list);
}

bool DomainXmlNode::addChildNode(SafePointer<DomainXmlNode>& child)
{
    if (child.isNull()) {
        return false;
    }
    m_pElement->LinkEndChild(copyElement(child->getElement()));
    return true;
}

bool DomainXmlNode::removeChildNode(const std::string& name)
{
    TiXmlElement* child = m_pElement->FirstChildElement();
    if (child == nullptr) {
        return false;
    }
    while (child != nullptr) {
        TiXmlElement* next = child->NextSiblingElement();
        if (name == child->Value()) {
            m_pElement->RemoveChild(child);
        }
        child = next;
    }
    return true;
}

void DomainXmlNode::clear()
{
    m_pElement->Clear();
}

bool DomainXmlNode::parseXmlString(const std::string& text, SafePointer<DomainXmlNode>& root)
{
    // The layer's document: a padded copy, deep nesting refused.
    DVXmlDocument document;
    document.Parse(text.c_str(), 0, TIXML_DEFAULT_ENCODING);
    if (document.Error()) {
        return false;
    }
    TiXmlElement* element = document.FirstChildElement();
    if (element == nullptr) {
        return false;
    }
    root = SafePointer<DomainXmlNode>(DVNEW DomainXmlNode(element));
    return true;
}

bool DomainXmlNode::toXmlString(SafePointer<DomainXmlNode>& node, std::string& text)
{
    if (node.isNull()) {
        return false;
    }
    // Printing the element on its own gives the same text as printing a
    // document that holds only a copy of it, without making the copy.
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    const TiXmlElement* element = node->getElement();
    if (HasUnprintableDeclaration(element)) {
        // A declaration read from a damaged file prints unescaped and would
        // end early: the written file would not parse again. Such a
        // declaration is printed from valid values; the node keeps its own.
        TiXmlElement copy(*element);
        MakeDeclarationsPrintable(&copy);
        copy.Accept(&printer);
    } else {
        element->Accept(&printer);
    }
    text.assign(printer.CStr(), printer.Size());
    return true;
}
