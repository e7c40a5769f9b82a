#ifndef OLDCONFIG_DOMAINLISTREADER_H
#define OLDCONFIG_DOMAINLISTREADER_H

#include <string>
#include <vector>

#include "technic/DomainXmlNode.h"
#include "technic/DomainXmlTool.h"
#include "technic/SafePointer.h"

// The read that the readers of the old files kept in the domain format
// share: load the file read-only, find the list node directly under the
// root, and let the element class parse one record per child element into
// the caller's list (appended to, never cleared). The file is never written.
//
// Results: 0 read; -301 the file cannot be loaded; -309 no root or no list
// node; -233 the list was not parsed (no entry, or an entry that failed; the
// records before it stay in the list).
class DomainListReader {
public:
    static const int kRead = 0;
    static const int kNotLoaded = -301;
    static const int kNoListNode = -309;
    static const int kNotParsed = -233;

    template <class ElementXml, class Record>
    static int read(const std::string& path, const char* listNodeName, std::vector<Record>& list)
    {
        DomainXmlTool tool;
        if (!tool.open(path, 1, 1)) {
            return kNotLoaded;
        }
        SafePointer<DomainXmlNode> root;
        if (!tool.getRootNode(root)) {
            tool.close();
            return kNoListNode;
        }
        tool.close();
        SafePointer<DomainXmlNode> listNode;
        if (!root->getChildNode(listNodeName, listNode)) {
            return kNoListNode;
        }
        ElementXml element;
        return element.parseDomainXmlNodeList(listNode, list) ? kRead : kNotParsed;
    }
};

#endif
