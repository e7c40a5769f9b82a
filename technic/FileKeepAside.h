#ifndef TECHNIC_FILEKEEPASIDE_H
#define TECHNIC_FILEKEEPASIDE_H

#include <string>

// Moves a file that is there but cannot be used out of the way, so that a
// new one can be made in its place without its bytes being lost: it is
// renamed to the first free name of KeepAside::keptName (path + ".kept",
// path + ".kept.1", ...; a taken name is never replaced), and the folder is
// synced.
class FileKeepAside {
public:
    // path is used as given. True and keptPath the new name when the file
    // was renamed and the rename is on the disk. False with keptPath
    // unchanged when no free name could be found or the rename failed (the
    // file is then where it was); false with keptPath the new name when the
    // folder could not be synced (after a power cut the file may be found
    // at its old name again, unless a later sync of the folder holds it).
    static bool keepAside(const std::string& path, std::string& keptPath);
};

#endif
