#ifndef TECHNIC_DISKMANAGER_H
#define TECHNIC_DISKMANAGER_H

#include <string>

// File-system operations without state. Paths are used as given.
class DiskManager {
public:
    // What a lookup of a path finds. Only ENOENT is absence: a lookup that
    // fails for any other reason (an I/O error, a refused search, a name
    // that is not a folder, no memory) tells nothing of what is on the
    // flash, and nothing may be made, copied or removed on it.
    enum class PathState { Present, Absent, Unknown };
    // The entry at path, links not followed (a dangling link is there).
    // Unknown keeps errno as the lookup set it; a null path is Unknown with
    // errno EINVAL.
    static PathState lookup(const char* path);
    // True when access(path, F_OK) succeeds (any kind of entry counts).
    static bool isFileExist(const char* path);
    static bool isDirExist(const char* path);
    // True when something is at path that, links followed, is neither a
    // regular file nor a folder: a named pipe, a socket, a device. Opening
    // one to read it can wait for ever (a pipe without a writer).
    static bool isSpecialFile(const char* path);
    // True when remove(path) succeeds.
    static bool removeFile(const char* path);
    // Creates path and every missing parent, one level at a time (mode 0755,
    // less the umask); the parent of each level it creates is synced, so the
    // new folders stay after a power cut. True when path exists afterwards
    // and every level it created was synced into its parent.
    static bool createDir(const char* path);
    // The folder that holds path: what comes before its last '/' ("/" for
    // an entry of the root, "." for a name without a folder).
    static std::string directoryOf(const std::string& path);
    // Syncs a folder, so that the entries made, renamed or removed in it are
    // on the disk. False (errno set) when it cannot be opened or synced; a
    // file system that cannot sync a folder at all (EINVAL) counts as
    // synced.
    static bool syncDir(const std::string& path);
};

#endif
