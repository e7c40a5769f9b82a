#include "sensor/host/SensorLanguageConfigParser.h"

#include "technic/DVXmlDocument.h"

#include <cerrno>
#include <cstdlib>
#include <tinyxml.h>

int SensorLanguageConfigParser::parse(std::string p_strPath, std::vector<SensorLanguageConfig>& p_languages)
{
    DVXmlDocument document;
    if (!document.LoadFile(p_strPath.c_str())) {
        return 0;
    }
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr || std::string(root->Value()) != "SensorLanguageConfig") {
        return 0;
    }
    std::vector<SensorLanguageConfig> found;
    for (const TiXmlElement* language = root->FirstChildElement("Language"); language != nullptr;
         language = language->NextSiblingElement("Language")) {
        const char* id = language->Attribute("id");
        const char* folder = language->Attribute("folder");
        if (id == nullptr || *id == '\0' || folder == nullptr) {
            return 0;
        }
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(id, &end, 10);
        if (errno != 0 || *end != '\0' || value < -2147483647L || value > 2147483647L) {
            return 0;
        }
        found.push_back(SensorLanguageConfig(static_cast<int>(value), folder));
    }
    p_languages.insert(p_languages.end(), found.begin(), found.end());
    return 1;
}
