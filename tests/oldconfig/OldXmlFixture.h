#ifndef TESTS_OLDCONFIG_OLDXMLFIXTURE_H
#define TESTS_OLDCONFIG_OLDXMLFIXTURE_H

#include <string>

#include "tests/support/TempDir.h"

// Text of an old-format file: declaration, a "Configure" root named root and
// the given body.
inline std::string oldXml(const std::string& root, const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure name=\"" + root + "\">\n" + body +
           "</Configure>\n";
}

// A temporary firmware root: readers get device paths below it.
class OldXmlDir {
public:
    // The old configuration directories exist, as on the device.
    OldXmlDir()
    {
        m_dir.setAsFirmwareRoot();
        m_dir.writeFile("/mnt/mtd/code/config_file/.keep", "");
        m_dir.writeFile("/hd1/program/config/.keep", "");
        m_dir.writeFile("/mnt/mtd/log/.keep", "");
    }

    // Writes text at the device path and returns the device path.
    std::string write(const std::string& devicePath, const std::string& text) const
    {
        m_dir.writeFile(devicePath, text);
        return devicePath;
    }
    std::string read(const std::string& devicePath) const { return m_dir.readFile(devicePath); }
    bool exists(const std::string& devicePath) const { return m_dir.exists(devicePath); }
    const TempDir& dir() const { return m_dir; }

private:
    TempDir m_dir;
};

#endif
