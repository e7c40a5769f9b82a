#include "technic/FileKeepAside.h"

#include <cerrno>

#include "technic/DiskManager.h"
#include "technic/KeepAside.h"

namespace {

// Names tried before giving up; far more kept copies than a flash holds.
const unsigned int kMaxNames = 1000;

}  // namespace

bool FileKeepAside::keepAside(const std::string& path, std::string& keptPath)
{
    for (unsigned int n = 0; n < kMaxNames; ++n) {
        const std::string target = KeepAside::keptName(path, n);
        const DiskManager::PathState state = DiskManager::lookup(target.c_str());
        if (state == DiskManager::PathState::Present) {
            continue;
        }
        if (state == DiskManager::PathState::Unknown) {
            return false;
        }
        if (!KeepAside::renameToFree(path, target)) {
            if (errno == EEXIST) {
                continue;  // taken meanwhile
            }
            return false;
        }
        keptPath = target;
        return DiskManager::syncDir(DiskManager::directoryOf(path));
    }
    return false;
}
