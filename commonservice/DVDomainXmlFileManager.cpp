#include "commonservice/DVDomainXmlFileManager.h"

#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"

DVDomainXmlFileManager::DVDomainXmlFileManager()
    : m_nChangeCount(0), m_nSavedChangeCount(0), m_bOnDisk(false)
{
}

DVDomainXmlFileManager::~DVDomainXmlFileManager()
{
    close();
}

bool DVDomainXmlFileManager::load(const std::string& path)
{
    m_strFilePath = path;
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    SafePointer<DomainXmlNode> node;
    const bool read = readDomainXmlFile(m_strFilePath, node);
    if (!read) {
        node = SafePointer<DomainXmlNode>(new DomainXmlNode("RootNode"));
    }
    m_nSavedChangeCount.store(m_nChangeCount.load());
    m_bOnDisk.store(read);
    return setRootNode(m_rootNode, node);
}

std::string DVDomainXmlFileManager::getFilePath() const
{
    return m_strFilePath;
}

bool DVDomainXmlFileManager::saveFile()
{
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    return saveLocked();
}

bool DVDomainXmlFileManager::saveChanges()
{
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    if (!needsSave()) {
        return true;
    }
    return saveLocked();
}

bool DVDomainXmlFileManager::saveLocked()
{
    if (m_strFilePath.empty() || m_rootNode.isNull()) {
        return false;
    }
    // The folder may have been removed since the start (or never existed):
    // it is made again, so what was migrated is not lost with it.
    const std::string::size_type slash = m_strFilePath.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        const std::string directory = firmwarePath(m_strFilePath.substr(0, slash));
        // A folder whose entry may not be on the disk holds no saved file.
        if (!DiskManager::isDirExist(directory.c_str()) && !DiskManager::createDir(directory.c_str())) {
            return false;
        }
    }
    const unsigned long changes = m_nChangeCount.load();
    SafePointer<DomainXmlNode> handle(m_rootNode);
    if (!writeDomainXmlFile(m_strFilePath, handle)) {
        return false;
    }
    m_nSavedChangeCount.store(changes);
    m_bOnDisk.store(true);
    return true;
}

bool DVDomainXmlFileManager::close()
{
    if (!saveChanges()) {
        return false;
    }
    m_strFilePath.clear();
    return true;
}

bool DVDomainXmlFileManager::needsSave() const
{
    return !m_bOnDisk.load() || m_nSavedChangeCount.load() != m_nChangeCount.load();
}

unsigned long DVDomainXmlFileManager::getChangeCount() const
{
    return m_nChangeCount.load();
}
