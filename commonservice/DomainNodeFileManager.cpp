#include "commonservice/DomainNodeFileManager.h"

#include "commonservice/DomainNodeFileManagerXml.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"
#include "technic/XmlFile.h"

#include <algorithm>

DomainNodeFileManager::DomainNodeFileManager()
{
}

DomainNodeFileManager::~DomainNodeFileManager()
{
}

int DomainNodeFileManager::load(const std::string& path)
{
    std::string text;
    if (!XmlFile::readFile(path, text)) {
        return -101;
    }
    SafePointer<DomainXmlNode> root;
    if (!DomainXmlNode::parseXmlString(text, root)) {
        return -6;
    }
    DomainNodeFileManagerXml reader;
    if (!reader.initDomainNodeFileManager(root, *this)) {
        return -6;
    }
    return 0;
}

bool DomainNodeFileManager::getDomainNode(const std::string& domainName, std::string& domainNode) const
{
    std::string value;
    for (const DeviceNodeInfo& info : m_deviceNodeInfoList) {
        info.getDomainName(value);
        if (value == domainName) {
            info.getDomainNode(domainNode);
            return true;
        }
    }
    return false;
}

bool DomainNodeFileManager::getDeviceNodeFilePath(const std::string& domainNode, std::string& filePath) const
{
    std::string value;
    for (const DeviceNodeInfo& info : m_deviceNodeInfoList) {
        info.getDomainNode(value);
        if (value == domainNode) {
            info.getDeviceNodeFilePath(filePath);
            return true;
        }
    }
    return false;
}

bool DomainNodeFileManager::getAllFilePaths(std::vector<std::string>& filePaths) const
{
    std::string path;
    for (const DeviceNodeInfo& info : m_deviceNodeInfoList) {
        info.getDeviceNodeFilePath(path);
        if (std::find(filePaths.begin(), filePaths.end(), path) == filePaths.end()) {
            filePaths.push_back(path);
        }
    }
    return true;
}

void DomainNodeFileManager::addDeviceNodeInfo(const DeviceNodeInfo& info)
{
    m_deviceNodeInfoList.push_back(info);
}

std::size_t DomainNodeFileManager::getCount() const
{
    return m_deviceNodeInfoList.size();
}
