#include "technic/XmlDeclarationEncoding.h"

#include <cstring>
#include <string>
#include <tinyxml.h>

namespace {

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The node that follows node in document order within the subtree of top.
const TiXmlNode* nextInSubtree(const TiXmlNode* node, const TiXmlNode* top)
{
    if (node->FirstChild() != nullptr) {
        return node->FirstChild();
    }
    while (node != top) {
        if (node->NextSibling() != nullptr) {
            return node->NextSibling();
        }
        node = node->Parent();
    }
    return nullptr;
}

bool printable(const TiXmlDeclaration& declaration)
{
    const char* encoding = declaration.Encoding();
    const char* standalone = declaration.Standalone();
    return IsDeclarationVersion(declaration.Version()) && (*encoding == '\0' || IsDeclarationEncoding(encoding)) &&
           (*standalone == '\0' || IsDeclarationStandalone(standalone));
}

}  // namespace

void SetEncoding(TiXmlDeclaration* declaration, const char* encoding)
{
    if (declaration == nullptr) {
        return;
    }
    // TinyXML keeps the three values private; rebuild the declaration with
    // the new encoding. The assignment keeps the node's place in its document.
    const std::string version = declaration->Version();
    const std::string standalone = declaration->Standalone();
    *declaration = TiXmlDeclaration(version.c_str(), encoding != nullptr ? encoding : "", standalone.c_str());
}

bool IsDeclarationVersion(const char* text)
{
    if (text == nullptr || text[0] != '1' || text[1] != '.' || text[2] == '\0') {
        return false;
    }
    for (const char* p = text + 2; *p != '\0'; ++p) {
        if (!isDigit(*p)) {
            return false;
        }
    }
    return true;
}

bool IsDeclarationEncoding(const char* text)
{
    if (text == nullptr || !isLetter(text[0])) {
        return false;
    }
    for (const char* p = text + 1; *p != '\0'; ++p) {
        if (!isLetter(*p) && !isDigit(*p) && *p != '.' && *p != '_' && *p != '-') {
            return false;
        }
    }
    return true;
}

bool IsDeclarationStandalone(const char* text)
{
    return text != nullptr && (std::strcmp(text, "yes") == 0 || std::strcmp(text, "no") == 0);
}

bool HasUnprintableDeclaration(const TiXmlNode* node)
{
    // Walked without recursion; the subtree's root is node itself.
    for (const TiXmlNode* current = node; current != nullptr; current = nextInSubtree(current, node)) {
        const TiXmlDeclaration* declaration = current->ToDeclaration();
        if (declaration != nullptr && !printable(*declaration)) {
            return true;
        }
    }
    return false;
}

void MakeDeclarationsPrintable(TiXmlNode* node)
{
    for (TiXmlNode* current = node; current != nullptr;
         current = const_cast<TiXmlNode*>(nextInSubtree(current, node))) {
        TiXmlDeclaration* declaration = current->ToDeclaration();
        if (declaration == nullptr || printable(*declaration)) {
            continue;
        }
        const char* version = declaration->Version();
        const char* encoding = declaration->Encoding();
        const char* standalone = declaration->Standalone();
        const std::string newVersion = IsDeclarationVersion(version) ? version : "1.0";
        const std::string newEncoding = IsDeclarationEncoding(encoding) ? encoding : "";
        const std::string newStandalone = IsDeclarationStandalone(standalone) ? standalone : "";
        *declaration = TiXmlDeclaration(newVersion.c_str(), newEncoding.c_str(), newStandalone.c_str());
    }
}
