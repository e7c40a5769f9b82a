#ifndef TESTS_SUPPORT_POWERCUTFLASH_H
#define TESTS_SUPPORT_POWERCUTFLASH_H

#include <map>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// What the flash under a test root holds when the power goes, taking the
// worst that a journaling flash file system allows. A program run under the
// file-call shim (tests/support/FileCallShim.c) with the setting
// journalSetting() journals its syncs; a kill at the shim's FW_SHIM_KILL_AT
// is then the power cut, and cut() lays the root anew as the flash holds it:
// - everything under the root at recordStart() is on the flash;
// - a file holds the bytes of its last fsync or fdatasync; one made by the
//   run and never synced since holds nothing (it is empty where its name
//   survives), one from before the run holds its bytes from before;
// - a folder holds the entries of its last sync (names, and which file or
//   folder each names), or those from before the run, or none when the run
//   made it: a name made, renamed, linked or removed is on the flash only
//   once its folder was synced after it;
// - hard links stay links; modes are those of the folder's last sync.
class PowerCutFlash {
public:
    // p_strRoot: the shim's FW_SHIM_ROOT; p_strJournal: a folder outside it.
    PowerCutFlash(const std::string& p_strRoot, const std::string& p_strJournal);

    // Takes everything under the root as on the flash (before a run) and
    // starts an empty journal.
    void recordStart();
    // The shim's setting that journals a run ("FW_SHIM_JOURNAL=<folder>").
    std::string journalSetting() const;
    // After a run that the cut stopped: lays the root anew as the flash
    // holds it. Returns what the journal could not account for (an entry
    // that appeared without a creation the shim saw), empty when nothing.
    std::string cut();

private:
    // A file or folder of the flash: its inode and which life of that inode
    // (an inode number a run frees may be given to a new file).
    typedef std::pair<ino_t, unsigned int> Node;
    struct Entry {
        mode_t mode;
        Node node;
        std::string target;  // a symbolic link's
    };
    typedef std::map<std::string, Entry> Listing;

    void recordFolder(const std::string& p_strPath, const Node& p_node);
    bool readListing(const std::string& p_strCopy, Listing& p_listing);
    void layFolder(const std::string& p_strPath, const Node& p_node, std::map<Node, std::string>& p_laid,
                   std::string& p_strUnknown);

    std::string m_strRoot;
    std::string m_strJournal;
    Node m_rootNode;
    std::map<ino_t, unsigned int> m_lives;
    std::map<Node, std::string> m_contents;
    std::map<Node, Listing> m_listings;
};

#endif
