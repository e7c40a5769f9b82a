#include "commonservice/DomainNodeFileManagerXml.h"

#include <cstdio>
#include <string>
#include <vector>

DomainNodeFileManagerXml::DomainNodeFileManagerXml()
{
}

DomainNodeFileManagerXml::~DomainNodeFileManagerXml()
{
}

bool DomainNodeFileManagerXml::initDomainNodeFileManager(const SafePointer<DomainXmlNode>& root,
                                                         DomainNodeFileManager& table)
{
    if (root.isNull()) {
        return false;
    }
    SafePointer<DomainXmlNode> list;
    if (!root->getChildNode("DeviceNodeInfoList", list)) {
        return false;
    }
    std::vector<SafePointer<DomainXmlNode> > entries;
    if (!list->getChildNodeList("DeviceNodeInfo", entries)) {
        return false;
    }
    for (const SafePointer<DomainXmlNode>& entry : entries) {
        std::string strDomainName;
        std::string strDomainNode;
        std::string strDomainNodeXMLFilePath;
        if (!entry->getProperty("DomainName", strDomainName)) {
            puts("DomainNodeFileManagerXml::initDomainNodeFileManager  getProperty strDomainName failed \n");
        }
        if (!entry->getProperty("DomainNode", strDomainNode)) {
            puts("DomainNodeFileManagerXml::initDomainNodeFileManager  getProperty strDomainNode failed \n");
        }
        if (!entry->getProperty("DeviceNodeFilePath", strDomainNodeXMLFilePath)) {
            puts("DomainNodeFileManagerXml::initDomainNodeFileManager  getProperty "
                 "strDomainNodeXMLFilePath failed \n");
        }
        DeviceNodeInfo info;
        info.setDomainName(strDomainName);
        info.setDomainNode(strDomainNode);
        info.setDeviceNodeFilePath(strDomainNodeXMLFilePath);
        table.addDeviceNodeInfo(info);
    }
    return true;
}
