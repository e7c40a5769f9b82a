#include "domainxml/DomainXmlHelper.h"

#include <cstdio>
#include <cstring>
#include <tinyxml.h>

namespace domainxml {

bool setValue(DomainXmlNode& node, const std::string& name, int value)
{
    return node.setProperty(name, value);
}

bool setValue(DomainXmlNode& node, const std::string& name, std::uint16_t value)
{
    return node.setProperty(name, static_cast<int>(value));
}

bool setValue(DomainXmlNode& node, const std::string& name, unsigned int value)
{
    return node.setProperty(name, static_cast<unsigned long long>(value));
}

bool setValue(DomainXmlNode& node, const std::string& name, unsigned long long value)
{
    return node.setProperty(name, value);
}

bool setValue(DomainXmlNode& node, const std::string& name, bool value)
{
    return node.setProperty(name, value);
}

bool setValue(DomainXmlNode& node, const std::string& name, float value)
{
    return node.setProperty(name, doubleText(value));
}

bool setValue(DomainXmlNode& node, const std::string& name, double value)
{
    return node.setProperty(name, doubleText(value));
}

bool setValue(DomainXmlNode& node, const std::string& name, const char* value)
{
    return node.setProperty(name, value);
}

bool setValue(DomainXmlNode& node, const std::string& name, const std::string& value)
{
    return node.setProperty(name, value);
}

std::string doubleText(double value)
{
    int length = std::snprintf(nullptr, 0, "%f", value);
    if (length <= 0) {
        return std::string();
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%f", value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string boundedText(const char* text, std::size_t bound)
{
    if (text == nullptr) {
        return std::string();
    }
    std::size_t length = 0;
    while (length < bound && text[length] != '\0') {
        ++length;
    }
    return std::string(text, length);
}

void takeContent(DomainXmlNode& target, const DomainXmlNode& source)
{
    *target.getElement() = *source.getElement();
}

void reportMissing(const char* className, const char* name)
{
    std::printf("%s::parseDomainXmlNode get %s failed \n", className, name);
    std::fflush(stdout);
}

}  // namespace domainxml
