#ifndef TECHNIC_FILEKEEPASIDE_H
#define TECHNIC_FILEKEEPASIDE_H

#include <string>

// Moves a file that is there but cannot be used out of the way, so that a
// new one can be made in its place without its bytes being lost: it is
// renamed to the first free name of path + ".kept", path + ".kept.1", ...
// (a taken name is never replaced), and the folder is synced.
class FileKeepAside {
public:
    // path is used as given. True and keptPath the new name when the file
    // was renamed and the rename is on the disk. False when no free name
    // could be found or the rename failed (the file is then where it was),
    // or the folder could not be synced (the file may be found at its old
    // name again after a power cut).
    static bool keepAside(const std::string& path, std::string& keptPath);
};

#endif
