#include "sensor/core/MergedXml.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "sensor/host/ModuleParameterParser.h"
#include "technic/DVFile.h"
#include "technic/FirmwarePath.h"

namespace {

// Files larger than this are no style files.
const long long kMaxFileLength = 4 * 1024 * 1024;

// The key of a tab or entry: its first attribute read as a decimal number.
// An element without attributes has no key.
bool tabKey(const TiXmlElement* p_pElement, int& p_nKey)
{
    if (p_pElement == nullptr) {
        return false;
    }
    const TiXmlAttribute* first = p_pElement->FirstAttribute();
    if (first == nullptr || first->Value() == nullptr) {
        return false;
    }
    p_nKey = static_cast<int>(std::strtol(first->Value(), nullptr, 10));
    return true;
}

bool readWhole(const std::string& p_strPath, std::vector<char>& p_buffer)
{
    DVFile file;
    if (!file.open(firmwarePath(p_strPath).c_str(), DVFile::OPEN_READ)) {
        std::printf("mergeStyleXml file open failed \n");
        return false;
    }
    const long long length = file.getLength();
    if (length < 0 || length > kMaxFileLength) {
        return false;
    }
    p_buffer.assign(static_cast<std::size_t>(length) + 1, '\0');
    const int count = length > 0 ? file.read(p_buffer.data(), static_cast<unsigned int>(length)) : 0;
    file.close();
    return count == length;
}

// The accepted values of a condition attribute: cut at every ","; a comma at
// the very end adds nothing and the empty text accepts nothing.
bool isAccepted(const std::string& p_strList, const std::string& p_strValue)
{
    if (p_strList.empty()) {
        return false;
    }
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = p_strList.find(',', start);
        const std::string piece = p_strList.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (comma == std::string::npos) {
            return !piece.empty() && piece == p_strValue;
        }
        if (piece == p_strValue) {
            return true;
        }
        start = comma + 1;
        if (start == p_strList.size()) {
            return false;
        }
    }
}

}  // namespace

MergedXml::MergedXml() {}

MergedXml::~MergedXml() {}

int MergedXml::setStyleOriginalPath(std::string p_strPath)
{
    m_strStyleOriginalPath = p_strPath;
    return 1;
}

int MergedXml::setStyleModifyPath(std::string p_strPath)
{
    m_strStyleModifyPath = p_strPath;
    return 1;
}

int MergedXml::setLangOriginalPath(std::string p_strPath)
{
    m_strLangOriginalPath = p_strPath;
    return 1;
}

int MergedXml::setLangModifyPath(std::string p_strPath)
{
    m_strLangModifyPath = p_strPath;
    return 1;
}

int MergedXml::findNodeByKey(int p_nKey, TiXmlNode* p_pParent, TiXmlNode** p_ppNode)
{
    if (p_pParent == nullptr || p_ppNode == nullptr) {
        return 1;
    }
    for (TiXmlElement* tab = p_pParent->FirstChildElement(); tab != nullptr; tab = tab->NextSiblingElement()) {
        int key = 0;
        if (tabKey(tab, key) && key == p_nKey) {
            *p_ppNode = tab;
            return 1;
        }
    }
    return 1;
}

int MergedXml::deleteTabNode(int p_nKey)
{
    TiXmlElement* root = m_docStyleOriginal.RootElement();
    if (root == nullptr) {
        return 1;
    }
    TiXmlElement* tab = root->FirstChildElement();
    while (tab != nullptr) {
        TiXmlElement* next = tab->NextSiblingElement();
        int key = 0;
        if (tabKey(tab, key) && key == p_nKey) {
            tab->Clear();
            root->RemoveChild(tab);
        }
        tab = next;
    }
    return 1;
}

int MergedXml::conditionApplies(const TiXmlElement* p_pCondition, const std::string& p_strDetail)
{
    for (const TiXmlAttribute* attribute = p_pCondition->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        ModuleParameterParser parser;
        if (parser.parse(p_strDetail) == 0) {
            std::printf("parse detail failed\n");
            return -1;
        }
        std::string value;
        if (parser.getValue(attribute->Name(), value) == 0 || !isAccepted(attribute->Value(), value)) {
            return 0;
        }
    }
    return 1;
}

