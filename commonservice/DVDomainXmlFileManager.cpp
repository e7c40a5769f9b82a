#include "commonservice/DVDomainXmlFileManager.h"

#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"
#include "technic/KeepAside.h"
#include "technic/XmlFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {
// How often a save is made before it counts as failed.
const int kSaveAttempts = 3;
}  // namespace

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
    // A save that fails is made again whole: a new file written and synced,
    // renamed and its folder synced. A failed sync is never asked again of
    // the same file, which may then report success for data that is gone;
    // and a rename done before its folder's sync failed is done again with
    // a new file that is synced.
    const unsigned long changes = m_nChangeCount.load();
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        if (saveOnce()) {
            m_nSavedChangeCount.store(changes);
            m_bOnDisk.store(true);
            return true;
        }
    }
    return false;
}

bool DVDomainXmlFileManager::saveOnce()
{
    // Bytes that are no document are kept aside before the first save
    // replaces them (again at each attempt until it is done).
    if (m_bDamaged && !keepDamagedAside()) {
        return false;
    }
    // The folder may have been removed since the start (or never existed):
    // it is made again, so what was migrated is not lost with it.
    const std::string::size_type slash = m_strFilePath.rfind('/');
    if (slash != std::string::npos && slash > 0 && !makeFolder(firmwarePath(m_strFilePath.substr(0, slash)))) {
        return false;
    }
    SafePointer<DomainXmlNode> handle(m_rootNode);
    return writeDomainXmlFile(m_strFilePath, handle);
}

bool DVDomainXmlFileManager::makeFolder(const std::string& directory)
{
    if (!DiskManager::isDirExist(directory.c_str())) {
        // The levels that are not there: each is made and its parent synced.
        std::vector<std::string> missing;
        for (std::string level = directory; !level.empty() && level != "/" && level != "." &&
                                            !DiskManager::isDirExist(level.c_str());
             level = DiskManager::directoryOf(level)) {
            missing.push_back(level);
        }
        if (!DiskManager::createDir(directory.c_str())) {
            // A level made whose parent's sync failed is there, but its entry
            // may be gone after a power cut, with every file saved in it:
            // its parent is synced again before a save in it counts.
            for (const std::string& level : missing) {
                if (DiskManager::isDirExist(level.c_str()) &&
                    std::find(m_unsyncedFolders.begin(), m_unsyncedFolders.end(), level) == m_unsyncedFolders.end()) {
                    m_unsyncedFolders.push_back(level);
                }
            }
            return false;
        }
    }
    while (!m_unsyncedFolders.empty()) {
        if (!DiskManager::syncDir(DiskManager::directoryOf(m_unsyncedFolders.back()))) {
            return false;
        }
        m_unsyncedFolders.pop_back();
    }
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
    const auto secondNameAt = [&file](const std::string& kept) {
        const std::string target = firmwarePath(kept);
        struct stat keptInfo;
        if (::lstat(target.c_str(), &keptInfo) == 0 && !KeepAside::isSameFile(file, target)) {
            return KeepAside::Try::Taken;
        }
        return KeepAside::secondName(file, target) ? KeepAside::Try::Put : KeepAside::Try::Failed;
    };
    unsigned int n = 0;
    const bool kept = KeepAside::toFirstFree(m_strFilePath, UINT_MAX, secondNameAt, n);
    const std::string keptAs = KeepAside::keptName(m_strFilePath, n);
    if (!kept) {
        printf("DVDomainXmlFileManager::saveFile %s is no document and could not be kept as %s \n",
               m_strFilePath.c_str(), keptAs.c_str());
        return false;
    }
    // The kept name reaches the disk before the save replaces the file.
    if (!DiskManager::syncDir(DiskManager::directoryOf(firmwarePath(keptAs)))) {
        return false;
    }
    printf("DVDomainXmlFileManager::saveFile %s is no document, kept as %s \n", m_strFilePath.c_str(),
           keptAs.c_str());
    m_bDamaged = false;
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

void DVDomainXmlFileManager::discard()
{
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    m_strFilePath.clear();
}

bool DVDomainXmlFileManager::needsSave() const
{
    return !m_bOnDisk.load() || m_nSavedChangeCount.load() != m_nChangeCount.load();
}

unsigned long DVDomainXmlFileManager::getChangeCount() const
{
    return m_nChangeCount.load();
}
