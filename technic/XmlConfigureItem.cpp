#include "technic/XmlConfigureItem.h"

#include <cstdio>
#include <tinyxml.h>

#include "technic/DVNew.h"
#include "technic/XmlConfigureNames.h"
#include "technic/XmlElementProperty.h"

XmlConfigureItem::XmlConfigureItem(int charset)
    : m_pElement(DVNEW TiXmlElement(XML_CONFIG_ITEM_TAG))
    , m_nCharset(charset)
    , m_bOwnsElement(true)
{
}

XmlConfigureItem::XmlConfigureItem(TiXmlElement* element, int charset)
    : m_pElement(element)
    , m_nCharset(charset)
    , m_bOwnsElement(false)
{
}

XmlConfigureItem::~XmlConfigureItem()
{
    // Only an element that was never handed to a node is still ours.
    if (m_bOwnsElement) {
        delete m_pElement;
    }
}

TiXmlElement* XmlConfigureItem::getElement() const
{
    return m_pElement;
}

int XmlConfigureItem::getCharset() const
{
    return m_nCharset;
}

bool XmlConfigureItem::getProperty(const std::string& key, std::string& value) const
{
    return XmlElementProperty(m_pElement, m_nCharset).getProperty(key, value);
}

bool XmlConfigureItem::getProperty(const std::string& key, int& value) const
{
    return XmlElementProperty(m_pElement, m_nCharset).getProperty(key, value);
}

bool XmlConfigureItem::getProperty(const std::string& key, bool& value) const
{
    return XmlElementProperty(m_pElement, m_nCharset).getProperty(key, value);
}

bool XmlConfigureItem::getProperty(const std::string& key, double& value) const
{
    return XmlElementProperty(m_pElement, m_nCharset).getProperty(key, value);
}

int XmlConfigureItem::setProperty(const std::string& key, const char* value)
{
    return XmlElementProperty(m_pElement, m_nCharset).setProperty(key, value) ? 1 : 0;
}

int XmlConfigureItem::setProperty(const std::string& key, int value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%d", value);
    return setProperty(key, static_cast<const char*>(text));
}

int XmlConfigureItem::setProperty(const std::string& key, const std::string& value)
{
    return setProperty(key, value.c_str());
}
