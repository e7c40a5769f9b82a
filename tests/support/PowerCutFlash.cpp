/*
 * Rebuilds a folder as it would stand after a power cut: synced bytes and synced folder listings
 * survive, and the rest falls back to the last synced or starting state. recordStart has to run
 * before the changes under test, as it empties the journal folder and records the tree. cut then
 * replays the journal over that record, empties the root and lays the tree anew. Files and folders
 * are keyed by inode number and a life count, so a reused number is not mistaken for its former
 * owner. Laid entries get new inode numbers, so another round begins with recordStart again.
 */
#include "tests/support/PowerCutFlash.h"

#include "tests/support/TempDir.h"

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Level 0 is the folder the walk began at, which stays; a failed remove returns non-zero and so
// ends the walk.
int removeEntry(const char* path, const struct stat*, int, struct FTW* where)
{
    return where->level == 0 ? 0 : ::remove(path);
}

// FTW_DEPTH visits a folder after its contents, so it is empty when removed; FTW_PHYS keeps the
// walk from following symbolic links out of the tree.
void removeUnder(const std::string& p_strFolder)
{
    ::nftw(p_strFolder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// The final mode is set by fchmod, which the umask does not narrow as it would the mode given to
// open.
bool writeFileBytes(const std::string& p_strPath, const std::string& p_strBytes, mode_t p_mode)
{
    const int fd = ::open(p_strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    std::size_t done = 0;
    while (done < p_strBytes.size()) {
        // write may take fewer bytes than asked, so each turn goes on from what is done; a result
        // of 0 counts as failure, which keeps the loop from spinning.
        const ssize_t written = ::write(fd, p_strBytes.data() + done, p_strBytes.size() - done);
        if (written <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    ::fchmod(fd, p_mode & 07777);
    return ::close(fd) == 0;
}

// "<length> <text>" from p_in (a blank before it is skipped).
bool readCounted(std::istream& p_in, std::string& p_strText)
{
    // The count lets a text hold blanks or line ends: "5 a b c" gives "a b c". Exactly one blank
    // is taken after the number, so a text that begins with a blank keeps it.
    std::size_t length = 0;
    if (!(p_in >> length) || p_in.get() != ' ') {
        return false;
    }
    p_strText.resize(length);
    return static_cast<bool>(p_in.read(&p_strText[0], static_cast<std::streamsize>(length)));
}

}  // namespace

PowerCutFlash::PowerCutFlash(const std::string& p_strRoot, const std::string& p_strJournal)
    : m_strRoot(p_strRoot), m_strJournal(p_strJournal), m_rootNode(0, 0)
{
}

std::string PowerCutFlash::journalSetting() const
{
    return "FW_SHIM_JOURNAL=" + m_strJournal;
}

void PowerCutFlash::recordStart()
{
    m_lives.clear();
    m_contents.clear();
    m_listings.clear();
    removeUnder(m_strJournal);
    struct stat info;
    // Without a root nothing is recorded, and cut reports the root as a folder made unseen unless
    // the journal supplies its listing.
    if (::lstat(m_strRoot.c_str(), &info) != 0) {
        return;
    }
    m_rootNode = Node(info.st_ino, 0);
    recordFolder(m_strRoot, m_rootNode);
}

void PowerCutFlash::recordFolder(const std::string& p_strPath, const Node& p_node)
{
    // The listing is made before the folder is opened, so an unreadable folder counts as empty,
    // not as unseen. The reference stays valid through the recursion because inserting into a
    // std::map moves no elements.
    Listing& listing = m_listings[p_node];
    DIR* dir = ::opendir(p_strPath.c_str());
    if (dir == nullptr) {
        return;
    }
    while (struct dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const std::string path = p_strPath + "/" + name;
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0) {
            continue;
        }
        Entry item{info.st_mode, Node(info.st_ino, 0), std::string()};
        if (S_ISDIR(info.st_mode)) {
            recordFolder(path, item.node);
        } else if (S_ISREG(info.st_mode)) {
            m_contents[item.node] = readWholeFile(path);
        } else if (S_ISLNK(info.st_mode)) {
            char target[4096];
            const ssize_t size = ::readlink(path.c_str(), target, sizeof(target) - 1);
            // readlink adds no terminating zero, so the length comes from its result; a failure
            // leaves the target empty.
            item.target.assign(target, size > 0 ? static_cast<std::size_t>(size) : 0);
        }
        listing[name] = item;
    }
    ::closedir(dir);
}

bool PowerCutFlash::readListing(const std::string& p_strCopy, Listing& p_listing)
{
    std::istringstream in(readWholeFile(m_strJournal + "/" + p_strCopy));
    p_listing.clear();
    unsigned int mode = 0;
    // The mode is octal, the other numbers decimal: "100644 12 5 a.txt" is a regular file with
    // mode 0644, inode 12 and the name a.txt. A symbolic link has its counted target after the
    // name.
    while (in >> std::oct >> mode >> std::dec) {
        unsigned long long ino = 0;
        std::string name;
        if (!(in >> ino) || !readCounted(in, name)) {
            return false;
        }
        // The life is the one current at this point of the replay, so the journal's order matters;
        // an inode with no create or mkdir so far has life 0, as in the starting record.
        Entry item{static_cast<mode_t>(mode), Node(static_cast<ino_t>(ino), m_lives[static_cast<ino_t>(ino)]),
                   std::string()};
        if (S_ISLNK(item.mode) && !readCounted(in, item.target)) {
            return false;
        }
        p_listing[name] = item;
    }
    return true;
}

std::string PowerCutFlash::cut()
{
    std::string unknown;
    std::istringstream journal(readWholeFile(m_strJournal + "/journal"));
    std::string line;
    while (std::getline(journal, line)) {
        std::istringstream fields(line);
        std::string event;
        unsigned long long number = 0;
        std::string copy;
        fields >> event >> number >> copy;
        const ino_t ino = static_cast<ino_t>(number);
        if (event == "create") {
            // If inode 7 was there at the start, its reuse becomes (7, 1), while a listing not
            // synced since still names (7, 0) with the old bytes. The new file stays empty until
            // an fsync event brings its bytes.
            const Node node(ino, ++m_lives[ino]);
            m_contents[node] = std::string();
        } else if (event == "mkdir") {
            m_listings[Node(ino, ++m_lives[ino])] = Listing();
        } else if (event == "fsync") {
            m_contents[Node(ino, m_lives[ino])] = readWholeFile(m_strJournal + "/" + copy);
        } else if (event == "syncdir") {
            Listing listing;
            if (!readListing(copy, listing)) {
                unknown += "unreadable folder copy: " + line + "\n";
            }
            // After a failed read this still stores the entries read before the failure.
            m_listings[Node(ino, m_lives[ino])] = listing;
        } else {
            unknown += "unknown journal line: " + line + "\n";
        }
    }
    removeUnder(m_strRoot);
    // Shared by the whole recursion, so names of one file in different folders become hard links
    // again.
    std::map<Node, std::string> laid;
    layFolder(m_strRoot, m_rootNode, laid, unknown);
    return unknown;
}

void PowerCutFlash::layFolder(const std::string& p_strPath, const Node& p_node, std::map<Node, std::string>& p_laid,
                              std::string& p_strUnknown)
{
    const std::map<Node, Listing>::const_iterator listing = m_listings.find(p_node);
    if (listing == m_listings.end()) {
        p_strUnknown += "folder made unseen: " + p_strPath + "\n";
        return;
    }
    for (const std::pair<const std::string, Entry>& named : listing->second) {
        const std::string path = p_strPath + "/" + named.first;
        const Entry& entry = named.second;
        if (S_ISDIR(entry.mode)) {
            if (::mkdir(path.c_str(), 0700) != 0 || ::chmod(path.c_str(), entry.mode & 07777) != 0) {
                p_strUnknown += "cannot lay folder " + path + "\n";
                continue;
            }
            layFolder(path, entry.node, p_laid, p_strUnknown);
        } else if (S_ISREG(entry.mode)) {
            const std::map<Node, std::string>::const_iterator first = p_laid.find(entry.node);
            if (first != p_laid.end()) {
                // Two listings can name one node, as when a file was renamed across folders and
                // only the new folder was synced; both names then appear.
                if (::link(first->second.c_str(), path.c_str()) != 0) {
                    p_strUnknown += "cannot link " + path + "\n";
                }
                continue;
            }
            const std::map<Node, std::string>::const_iterator bytes = m_contents.find(entry.node);
            if (bytes == m_contents.end()) {
                p_strUnknown += "file made unseen: " + path + "\n";
                continue;
            }
            if (!writeFileBytes(path, bytes->second, entry.mode)) {
                p_strUnknown += "cannot lay file " + path + "\n";
            }
            // Later names of this node link to this path instead of writing the bytes again.
            p_laid[entry.node] = path;
        } else if (S_ISLNK(entry.mode)) {
            if (::symlink(entry.target.c_str(), path.c_str()) != 0) {
                p_strUnknown += "cannot lay link " + path + "\n";
            }
        }
    }
}