void MergedXml::applyOperations(const TiXmlElement* p_pCondition, TiXmlElement* p_pRoot)
{
    for (const TiXmlElement* operation = p_pCondition->FirstChildElement(); operation != nullptr;
         operation = operation->NextSiblingElement()) {
        const std::string kind = operation->Value();
        for (const TiXmlElement* entry = operation->FirstChildElement(); entry != nullptr;
             entry = entry->NextSiblingElement()) {
            int key = 0;
            if (!tabKey(entry, key)) {
                continue;  // an entry without a key names no tab
            }
            if (kind == "Delete") {
                deleteTabNode(key);
            } else if (kind == "AddAfter") {
                for (const TiXmlElement* tab = entry->FirstChildElement(); tab != nullptr;
                     tab = tab->NextSiblingElement()) {
                    TiXmlNode* anchor = nullptr;
                    findNodeByKey(key, p_pRoot, &anchor);
                    if (anchor != nullptr) {
                        p_pRoot->InsertAfterChild(anchor, *tab);
                    }
                    int ownKey = 0;
                    if (!tabKey(tab, ownKey)) {
                        break;  // the tabs after it have no anchor
                    }
                    key = ownKey;
                }
            } else if (kind == "AddBefore") {
                TiXmlNode* anchor = nullptr;
                findNodeByKey(key, p_pRoot, &anchor);
                if (anchor == nullptr) {
                    continue;
                }
                for (const TiXmlElement* tab = entry->FirstChildElement(); tab != nullptr;
                     tab = tab->NextSiblingElement()) {
                    p_pRoot->InsertBeforeChild(anchor, *tab);
                }
            }
        }
    }
}

int MergedXml::mergeStyleXml(std::string p_strDetail)
{
    if (m_strStyleModifyPath.empty() || m_strStyleOriginalPath.empty()) {
        std::printf("m_strStyleModifyPath or m_strStyleOriginalPath is NULL,Please set path first\n");
        return 0;
    }
    std::vector<char> original;
    if (!readWhole(m_strStyleOriginalPath, original)) {
        return 0;
    }
    std::vector<char> modify;
    if (!readWhole(m_strStyleModifyPath, modify)) {
        return 0;
    }
    m_docStyleOriginal.Parse(original.data(), nullptr, TIXML_DEFAULT_ENCODING);
    m_docStyleModify.Parse(modify.data(), nullptr, TIXML_DEFAULT_ENCODING);

    // A style text without a root element has no tabs: nothing can be
    // deleted or inserted, and the merge goes on without touching it.
    TiXmlElement* root = m_docStyleOriginal.RootElement();
    for (const TiXmlElement* condition = m_docStyleModify.FirstChildElement(); condition != nullptr;
         condition = condition->NextSiblingElement()) {
        if (condition->FirstAttribute() == nullptr) {
            continue;
        }
        const int applies = conditionApplies(condition, p_strDetail);
        if (applies < 0) {
            return 0;
        }
        if (applies > 0 && root != nullptr) {
            applyOperations(condition, root);
        }
    }
    return 1;
}

int MergedXml::getStyleMergedString(std::string p_strDetail, std::string& p_strText)
{
    if (mergeStyleXml(p_strDetail) == 0) {
        std::printf("mergeStyleXml failed\n");
        return 0;
    }
    TiXmlPrinter printer;
    m_docStyleOriginal.Accept(&printer);
    p_strText = printer.CStr();
    return 1;
}

int MergedXml::mergeLangXml(std::string)
{
    return 1;
}

int MergedXml::getLangMergedString(std::string, std::string& p_strText)
{
    TiXmlPrinter printer;
    m_docLangOriginal.Accept(&printer);
    p_strText = printer.CStr();
    return 1;
}
