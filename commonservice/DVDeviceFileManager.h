#ifndef COMMONSERVICE_DVDEVICEFILEMANAGER_H
#define COMMONSERVICE_DVDEVICEFILEMANAGER_H

#include "commonservice/DVDomainXmlFileManager.h"
#include "commonservice/DomainNodeFileManager.h"
#include "technic/DVMutex.h"
#include "technic/GThread.h"
#include "technic/SafePointer.h"

#include <string>
#include <vector>

// Owner of every new configuration file of a run: the node table, one
// DVDomainXmlFileManager per distinct file of it, the files written by
// handlers since the last save cycle, and the save thread
// ("DVDeviceFileManager") that writes those files in the background: it
// wakes every 0.3 s and, once 5.0 s have passed since its last cycle, saves
// every file marked as modified.
class DVDeviceFileManager {
public:
    // The process-wide manager, built on first use and destroyed at exit.
    static DVDeviceFileManager* getInstance();
    // Stops the process-wide manager when it was built (see stop()); does
    // nothing otherwise. Called by the program before it returns.
    static void stopInstance();

    // The save interval and the sleep of the save thread between two checks
    // are arguments so that tests can shorten them; the process-wide manager
    // uses the defaults.
    explicit DVDeviceFileManager(double p_dSaveInterval = 5.0, double p_dSleepSeconds = 0.3);
    // stop(), then the members go.
    ~DVDeviceFileManager();

    // Reads the node table (path used as given), creates and loads one file
    // object per distinct file, starts the save thread. 0 on success; -101
    // node table unreadable; -6 node table not parsed or without entries;
    // -12 save thread not started (the file objects exist all the same).
    int init(const std::string& nodeTablePath);
    // The same on a node table read already (the node table file is not
    // read again); -6 when it holds no entry.
    int init(const DomainNodeFileManager& table);

    // table becomes a copy of the node table.
    void getDomainNodeFileManager(DomainNodeFileManager& table) const;
    // The file object that holds the element domainNode; false (file
    // untouched) when the node table has no file for it or no file object
    // has that path.
    bool getDomainXmlFileManager(std::string domainNode, SafePointer<DVDomainXmlFileManager>& file);

    // Writes every file that needs it now (changed, or not on disk yet).
    // Prints "DVDeviceFileManager::saveAllXmlFile saveFile failed " for every
    // file that could not be written; true when every file was written.
    bool saveAllXmlFile();

    // The change count of every file object, in file order; taken before a
    // handler runs and handed to saveChangedXmlFiles afterwards.
    void getChangeCounts(std::vector<unsigned long>& counts) const;
    // Saves every file whose change count differs from `before` (the files a
    // handler changed). The device paths of the files that could not be
    // written are appended to failedPaths; true when there were none.
    bool saveChangedXmlFiles(const std::vector<unsigned long>& before, std::vector<std::string>& failedPaths);

    // Stops the save thread, then closes every file (writing those that need
    // it) and lets go of the file objects. Calling it again does nothing
    // more.
    void stop();
    // Stops the save thread and lets go of every file object without
    // writing any (a run that could not start); stop() then writes nothing.
    void discard();

    // Writes param as the element of the area domainName into its file and
    // marks the file as modified. False, nothing marked, when param is null,
    // the area or its file is unknown, or the element cannot be built.
    template <class ParamT>
    static bool setDomainParam(const std::string& domainName, const ParamT* param);
    // The same on this manager.
    template <class ParamT>
    bool writeDomainParam(const std::string& domainName, const ParamT* param);

private:
    DVDeviceFileManager(const DVDeviceFileManager&);
    DVDeviceFileManager& operator=(const DVDeviceFileManager&);

    int createDomainXmlFileManagers();
    int startThread();
    void stopThread();
    int threadBody();
    bool isTimeToSave();
    void saveModifiedXmlFile();
    void closeAllXmlFile();
    void markModified(SafePointer<DVDomainXmlFileManager>& file);

    double m_dSaveInterval;
    double m_dLastSaveTime;
    std::vector<SafePointer<DVDomainXmlFileManager> > m_modifiedFileList;
    std::vector<SafePointer<DVDomainXmlFileManager> > m_fileList;
    DVMutex m_listMutex;
    DVMutex m_timeMutex;
    SafePointer<GThread> m_saveThread;
    DomainNodeFileManager m_domainNodeFileManager;
    double m_dSleepSeconds;
};

template <class ParamT>
bool DVDeviceFileManager::setDomainParam(const std::string& domainName, const ParamT* param)
{
    return getInstance()->writeDomainParam(domainName, param);
}

template <class ParamT>
bool DVDeviceFileManager::writeDomainParam(const std::string& domainName, const ParamT* param)
{
    if (param == nullptr) {
        return false;
    }
    std::string nodeName;
    if (!m_domainNodeFileManager.getDomainNode(domainName, nodeName)) {
        return false;
    }
    SafePointer<DVDomainXmlFileManager> file;
    if (!getDomainXmlFileManager(nodeName, file)) {
        return false;
    }
    if (!file->setDomainNode(nodeName, *param)) {
        return false;
    }
    markModified(file);
    return true;
}

#endif
