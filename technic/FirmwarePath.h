#ifndef TECHNIC_FIRMWAREPATH_H
#define TECHNIC_FIRMWAREPATH_H

#include <string>

// Maps a device path (an absolute path as it is on the camera, such as
// "/mnt/mtd/log/x.log") to the path that is opened. When the environment
// variable FIRMWARE_ROOT is set and not empty, its value is put in front of
// every absolute path, so a copy of a camera's flash tree can be used in
// place of the real one; unset (as on the camera), the path is unchanged.
// Relative paths are never changed.
std::string firmwarePath(const std::string& devicePath);
std::string firmwarePath(const char* devicePath);

#endif
