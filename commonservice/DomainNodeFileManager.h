#ifndef COMMONSERVICE_DOMAINNODEFILEMANAGER_H
#define COMMONSERVICE_DOMAINNODEFILEMANAGER_H

#include "records/DeviceNodeInfo.h"

#include <string>
#include <vector>

// The node table: for every configuration area (DomainName) the element that
// holds it (DomainNode) and the configuration file that holds that element
// (DeviceNodeFilePath). Entries keep the order of the node table file; they
// are only ever appended, duplicates included. Lookups walk the entries in
// order and the first match wins; every comparison is exact.
class DomainNodeFileManager {
public:
    DomainNodeFileManager();
    ~DomainNodeFileManager();
    // Copies hold their own entries.
    DomainNodeFileManager(const DomainNodeFileManager& other) = default;
    DomainNodeFileManager& operator=(const DomainNodeFileManager& other) = default;

    // Appends the entries of the node table file at path (used as given).
    // 0: read; -101: the file cannot be read (missing, empty, short read);
    // -6: not well-formed XML, no root element, or no "DeviceNodeInfoList"
    // with at least one "DeviceNodeInfo" under the root element.
    int load(const std::string& path);

    // Element name of an area: the DomainNode of the first entry whose
    // DomainName equals domainName. False (domainNode untouched) when none.
    bool getDomainNode(const std::string& domainName, std::string& domainNode) const;
    // File of an element: the DeviceNodeFilePath of the first entry whose
    // DomainNode equals domainNode. False (filePath untouched) when none.
    bool getDeviceNodeFilePath(const std::string& domainNode, std::string& filePath) const;
    // Appends every DeviceNodeFilePath not yet in filePaths, in table order.
    // Always true.
    bool getAllFilePaths(std::vector<std::string>& filePaths) const;

    // Appends one entry (used by the node table reader).
    void addDeviceNodeInfo(const DeviceNodeInfo& info);
    // Number of entries.
    std::size_t getCount() const;

private:
    std::vector<DeviceNodeInfo> m_deviceNodeInfoList;
};

#endif
