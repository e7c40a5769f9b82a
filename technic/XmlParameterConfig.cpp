#include "technic/XmlParameterConfig.h"

#include <cerrno>
#include <cstdio>
#include <tinyxml.h>

#include "technic/CharsetConvert.h"
#include "technic/DVNew.h"
#include "technic/DVXmlDocument.h"
#include "technic/FirmwarePath.h"
#include "technic/GlobalEnv.h"
#include "technic/TypeConverter.h"
#include "technic/XmlFile.h"
#include "technic/XmlValueCharset.h"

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
    // The errno of a failed load is that of this load's own calls: a parse
    // error sets none, so it prints 0, never what an earlier call left.
    errno = 0;
    std::string text;
    if (!XmlFile::readFile(firmwarePath(path), text)) {
        return false;
    }

    close();
    m_pDocument = DVNEW DVXmlDocument();
    // A text that is not UTF-8 is first parsed with its non-ASCII bytes
    // masked, only to learn what it declares: read as UTF-8, a GB2312 byte
    // before a closing quote would swallow the quote.
    const bool textIsUtf8 = checkUtf8(text.c_str()) != 0;
    if (!m_pDocument->LoadMem(textIsUtf8 ? text.c_str() : xmlMarkupProbe(text).c_str(), TIXML_ENCODING_UNKNOWN)) {
        return failLoad(path);
    }

    // A byte-order mark makes the file UTF-8 whatever it declares.
    m_nFileIsUtf8 = (DVXmlDocument::HasUtf8ByteOrderMark(text.c_str()) ||
                     m_pDocument->DeclaredEncoding() == DVXmlDocument::DECLARED_UTF8)
                        ? 1
                        : 0;
    // Old firmware wrote GB2312 values into files declared UTF-8: a text
    // that is GB2312 as a whole is read as GB2312 throughout, any other one
    // value by value, each as what it is. A broken sequence that is GB2312
    // neither swallows the bytes after its lead byte (a closing quote, a
    // '<') and shifts the document's structure: refused.
    if (m_nFileIsUtf8 == CHARSET_UTF8 && !textIsUtf8 && !xmlFileToUtf8(text, text)) {
        return failLoad(path);
    }
    if (m_nFileIsUtf8 != charset) {
        // The caller wants the text in its own charset. A text that converts
        // only in part would lose parameters silently, so it is refused. The
        // converted text still declares the file's encoding: it is parsed in
        // the caller's (GB2312 read as UTF-8 would swallow closing quotes).
        std::string converted;
        if (!convertCharset(text, converted, m_nFileIsUtf8, charset) ||
            !m_pDocument->LoadMem(converted.c_str(),
                                  charset == CHARSET_UTF8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY)) {
            return failLoad(path);
        }
    } else if (!textIsUtf8 && !m_pDocument->LoadMem(text.c_str(), TIXML_ENCODING_UNKNOWN)) {
        // Same charset: the text parsed above is the one wanted, unless that
        // was the masked probe.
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
