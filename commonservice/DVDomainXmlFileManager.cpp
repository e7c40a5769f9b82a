#include "commonservice/DVDomainXmlFileManager.h"

#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"
#include "technic/KeepAside.h"
#include "technic/XmlFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

DVDomainXmlFileManager::DVDomainXmlFileManager()
    : m_nChangeCount(0), m_nSavedChangeCount(0), m_bOnDisk(false), m_bUnreadable(false), m_bDamaged(false)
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
    std::string text;
    const XmlFile::ReadState state = XmlFile::readWholeFile(firmwarePath(m_strFilePath), text);
    const int error = errno;
    m_bUnreadable = false;
    m_bDamaged = false;
    bool onDisk = state == XmlFile::ReadState::Read && DomainXmlNode::parseXmlString(text, node);
    if (!onDisk) {
        node = SafePointer<DomainXmlNode>(new DomainXmlNode("RootNode"));
        if (state == XmlFile::ReadState::Unreadable) {
            // The file is there, but what it holds is not known: it stays as
            // it is on the flash, and nothing of this run is written over it.
            printf("DVDomainXmlFileManager::load %s cannot be read (%s), nothing is written over it \n",
                   m_strFilePath.c_str(), std::strerror(error));
            m_bUnreadable = true;
            onDisk = true;
        } else if (state == XmlFile::ReadState::Read) {
            // Bytes that are no document: kept aside before the first save
            // replaces them.
            m_bDamaged = true;
        }
    }
    m_nSavedChangeCount.store(m_nChangeCount.load());
    m_bOnDisk.store(onDisk);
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
    // A file that could not be read is never written: its content on the
    // flash is kept, and a document with changes for it counts as not saved.
    if (m_bUnreadable) {
        return false;
    }
    if (m_bDamaged && !keepDamagedAside()) {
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

bool DVDomainXmlFileManager::keepDamagedAside()
{
    const std::string file = firmwarePath(m_strFilePath);
    struct stat info;
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            return false;
        }
        // Gone since it was read: nothing is left to keep.
        m_bDamaged = false;
        return true;
    }
    // The first free name beside it, or one that a boot cut off after the
    // keep-aside made already (the same file).
    for (unsigned int n = 0;; ++n) {
        const std::string kept = KeepAside::keptName(m_strFilePath, n);
        const std::string target = firmwarePath(kept);
        struct stat keptInfo;
        if (::lstat(target.c_str(), &keptInfo) == 0 && !KeepAside::isSameFile(file, target)) {
            continue;
        }
        if (!KeepAside::secondName(file, target)) {
            if (errno == EEXIST) {
                continue;  // taken meanwhile
            }
            printf("DVDomainXmlFileManager::saveFile %s is no document and could not be kept as %s \n",
                   m_strFilePath.c_str(), kept.c_str());
            return false;
        }
        // The kept name reaches the disk before the save replaces the file.
        if (!DiskManager::syncDir(DiskManager::directoryOf(target))) {
            return false;
        }
        printf("DVDomainXmlFileManager::saveFile %s is no document, kept as %s \n", m_strFilePath.c_str(),
               kept.c_str());
        m_bDamaged = false;
        return true;
    }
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
