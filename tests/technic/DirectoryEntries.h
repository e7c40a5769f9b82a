#ifndef TESTS_TECHNIC_DIRECTORYENTRIES_H
#define TESTS_TECHNIC_DIRECTORYENTRIES_H

#include <dirent.h>

#include <set>
#include <string>

// Names in a directory ("." and ".." left out), sorted; empty when it cannot
// be read. Shows that a file replacement left no temporary file behind.
inline std::set<std::string> directoryEntries(const std::string& dir)
{
    std::set<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) {
        return names;
    }
    while (const struct dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") {
            names.insert(name);
        }
    }
    ::closedir(d);
    return names;
}

#endif
