/*
 * Keeps one object per configuration file named in the node table and writes changed files on
 * request or from a background thread. Init takes over the table, loads the file objects and then
 * starts the thread. Setting a parameter changes a file's node and queues the file; once per save
 * interval the thread saves what is queued and empties the queue. The thread works from that queue
 * alone, under m_listMutex, and does not touch the full file list.
 */
#include "commonservice/DVDeviceFileManager.h"

#include "technic/DVDeviceTime.h"
#include "technic/DrovelTime.h"
#include "technic/GlobalEnv.h"
#include "technic/function.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <set>

namespace {
// Filled by getInstance, so stopInstance can tell whether a manager exists without building one
// just to stop it.
std::atomic<DVDeviceFileManager*> s_instance(nullptr);

double deviceSeconds()
{
    DrovelTime now = DVDeviceTime::getCurrentTime();
    return static_cast<double>(now.m_sec) + static_cast<double>(now.m_usec) / 1000000.0;
}
}  // namespace

DVDeviceFileManager* DVDeviceFileManager::getInstance()
{
    static DVDeviceFileManager instance;
    s_instance.store(&instance);
    return &instance;
}

void DVDeviceFileManager::stopInstance()
{
    DVDeviceFileManager* instance = s_instance.load();
    if (instance != nullptr) {
        instance->stop();
    }
}

DVDeviceFileManager::DVDeviceFileManager(double p_dSaveInterval, double p_dSleepSeconds)
    : m_dSaveInterval(p_dSaveInterval),
      m_dLastSaveTime(0.0),
      m_saveThread(new GThread(function<int>(bind<int, DVDeviceFileManager>(&DVDeviceFileManager::threadBody, this)),
                               "DVDeviceFileManager", function<int>(&GThread::emptyFun),
                               function<int>(&GThread::emptyFun))),
      m_dSleepSeconds(p_dSleepSeconds < 0.0 ? 0.0 : p_dSleepSeconds)
{
    // The print flag is consulted while the save thread stops; taking it now
    // makes it outlive this manager at exit.
    GlobalEnv::getInstance();
    // Counting starts at construction, so the first save cycle comes a full interval later, not at
    // once.
    m_dLastSaveTime = deviceSeconds();
}

DVDeviceFileManager::~DVDeviceFileManager()
{
    stop();
    // A manager built directly is not registered here, and its end must not clear the pointer to
    // the process-wide one.
    if (s_instance.load() == this) {
        s_instance.store(nullptr);
    }
}

int DVDeviceFileManager::init(const std::string& nodeTablePath)
{
    // Loading into a local table leaves the current table and files untouched when the load fails.
    DomainNodeFileManager table;
    int result = table.load(nodeTablePath);
    if (result != 0) {
        return result;
    }
    return init(table);
}

int DVDeviceFileManager::init(const DomainNodeFileManager& table)
{
    if (table.getCount() == 0) {
        return -6;
    }
    m_domainNodeFileManager = table;
    createDomainXmlFileManagers();
    return startThread();
}

void DVDeviceFileManager::getDomainNodeFileManager(DomainNodeFileManager& table) const
{
    table = m_domainNodeFileManager;
}

bool DVDeviceFileManager::getDomainXmlFileManager(std::string domainNode, SafePointer<DVDomainXmlFileManager>& file)
{
    std::string path;
    if (!m_domainNodeFileManager.getDeviceNodeFilePath(domainNode, path)) {
        return false;
    }
    // Nodes that share a file resolve to the same path and so to the same object.
    for (SafePointer<DVDomainXmlFileManager>& candidate : m_fileList) {
        if (candidate->getFilePath() == path) {
            file = candidate;
            return true;
        }
    }
    return false;
}

bool DVDeviceFileManager::saveAllXmlFile()
{
    bool allSaved = true;
    for (SafePointer<DVDomainXmlFileManager>& file : m_fileList) {
        // A failure does not end the loop, so the remaining files still get their save.
        if (!file->saveChanges()) {
            puts("DVDeviceFileManager::saveAllXmlFile saveFile failed ");
            allSaved = false;
        }
    }
    return allSaved;
}

void DVDeviceFileManager::getChangeCounts(std::vector<unsigned long>& counts) const
{
    counts.clear();
    counts.reserve(m_fileList.size());
    for (const SafePointer<DVDomainXmlFileManager>& file : m_fileList) {
        counts.push_back(file->getChangeCount());
    }
}

