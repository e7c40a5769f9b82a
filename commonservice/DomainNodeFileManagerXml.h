#ifndef COMMONSERVICE_DOMAINNODEFILEMANAGERXML_H
#define COMMONSERVICE_DOMAINNODEFILEMANAGERXML_H

#include "commonservice/DomainNodeFileManager.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Reader of the node table document: the first "DeviceNodeInfoList" child of
// the root element, and every "DeviceNodeInfo" child of that list.
class DomainNodeFileManagerXml {
public:
    DomainNodeFileManagerXml();
    ~DomainNodeFileManagerXml();

    // Appends one entry to table per "DeviceNodeInfo" element, in document
    // order. A missing attribute prints its line and leaves that field empty;
    // the entry is appended all the same. False, with nothing appended, when
    // root is empty, has no "DeviceNodeInfoList" child, or the list has no
    // "DeviceNodeInfo" child.
    bool initDomainNodeFileManager(const SafePointer<DomainXmlNode>& root, DomainNodeFileManager& table);
};

#endif
