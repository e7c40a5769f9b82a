#ifndef TECHNIC_KEEPASIDE_H
#define TECHNIC_KEEPASIDE_H

#include <functional>
#include <string>

// Keeping a file aside under a free name beside it: "<name>.kept", or
// "<name>.kept.<n>" when that one is taken. The file is never put over an
// entry that is there, and each step ends the same when it is done again
// after a kill. Paths are used as given.
class KeepAside {
public:
    // The n-th name a kept copy of path may take: "<path>.kept" for 0,
    // "<path>.kept.<n>" after it.
    static std::string keptName(const std::string& path, unsigned int n);

    // What a try to put a file under one kept name came to.
    enum class Try {
        Put,    // the file is under the name
        Taken,  // the name is taken: the next one is tried
        Failed  // not put (errno tells why; EEXIST: taken meanwhile, the next one is tried)
    };

    // Tries the kept names of path in turn, from keptName(path, 0) on, at
    // most maxNames of them, until tryName puts the file under one; a name
    // that it finds taken, or that was taken between its look and its step
    // (Failed with errno EEXIST), is passed over. True with n the number of
    // the name the file is under. False with n the number of the name whose
    // try failed otherwise (errno as tryName left it), or maxNames when every
    // name tried was taken.
    static bool toFirstFree(const std::string& path, unsigned int maxNames,
                            const std::function<Try(const std::string& name)>& tryName, unsigned int& n);

    // Whether two paths name the same file (not a folder), links not
    // followed.
    static bool isSameFile(const std::string& first, const std::string& second);

    // Whether a hard link failed because the file system never makes one
    // there (FAT refuses them, another file system cannot hold one, the file
    // has as many names as it can have) or has no room for a second name (a
    // full flash refuses new entries and new data alike), not because of a
    // fault of the disk.
    static bool isLinkRefused(int error);

    // Renames source to a target that was found free just before, never over
    // an entry that is there: the kernel refuses to replace one
    // (RENAME_NOREPLACE); where the kernel or the file system has no such
    // rename (ENOSYS, EINVAL), the target is looked at once more right
    // before a plain rename.
    static bool renameToFree(const std::string& source, const std::string& target);

    // Moves the entry at source to target, which nothing takes: a second
    // name is made for it first (an existing entry at the target is never
    // replaced), then the first name goes. Done again after a kill at any
    // point, it ends the same: a target that is already the same entry only
    // lets the first name go; nothing at source (ENOENT) counts as moved
    // already, a lookup of source that fails otherwise as not moved. A
    // folder is renamed when the target is free, and so is a file where the
    // file system refuses a second name or has no room for one.
    static bool moveAside(const std::string& source, const std::string& target);

    // Gives the file at source a second name at target, which nothing takes;
    // source keeps its own. Where the file system refuses a second name or
    // has no room for one, the file is renamed to target instead (never over
    // an entry): source is then gone. True when target names the file
    // afterwards; a target that is already the same file is kept as it is.
    static bool secondName(const std::string& source, const std::string& target);
};

#endif
