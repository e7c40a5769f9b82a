#ifndef COMMONSERVICE_DVDOMAINXMLFILEMANAGER_H
#define COMMONSERVICE_DVDOMAINXMLFILEMANAGER_H

#include "commonservice/DomainXmlFile.h"
#include "technic/DVMutex.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

#include <atomic>
#include <string>
#include <vector>

// One new configuration file of a run: its device path and its document (the
// root element with all children) in memory. Loaded once, changed by whole
// top-level elements on behalf of the migration handlers, written back whole.
// Always owned through SafePointer<DVDomainXmlFileManager>; the last release
// deletes it, and the destructor saves the file first.
class DVDomainXmlFileManager {
public:
    DVDomainXmlFileManager();
    ~DVDomainXmlFileManager();

    // Sets the path (a device path) and loads the document; a file that is
    // missing, empty, cannot be read or is no document starts as an empty
    // "RootNode" document. Always true.
    // A file that is there but cannot be read (its open or a read fails for
    // another reason than ENOENT) is never written by this object: its
    // content on the flash stays, and a save of a document with changes
    // fails (a line names the file at the load). A file that was read but
    // is no document (not well-formed, no root element, cut short) keeps its
    // bytes under a free name beside it ("<name>.kept", "<name>.kept.<n>"),
    // with a line naming both, before its first save replaces it; a save
    // whose keep-aside fails writes nothing. Something that is no regular
    // file (a folder, a named pipe) in the file's place holds no document:
    // the saves go on as for a missing file (a folder makes them fail).
    bool load(const std::string& path);
    // The device path; empty after a successful close().
    std::string getFilePath() const;
    // Writes the document to the file under the file's lock; true when the
    // whole text was written and synced, with its folder. A missing
    // directory of the file is created first. A save that fails is made
    // again, whole, up to three times in all. False when the path is empty
    // (closed).
    bool saveFile();
    // saveFile() when the file needs it (needsSave()); true when it did not
    // or the save succeeded.
    bool saveChanges();
    // saveChanges(); on success the path is forgotten. False (path kept)
    // when the save failed.
    bool close();

    // Forgets the path without saving: nothing is written for this object
    // any more (its release included).
    void discard();

    // Whether the disk may not hold the document: it was changed since it
    // was loaded or last saved, or the file was missing, empty or no
    // document at load and has not been written since. A file that could
    // not be read needs a save only for its changes (which then fails).
    bool needsSave() const;

    // Number of successful setDomainNode calls so far.
    unsigned long getChangeCount() const;

    // Builds the element nodeName from param with the writer facade of
    // ParamT (buildDomainXmlNode) and puts it into the document in place of
    // every element of that name. False, document unchanged, when the facade
    // fails.
    template <class ParamT>
    bool setDomainNode(const std::string& nodeName, const ParamT& param);

private:
    DVDomainXmlFileManager(const DVDomainXmlFileManager&);
    DVDomainXmlFileManager& operator=(const DVDomainXmlFileManager&);

    std::string m_strFilePath;
    SafePointer<DomainXmlNode> m_rootNode;
    DVMutex m_mutex;
    std::atomic<unsigned long> m_nChangeCount;
    // The change count of the document the disk holds; m_bOnDisk false when
    // the disk holds no document of this object (not read at load, never
    // written since).
    std::atomic<unsigned long> m_nSavedChangeCount;
    std::atomic<bool> m_bOnDisk;
    // Under m_mutex: the file could not be read at load (never written);
    // the file was read but is no document, and its bytes are not kept
    // aside yet.
    bool m_bUnreadable;
    bool m_bDamaged;

    // One save, whole; saveLocked makes it again when it fails.
    bool saveLocked();
    bool saveOnce();
    // Gives the damaged file a free second name beside it (see load); true
    // when its bytes are kept (or it is gone).
    bool keepDamagedAside();
    // Makes the folder of the file where it is missing; false while a level
    // of it that a save made may not be on the disk (its parent's sync
    // failed).
    bool makeFolder(const std::string& directory);

    // Folders a save made whose parent's sync failed (a folder before its
    // parent); their parents are synced from the outermost on.
    std::vector<std::string> m_unsyncedFolders;
};

template <class ParamT>
bool DVDomainXmlFileManager::setDomainNode(const std::string& nodeName, const ParamT& param)
{
    DVMutexGuard guard(m_mutex, "../commonservice/DVDomainXmlFileManager.h", 25, "../technic/DVMutex.h", 71);
    SafePointer<DomainXmlNode> node;
    bool result = false;
    if (buildDomainXmlNode(nodeName, param, node)) {
        // A writer may name its element other than the node asked for; the
        // elements replaced are those named like the element added, so a
        // repeated write never leaves two of them nor removes another one.
        std::string builtName;
        if (node.isNull() || !node->getNodeName(builtName)) {
            builtName = nodeName;
        }
        result = replaceChildNode(m_rootNode, builtName, node);
    }
    if (result) {
        ++m_nChangeCount;
    }
    return result;
}

#endif
