#ifndef TECHNIC_MEMXMLCONFIGURETOOL_H
#define TECHNIC_MEMXMLCONFIGURETOOL_H

#include <string>
#include <vector>

#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"

class DVXmlDocument;
class TiXmlElement;

// The in-memory document behind XmlConfigureTool: one TinyXML document and
// its "Configure" root element. Views handed out carry the holder's charset.
class MemXmlConfigureTool {
public:
    MemXmlConfigureTool();
    ~MemXmlConfigureTool();

    // Replaces the content by a declaration (version "1.0", encoding
    // "utf-8", standalone "no") and a root "Configure" named rootName.
    bool createDocument(const std::string& rootName);
    // Declares "utf-8" (a declaration is put in front when the document has
    // none), makes every declaration print as a valid one (see
    // MakeDeclarationsPrintable) and prints the whole document into text.
    bool saveToString(std::string& text);
    // Parses text with the encoding left to TinyXML (to learn its declared
    // encoding); on success charset is kept. The root is dropped either way.
    bool parse(const std::string& text, int charset);
    // True when the last parsed text declared UTF-8 or started with the
    // UTF-8 byte-order mark.
    bool isUtf8Document() const;
    // Parses text as UTF-8 (charset 1) or single bytes (any other charset);
    // true when the first element is a "Configure" with a "name". On failure
    // there is no root.
    bool loadDocument(const std::string& text, int charset);
    // Empties the document; no root.
    void reset();

    TiXmlElement* getRoot() const;
    int getCharset() const;

    // As the node operations of the root; false (add: nothing) without root.
    bool getConfigNode(const std::string& name, SafePointer<XmlConfigureNode>& node) const;
    bool getConfigNodeList(const std::string& name, std::vector<SafePointer<XmlConfigureNode> >& list) const;
    bool getAllConfigNodeList(std::vector<SafePointer<XmlConfigureNode> >& list) const;
    void addConfigNode(SafePointer<XmlConfigureNode>& node);
    // Deletes every element of the root's node scan named name; false without
    // root or without a "Configure" child of the root.
    bool removeConfigNode(const std::string& name);

private:
    MemXmlConfigureTool(const MemXmlConfigureTool&) = delete;
    MemXmlConfigureTool& operator=(const MemXmlConfigureTool&) = delete;

    DVXmlDocument* m_pDocument;
    TiXmlElement* m_pRoot;
    int m_nCharset;
    bool m_bUtf8Bom;
};

#endif
