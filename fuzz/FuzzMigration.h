#ifndef FUZZ_FUZZMIGRATION_H
#define FUZZ_FUZZMIGRATION_H

#include "extract/ConfigFileInfoEx.h"

#include <string>
#include <vector>

// The migration run of the fuzz targets, set up once per process on a private
// copy of the sample tree (FirmwareTree): the command-daemon stand-in on the
// tree's socket, the process-wide file manager on the sample node table, the
// sample migration list and device id. runItem runs one item the way the
// driver does: handler, element writers, save of the files it changed.
class FuzzMigration {
public:
    static FuzzMigration& instance();

    // The items of the sample migration list of the database mode (true) or
    // of the old-file modes (false), in list order.
    const std::vector<ConfigFileInfoEx>& items(bool database) const;
    // The old path (device path) of an item.
    std::string oldPath(const ConfigFileInfoEx& item) const;
    const std::string& deviceId() const { return m_strDeviceId; }

    // Runs the item's handler on its old path and saves the new files it
    // changed. Empty when all went as it should; otherwise what went wrong:
    // a result other than 0, -1 or -2, or a saved file that does not load.
    std::string runItem(const ConfigFileInfoEx& item);

private:
    FuzzMigration();

    std::vector<ConfigFileInfoEx> m_databaseItems;
    std::vector<ConfigFileInfoEx> m_fileItems;
    std::vector<std::pair<int, std::string> > m_modeDirs;
    std::string m_strDeviceId;
};

#endif
