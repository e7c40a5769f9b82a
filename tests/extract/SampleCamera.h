#ifndef TESTS_EXTRACT_SAMPLECAMERA_H
#define TESTS_EXTRACT_SAMPLECAMERA_H

// The sample camera of the durability tests: the device tree of examples/
// with its old database, and what the camera's application does to the new
// files between two boots.

#include "tests/support/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <sqlite3.h>
#include <sstream>
#include <string>

namespace harness {

// The sample camera tree with its old database and the database's backup,
// built once; every run works on a fresh copy.
inline const std::string& pristineSampleTree()
{
    static const char* const database = "/mnt/mtd/code/data/config.db";
    static TempDir tree;
    static bool built = false;
    if (!built) {
        built = true;
        std::filesystem::copy(FW_SOURCE_DIR "/examples/device", tree.path(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(tree.under("/mnt/mtd/code/data"));
        sqlite3* db = nullptr;
        sqlite3_open(tree.under(database).c_str(), &db);
        sqlite3_exec(db, readWholeFile(FW_SOURCE_DIR "/examples/olddb/config.sql").c_str(), nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
        std::filesystem::copy_file(tree.under(database), tree.under(std::string(database) + ".bak"));
    }
    return tree.path();
}

// What the camera's application does between two boots: one setting of
// every top-level node of every new file changed (the first value of the
// node, or of its first entry for a list; a user's password where the entry
// has one). Returns the number of nodes changed.
inline int changeEveryNode(const TempDir& root)
{
    int changed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root.under("/mnt/mtd/code/config_file/domain"))) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        std::istringstream in(readWholeFile(entry.path().string()));
        std::string text;
        std::string line;
        bool pending = false;
        while (std::getline(in, line)) {
            const bool topLevel = line.size() > 2 && line[0] == '\t' && line[1] == '<' && line[2] != '/';
            if (topLevel || pending) {
                std::string::size_type value = line.find(" DV_Password=\"");
                value = line.find("=\"", value == std::string::npos ? 0 : value);
                if (value != std::string::npos) {
                    line.insert(line.find('"', value + 2), "-user");
                    ++changed;
                }
                pending = topLevel && value == std::string::npos;
            }
            text += line + "\n";
        }
        FILE* file = fopen(entry.path().c_str(), "wb");
        fwrite(text.data(), 1, text.size(), file);
        fclose(file);
    }
    return changed;
}

}  // namespace harness

#endif
