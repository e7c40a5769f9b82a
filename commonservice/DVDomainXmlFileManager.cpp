#include "commonservice/DVDomainXmlFileManager.h"

DVDomainXmlFileManager::DVDomainXmlFileManager()
    : m_nChangeCount(0)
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
    if (!readDomainXmlFile(m_strFilePath, node)) {
        node = SafePointer<DomainXmlNode>(new DomainXmlNode("RootNode"));
    }
    return setRootNode(m_rootNode, node);
}

std::string DVDomainXmlFileManager::getFilePath() const
{
    return m_strFilePath;
}

bool DVDomainXmlFileManager::saveFile()
{
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    if (m_strFilePath.empty() || m_rootNode.isNull()) {
        return false;
    }
    SafePointer<DomainXmlNode> handle(m_rootNode);
    return writeDomainXmlFile(m_strFilePath, handle);
}

bool DVDomainXmlFileManager::close()
{
    if (!saveFile()) {
        return false;
    }
    m_strFilePath.clear();
    return true;
}

unsigned long DVDomainXmlFileManager::getChangeCount() const
{
    return m_nChangeCount.load();
}
