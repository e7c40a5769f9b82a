#include "oldconfig/DDNSConfig.h"

#include <cerrno>
#include <cstdio>
#include <tinyxml.h>

#include "oldconfig/OldXmlValue.h"
#include "technic/GlobalEnv.h"
#include "technic/XmlParameterConfig.h"

namespace {

// An attribute that is not there reads as empty text.
const char* attributeText(const TiXmlElement* element, const char* name)
{
    const char* text = element->Attribute(name);
    return text != nullptr ? text : "";
}

}  // namespace

DDNSConfig::DDNSConfig(const std::string& path)
    : m_strPath(path)
{
}

DDNSConfig::~DDNSConfig()
{
}

bool DDNSConfig::getDDNSProviderList(std::vector<DDNSProvider>& list)
{
    const bool printing = GlobalEnv::getInstance()->getPrintFlag();
    XmlParameterConfig file;
    if (!file.LoadXMLFile(m_strPath, 1)) {
        if (printing) {
            printf("open configFile(%s) error,errno=%d\n", m_strPath.c_str(), errno);
        }
        return false;
    }
    TiXmlElement* section = file.getConfigNode("DDNSConfig");
    if (section == nullptr) {
        if (printing) {
            printf("read ConfigNode(DDNSConfig) from configFile(%s) error\n", m_strPath.c_str());
        }
        return false;
    }
    list.clear();
    for (TiXmlElement* entry = section->FirstChildElement("parameter"); entry != nullptr;
         entry = entry->NextSiblingElement("parameter")) {
        DDNSProvider provider;
        provider.setDDNSProviderId(OldXmlValue::textToInt(attributeText(entry, "name")));
        provider.setDDNSProviderName(attributeText(entry, "value"));
        list.push_back(provider);
    }
    return true;
}
