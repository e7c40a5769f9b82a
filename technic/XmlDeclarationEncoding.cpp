#include "technic/XmlDeclarationEncoding.h"

#include <string>
#include <tinyxml.h>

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
