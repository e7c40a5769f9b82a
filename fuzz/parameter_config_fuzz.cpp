// "ParameterConfig" files (XmlParameterConfig). The first input byte picks
// the caller's charset, the rest is the file; every section and parameter
// the loaded document names is looked up again by name.

#include "fuzz/FuzzInputFile.h"
#include "fuzz/StandardOutput.h"
#include "technic/XmlParameterConfig.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tinyxml.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceStandardOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const int charset = (data[0] & 1) != 0 ? 1 : 0;
    static FuzzInputFile file("param.xml");
    file.write(data + 1, size - 1);

    XmlParameterConfig config;
    if (!config.LoadXMLFile(file.path(), charset)) {
        if (config.getConfigNode("SystemConfig") != nullptr) {
            std::fprintf(stderr, "a failed load left a section to find\n");
            std::abort();
        }
        return 0;
    }
    // The first section of each name is found by that name, and so is the
    // first parameter of each name in it.
    for (const char* known : {"SystemConfig", "DDNSConfig", "WebConfig"}) {
        TiXmlElement* any = config.getConfigNode(known);
        if (any == nullptr) {
            continue;
        }
        const TiXmlNode* parent = any->Parent();
        for (const TiXmlElement* section = parent->FirstChildElement("Config"); section != nullptr;
             section = section->NextSiblingElement("Config")) {
            const char* name = section->Attribute("name");
            if (name == nullptr || *name == '\0') {
                continue;
            }
            TiXmlElement* found = config.getConfigNode(name);
            if (found == nullptr) {
                std::fprintf(stderr, "section %s not found\n", name);
                std::abort();
            }
            for (const TiXmlElement* parameter = found->FirstChildElement("parameter"); parameter != nullptr;
                 parameter = parameter->NextSiblingElement("parameter")) {
                const char* key = parameter->Attribute("name");
                std::string text;
                int number = 0;
                if (key != nullptr && *key != '\0' && (!config.getParameter(found, key, text) ||
                                                       !config.getParameter(found, key, number))) {
                    std::fprintf(stderr, "parameter %s not found\n", key);
                    std::abort();
                }
            }
        }
        break;
    }
    config.close();
    if (config.getConfigNode("SystemConfig") != nullptr) {
        std::abort();
    }
    return 0;
}