bool DVDeviceFileManager::saveChangedXmlFiles(const std::vector<unsigned long>& before,
                                              std::vector<std::string>& failedPaths)
{
    bool allSaved = true;
    for (std::size_t i = 0; i < m_fileList.size(); ++i) {
        SafePointer<DVDomainXmlFileManager>& file = m_fileList[i];
        // Counts are matched by position. With before {3, 5} and counts now 3, 6, 0, the first
        // file is skipped; the second and the third, which has no earlier count, go to
        // saveChanges.
        if (i < before.size() && file->getChangeCount() == before[i]) {
            continue;
        }
        if (!file->saveChanges()) {
            failedPaths.push_back(file->getFilePath());
            allSaved = false;
        }
    }
    return allSaved;
}

void DVDeviceFileManager::stop()
{
    // The thread stops first so that no background cycle runs beside the final saves. A file whose
    // queued save fails here is tried again when it is closed.
    stopThread();
    saveModifiedXmlFile();
    closeAllXmlFile();
    m_fileList.clear();
}

void DVDeviceFileManager::discard()
{
    stopThread();
    {
        DVMutexGuard guard(m_listMutex, __FILE_NAME__, __LINE__);
        m_modifiedFileList.clear();
    }
    for (SafePointer<DVDomainXmlFileManager>& file : m_fileList) {
        // Dropping the last handle runs the file's destructor, which tries to save; discard clears
        // the path first, and without a path nothing is written.
        file->discard();
    }
    m_fileList.clear();
}

int DVDeviceFileManager::createDomainXmlFileManagers()
{
    std::vector<std::string> paths;
    m_domainNodeFileManager.getAllFilePaths(paths);
    m_fileList.clear();
    m_fileList.reserve(paths.size());
    for (const std::string& path : paths) {
        SafePointer<DVDomainXmlFileManager> file(new DVDomainXmlFileManager());
        // A file not yet on disk still gets an object: load gives it an empty root node and marks
        // it as not on disk, so the next saveChanges writes it.
        file->load(path);
        m_fileList.push_back(file);
    }
    return 0;
}

int DVDeviceFileManager::startThread()
{
    // A repeated init keeps the running thread.
    if (m_saveThread->isRunning()) {
        return 0;
    }
    return m_saveThread->start() ? 0 : -12;
}

void DVDeviceFileManager::stopThread()
{
    m_saveThread->stop();
}

int DVDeviceFileManager::threadBody()
{
    // After a save the pass ends without sleeping; the sleep belongs to passes where no save is
    // due.
    if (isTimeToSave()) {
        saveModifiedXmlFile();
        return 0;
    }
    long seconds = static_cast<long>(m_dSleepSeconds);
    // 2.25 s splits into 2 s and 250000 us. Rounding keeps a product that lands just under a whole
    // number from losing a microsecond.
    long microseconds = std::lround((m_dSleepSeconds - static_cast<double>(seconds)) * 1000000.0);
    DrovelTime::wait(DrovelTime(seconds, microseconds));
    return 0;
}

bool DVDeviceFileManager::isTimeToSave()
{
    DVMutexGuard guard(m_timeMutex, __FILE_NAME__, __LINE__);
    double now = deviceSeconds();
    if (now - m_dLastSaveTime < m_dSaveInterval) {
        return false;
    }
    // The time is taken when the cycle falls due, not when its writes finish, so slow writes do
    // not push back the next one.
    m_dLastSaveTime = now;
    return true;
}

void DVDeviceFileManager::saveModifiedXmlFile()
{
    // Held through the writes: a file queued between its save and the clear below would otherwise
    // be dropped unsaved.
    DVMutexGuard guard(m_listMutex, __FILE_NAME__, __LINE__);
    // A file is in the list once per change; one save covers them all (a
    // save that fails is not made again for each of them).
    std::set<const DVDomainXmlFileManager*> saved;
    for (SafePointer<DVDomainXmlFileManager>& file : m_modifiedFileList) {
        // Handles to one file share an address, so a queue of A, B, A saves A and B once each.
        if (saved.insert(&*file).second) {
            file->saveChanges();
        }
    }
    // A file whose save failed leaves the queue too, but it still counts as changed, so
    // saveAllXmlFile or closing tries it again.
    m_modifiedFileList.clear();
}

void DVDeviceFileManager::closeAllXmlFile()
{
    for (SafePointer<DVDomainXmlFileManager>& file : m_fileList) {
        file->close();
    }
}

// writeDomainParam calls this after the node has changed, so a cycle that finds the file queued
// also finds the change.
void DVDeviceFileManager::markModified(SafePointer<DVDomainXmlFileManager>& file)
{
    DVMutexGuard guard(m_listMutex, "../commonservice/DVDeviceFileManager.h", 104, "../technic/DVMutex.h", 71);
    m_modifiedFileList.push_back(file);
}
