#include "technic/XmlParameterConfig.h"

#include <cerrno>
#include <cstdio>
#include <tinyxml.h>

#include "technic/CharsetConvert.h"
#include "technic/DVNew.h"
#include "technic/DVXmlDocument.h"
#include "technic/GlobalEnv.h"
#include "technic/TypeConverter.h"
#include "technic/XmlFile.h"

namespace {

const char ROOT_TAG[] = "ParameterConfig";
const char SECTION_TAG[] = "Config";
const char PARAMETER_TAG[] = "parameter";
const char NAME_ATTRIBUTE[] = "name";
const char VALUE_ATTRIBUTE[] = "value";

bool printing()
{
    return GlobalEnv::getInstance()->getPrintFlag();
}

}  // namespace

XmlParameterConfig::XmlParameterConfig()
    : m_pDocument(nullptr)
    , m_pRoot(nullptr)
    , m_nFileIsUtf8(0)
{
}

XmlParameterConfig::~XmlParameterConfig()
{
    close();
}

void XmlParameterConfig::close()
{
    delete m_pDocument;
    m_pDocument = nullptr;
    m_pRoot = nullptr;
}

bool XmlParameterConfig::failLoad(const std::string& path)
{
    if (printing()) {
        std::printf("LoadXMLFile(%s)error,errno=%d\n", path.c_str(), errno);
    }
    return false;
}

bool XmlParameterConfig::LoadXMLFile(const std::string& path, int charset)
{
    std::string text;
    if (!XmlFile::readFile(path, text)) {
        return false;
    }

    close();
    m_pDocument = DVNEW DVXmlDocument();
    if (!m_pDocument->LoadMem(text.c_str(), TIXML_ENCODING_UNKNOWN)) {
        return failLoad(path);
    }

    // A byte-order mark makes the file UTF-8 whatever it declares.
    m_nFileIsUtf8 = (DVXmlDocument::HasUtf8ByteOrderMark(text.c_str()) ||
                     m_pDocument->DeclaredEncoding() == DVXmlDocument::DECLARED_UTF8)
                        ? 1
                        : 0;
    if (m_nFileIsUtf8 != charset) {
        // The document above holds the text as it stands in the file; the
        // caller wants it in its own charset. A text that converts only in
        // part would lose parameters silently, so it is refused.
        std::string converted;
        if (!convertCharset(text, converted, m_nFileIsUtf8, charset) ||
            !m_pDocument->LoadMem(converted.c_str(), TIXML_ENCODING_UNKNOWN)) {
            return failLoad(path);
        }
    } else if (m_nFileIsUtf8 == CHARSET_UTF8 && checkUtf8(text.c_str()) == 0) {
        // Same charset: the text already parsed above is the one wanted,
        // unless it is UTF-8 that no conversion has checked: a broken
        // sequence swallows the bytes after its lead byte (a closing quote,
        // a '<') and shifts the document's structure.
        return failLoad(path);
    }

    m_strPath = path;

    m_pRoot = m_pDocument->FirstChildElement();
    if (m_pRoot == nullptr) {
        if (printing()) {
            std::printf("LoadXMLFile(%s)error,RootElement is NULL\n", path.c_str());
        }
        close();
        return false;
    }
    if (std::string(ROOT_TAG) == m_pRoot->Value()) {
        return true;
    }
    if (printing()) {
        std::printf("LoadXMLFile(%s)error,Node(ParameterConfig) is not exist\n", path.c_str());
    }
    close();
    return false;
}

TiXmlElement* XmlParameterConfig::getConfigNode(const std::string& name)
{
    if (name.empty() || m_pRoot == nullptr) {
        return nullptr;
    }
    for (TiXmlElement* section = m_pRoot->FirstChildElement(SECTION_TAG); section != nullptr;
         section = section->NextSiblingElement(SECTION_TAG)) {
        const char* sectionName = section->Attribute(NAME_ATTRIBUTE);
        if (sectionName != nullptr && name == sectionName) {
            return section;
        }
    }
    return nullptr;
}

TiXmlElement* XmlParameterConfig::getParameterElement(TiXmlElement* config, const std::string& name)
{
    if (config == nullptr) {
        return nullptr;
    }
    for (TiXmlElement* parameter = config->FirstChildElement(PARAMETER_TAG); parameter != nullptr;
         parameter = parameter->NextSiblingElement(PARAMETER_TAG)) {
        const char* parameterName = parameter->Attribute(NAME_ATTRIBUTE);
        if (parameterName != nullptr && name == parameterName) {
            return parameter;
        }
    }
    return nullptr;
}

bool XmlParameterConfig::getParameter(TiXmlElement* config, const std::string& name, std::string& value)
{
    if (config == nullptr || name.empty()) {
        return false;
    }
    TiXmlElement* parameter = getParameterElement(config, name);
    if (parameter == nullptr) {
        return false;
    }
    const char* text = parameter->Attribute(VALUE_ATTRIBUTE);
    value = text != nullptr ? text : "";
    return true;
}

bool XmlParameterConfig::getParameter(TiXmlElement* config, const std::string& name, int& value)
{
    std::string text;
    if (!getParameter(config, name, text)) {
        return false;
    }
    TypeConverter::toInt(text, value);
    return true;
}
