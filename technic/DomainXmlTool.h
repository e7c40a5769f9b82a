#ifndef TECHNIC_DOMAINXMLTOOL_H
#define TECHNIC_DOMAINXMLTOOL_H

#include <string>

#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Loads one domain XML file into a root node and, in the writing modes,
// writes the root back when closed.
//
// Modes: 1 read; 2 read, write at close; 3 new root named by the root name,
// write at close; any other value: nothing read or written.
class DomainXmlTool {
public:
    DomainXmlTool();
    ~DomainXmlTool();

    // path is a device path, opened (and written by close) through
    // firmwarePath(); the messages show it as given. charset is stored only.
    bool open(const std::string& path, int charset, int mode);
    // Not open: false. Writing modes: prints the root and writes the file;
    // on failure the tool stays open.
    bool close();
    // While open and a root is held: root = the tool's own root node (not a
    // copy), true. Otherwise false, root unchanged.
    bool getRootNode(SafePointer<DomainXmlNode>& root) const;

private:
    DomainXmlTool(const DomainXmlTool&) = delete;
    DomainXmlTool& operator=(const DomainXmlTool&) = delete;

    SafePointer<DomainXmlNode> m_pRoot;
    std::string m_strPath;
    std::string m_strText;
    std::string m_strRootName;
    int m_nCharset;
    int m_nMode;
    bool m_bOpened;
};

#endif
