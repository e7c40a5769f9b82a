#ifndef OLDCONFIG_CAMERACONFIGUREPARSER_H
#define OLDCONFIG_CAMERACONFIGUREPARSER_H

#include <string>
#include <vector>

#include "oldconfig/SourceResolutionConfigureParser.h"
#include "oldconfig/VideoResolutionConfigureList.h"
#include "records/BlindAbilityConfigure.h"
#include "records/CameraConfigureEx.h"
#include "records/MotionDetectionAbilityConfigure.h"
#include "records/OriginalYUVConfigure.h"
#include "records/ROIConfigure.h"
#include "records/SVCStreamConfigure.h"
#include "records/SnapShotConfig.h"
#include "records/StreamConfigure.h"
#include "records/VideoCaptureConfigure.h"
#include "records/VideoDisplayConfigure.h"
#include "records/VideoResolution.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"

// Reads the camera's audio/video ability files into one CameraConfigureEx.
// init loads the two lookup tables once (the resolutions of the resolution
// file that the ability file's source resolution section names, and that
// section's map); parse then reads one ability file over the record, changing
// only what the file holds, so a second file overrides the first section by
// section. Without loaded tables the lookups find nothing. Paths are device
// paths (opened below the firmware root).
class CameraConfigureParser {
public:
    CameraConfigureParser();
    ~CameraConfigureParser();

    // True only when the source resolution map was loaded; a resolution
    // table that cannot be built is not reported (it stays empty).
    bool init(const std::string& p_strResolutionFile, const std::string& p_strAbilityFile);
    // After init: whether the resolution file is there (or its lookup
    // failed) but its table could not be built: it could not be opened or
    // read, was empty, was no document or held no "VideoResolution" node.
    // False when the file is missing (ENOENT) or the table was built.
    bool isResolutionTableUnreadable() const;
    // Reads the "version" section and the first "Camera" section. False when
    // the file cannot be opened, has no "Camera" section, or lacks
    // "SVCStreamConfig" while the fallback ability file cannot be opened or
    // has no "Camera" section (the record keeps what was read before).
    bool parse(const std::string& p_strAbilityFile, CameraConfigureEx& p_oCameraConfigure);

    // -1.0, with a message on standard output, when the table has no such
    // resolution.
    double getSourceFrameRate(int p_nVideoSystem, int p_nResolutionId);
    bool getVideoResolution(int p_nVideoSystem, int p_nResolutionId, VideoResolution& p_oVideoResolution);
    bool findSourceResolution(int p_nResolutionId, int& p_nSourceResolutionId, int& p_nMode,
                              const SourceResolutionMap& p_mapSourceResolution) const;

    // The "resetFlag" of the last "version" section that carried one.
    bool getResetFlag() const;

private:
    CameraConfigureParser(const CameraConfigureParser&) = delete;
    CameraConfigureParser& operator=(const CameraConfigureParser&) = delete;

    bool loadVideoResolutionList(const std::string& p_strResolutionFile, const std::string& p_strAbilityFile);
    bool loadSourceResolutionMap(const std::string& p_strAbilityFile);
    bool parseCamera(const SafePointer<XmlConfigureNode>& p_spCamera, CameraConfigureEx& p_oCameraConfigure);
    bool parseFallbackSVCStreamConfig(CameraConfigureEx& p_oCameraConfigure);

    bool parseSnapShotConfig(const SafePointer<XmlConfigureNode>& p_spNode, SnapShotConfig& p_oConfig);
    bool parseVideoDisplay(const SafePointer<XmlConfigureNode>& p_spNode, VideoDisplayConfigure& p_oConfig);
    bool parseBlindAbility(const SafePointer<XmlConfigureNode>& p_spNode, BlindAbilityConfigure& p_oConfig);
    bool parseMotionDetectionAbility(const SafePointer<XmlConfigureNode>& p_spNode,
                                     MotionDetectionAbilityConfigure& p_oConfig);
    bool parseOriginalYUV(int p_nVideoSystem, const SafePointer<XmlConfigureNode>& p_spNode,
                          OriginalYUVConfigure& p_oConfig);

    bool parseVideoCapture(int p_nVideoSystem, const SafePointer<XmlConfigureNode>& p_spNode,
                           std::vector<VideoCaptureConfigure>& p_vecList);
    bool parseStreamConfig(int p_nVideoSystem, const SafePointer<XmlConfigureNode>& p_spNode,
                           std::vector<StreamConfigure>& p_vecList);
    bool parseROIConfigure(const SafePointer<XmlConfigureNode>& p_spNode, std::vector<ROIConfigure>& p_vecList);
    bool parseSVCStreamConfig(const SafePointer<XmlConfigureNode>& p_spNode,
                              std::vector<SVCStreamConfigure>& p_vecList);

    bool m_bResetFlag;
    bool m_bResolutionTableUnreadable;
    SourceResolutionMap m_mapSourceResolution;
    SafePointer<VideoResolutionConfigureList> m_spVideoResolutionList;
};

#endif
