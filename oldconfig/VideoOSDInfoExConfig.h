#ifndef OLDCONFIG_VIDEOOSDINFOEXCONFIG_H
#define OLDCONFIG_VIDEOOSDINFOEXCONFIG_H

#include <string>
#include <vector>

#include "records/VideoOSDInfoEx.h"

// Reader of the old OSD settings file ("VideoOSDInfoExConfigure.xml"). Each
// operation loads the file read-only on its own: the per-camera OSD texts
// ("VideoOSDInfoEx" nodes), the position OSD type ("PositionOSDType") and
// the printed time stamp ("PrintOSDTime"). Prints nothing, writes nothing.
class VideoOSDInfoExConfig {
public:
    VideoOSDInfoExConfig(int mode, const std::string& path);
    ~VideoOSDInfoExConfig();

    // Appends one record per "VideoOSDInfoEx" node; false when there is none.
    bool getVideoOSDInfoExList(std::vector<VideoOSDInfoEx>& list);
    // The type is set only on success.
    bool getPositionOSDType(int& type);
    // The first item with both "OSDType" and "Time"; the OSD type of an item
    // without "Time" is handed over all the same.
    bool getPrintOSDTime(int& osdType, int& time);

private:
    int m_nMode;
    std::string m_strPath;
};

#endif
