#include "technic/FileKeepAside.h"

#include "technic/DiskManager.h"
#include "technic/KeepAside.h"

namespace {

// Names tried before giving up; far more kept copies than a flash holds.
const unsigned int kMaxNames = 1000;

}  // namespace

bool FileKeepAside::keepAside(const std::string& path, std::string& keptPath)
{
    // A failed look leaves errno as lstat set it, never EEXIST: it ends the
    // search.
    const auto renameTo = [&path](const std::string& target) {
        const DiskManager::PathState state = DiskManager::lookup(target.c_str());
        if (state == DiskManager::PathState::Present) {
            return KeepAside::Try::Taken;
        }
        if (state == DiskManager::PathState::Unknown) {
            return KeepAside::Try::Failed;
        }
        return KeepAside::renameToFree(path, target) ? KeepAside::Try::Put : KeepAside::Try::Failed;
    };
    unsigned int n = 0;
    if (!KeepAside::toFirstFree(path, kMaxNames, renameTo, n)) {
        return false;
    }
    keptPath = KeepAside::keptName(path, n);
    return DiskManager::syncDir(DiskManager::directoryOf(path));
}
