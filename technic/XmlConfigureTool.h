#ifndef TECHNIC_XMLCONFIGURETOOL_H
#define TECHNIC_XMLCONFIGURETOOL_H

#include <string>
#include <vector>

#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"

class MemXmlConfigureTool;

// Opens one old-format configuration file (root "Configure" with nodes and
// items, values in attributes) into memory, converted to the charset the
// caller works in, and writes it back in UTF-8 when opened for writing.
// Lookups and changes work on the document in memory, open or not.
class XmlConfigureTool {
public:
    enum OPEN_MODE : int {
        MODE_READ_ONLY = 1,   // read; close writes nothing
        MODE_READ_WRITE = 2,  // read; close writes the document
        MODE_CREATE = 3       // new document, file not read; close writes it
        // any other value: read as MODE_READ_ONLY, nothing written
    };

    XmlConfigureTool();
    ~XmlConfigureTool();

    // Reads (or, in MODE_CREATE, creates) the document. A text declared
    // UTF-8 (or with a byte-order mark) that is not UTF-8 is read value by
    // value (xmlValuesToUtf8): its GB2312 values are read as GB2312. False
    // when the file cannot be read, does not parse, is not a "Configure"
    // root with a name, holds bytes that are neither UTF-8 nor GB2312 where
    // it declares UTF-8, or cannot be converted whole; the tool is then
    // closed and has no root. Every open reads the declaration anew.
    bool open(const std::string& path, int charset, OPEN_MODE mode);
    // The same for a text already read from path: what open does once it
    // has the file's text (a caller that read the file itself can tell a
    // file that could not be read from one that does not load). In MODE_CREATE
    // use open.
    bool openText(const std::string& path, std::string text, int charset, OPEN_MODE mode);
    // Writing modes: prints the document, converts it from the caller's
    // charset to UTF-8 and writes it. False when any of that fails (nothing
    // is written and the tool stays open). Otherwise closed; true.
    bool close();
    // Name of the root that the next MODE_CREATE open makes.
    void setRootNodeName(const std::string& name);

    bool getConfigNode(const std::string& name, SafePointer<XmlConfigureNode>& node) const;
    bool getConfigNodeList(const std::string& name, std::vector<SafePointer<XmlConfigureNode> >& list) const;
    bool getAllConfigNodeList(std::vector<SafePointer<XmlConfigureNode> >& list) const;
    bool removeConfigNode(const std::string& name);
    void addConfigNode(SafePointer<XmlConfigureNode>& node);

private:
    XmlConfigureTool(const XmlConfigureTool&) = delete;
    XmlConfigureTool& operator=(const XmlConfigureTool&) = delete;

    bool failOpen();

    MemXmlConfigureTool* m_pDocument;
    bool m_bOpened;
    int m_nCharset;
    int m_nMode;
    std::string m_strPath;
    std::string m_strRootName;
};

#endif
