#include "sensor/host/ModuleConfigureParser.h"

#include "technic/DVXmlDocument.h"

#include <cerrno>
#include <cstdlib>
#include <tinyxml.h>

namespace {

bool toInt(const char* p_szText, int& p_nValue)
{
    if (p_szText == nullptr || *p_szText == '\0') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(p_szText, &end, 10);
    if (errno != 0 || *end != '\0' || value < -2147483647L - 1 || value > 2147483647L) {
        return false;
    }
    p_nValue = static_cast<int>(value);
    return true;
}

}  // namespace

int ModuleConfigureParser::parse(std::string p_strPath, const std::string&, const std::string&,
                                 std::vector<ModuleConfigure>& p_modules)
{
    DVXmlDocument document;
    if (!document.LoadFile(p_strPath.c_str())) {
        return 0;
    }
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr || std::string(root->Value()) != "ModuleConfig") {
        return 0;
    }
    std::vector<ModuleConfigure> found;
    for (const TiXmlElement* module = root->FirstChildElement("Module"); module != nullptr;
         module = module->NextSiblingElement("Module")) {
        ModuleConfigure record;
        int id = 0;
        if (!toInt(module->Attribute("id"), id)) {
            return 0;
        }
        record.setModuleId(id);
        const char* detail = module->Attribute("detail");
        const char* parameters = module->Attribute("parameters");
        record.setDetail(detail != nullptr ? detail : "");
        record.setParameters(parameters != nullptr ? parameters : "");
        found.push_back(record);
    }
    p_modules.insert(p_modules.end(), found.begin(), found.end());
    return 1;
}
