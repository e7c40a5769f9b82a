#ifndef OLDCONFIG_OSDFONTCONFIG_H
#define OLDCONFIG_OSDFONTCONFIG_H

#include <string>
#include <vector>

#include "records/VideoOSDFont.h"

// Reader of the old OSD fonts ("OSDFontConfigure.xml"): the items of node
// "OSDFontTypeList", eleven required values each. Opens a read-only tool
// per call and reports its failures on standard output.
class OSDFontConfig {
public:
    explicit OSDFontConfig(int mode);
    ~OSDFontConfig();

    // Appends one record per complete entry, in document order; false when
    // the file cannot be loaded, the node or its items are missing, or at
    // the first entry that lacks a value (earlier records stay appended).
    bool getVideoOSDFontList(const std::string& path, std::vector<VideoOSDFont>& list);

private:
    int m_nMode;
};

#endif
