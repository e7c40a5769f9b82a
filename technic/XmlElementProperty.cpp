#include "technic/XmlElementProperty.h"

#include <tinyxml.h>

#include "technic/TypeConverter.h"

XmlElementProperty::XmlElementProperty(TiXmlElement* element, int charset)
    : m_pElement(element)
    , m_nCharset(charset)
{
}

bool XmlElementProperty::getProperty(const std::string& key, std::string& value) const
{
    const char* text = m_pElement != nullptr ? m_pElement->Attribute(key.c_str()) : nullptr;
    if (text == nullptr) {
        return false;
    }
    value = text;
    return true;
}

bool XmlElementProperty::getProperty(const std::string& key, int& value) const
{
    if (m_pElement == nullptr) {
        return false;
    }
    const char* text = m_pElement->Attribute(key.c_str());
    if (text == nullptr) {
        value = 0;
        return false;
    }
    TypeConverter::toInt(text, value);
    return true;
}

bool XmlElementProperty::getProperty(const std::string& key, bool& value) const
{
    const char* text = m_pElement != nullptr ? m_pElement->Attribute(key.c_str()) : nullptr;
    if (text == nullptr) {
        return false;
    }
    TypeConverter::toBool(text, value);
    return true;
}

bool XmlElementProperty::getProperty(const std::string& key, double& value) const
{
    const char* text = m_pElement != nullptr ? m_pElement->Attribute(key.c_str()) : nullptr;
    if (text == nullptr) {
        return false;
    }
    TypeConverter::toDouble(text, value);
    return true;
}

bool XmlElementProperty::setProperty(const std::string& key, bool value)
{
    std::string text;
    TypeConverter::toString(value, text);
    return setProperty(key, text.c_str());
}

bool XmlElementProperty::setProperty(const std::string& key, const char* value)
{
    if (m_pElement == nullptr || value == nullptr) {
        return false;
    }
    m_pElement->SetAttribute(key.c_str(), value);
    return true;
}

int XmlElementProperty::getCharset() const
{
    return m_nCharset;
}
