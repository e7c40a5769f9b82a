#include "oldconfig/CameraConfigureParser.h"

#include <cstddef>
#include <cstdio>

#include "oldconfig/VideoResolutionConfigureParser.h"
#include "records/AreaParam.h"
#include "records/ROIInfoParam.h"
#include "records/VideoDisplayDevice.h"
#include "technic/CharsetConvert.h"
#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"
#include "technic/XmlConfigureItem.h"
#include "technic/XmlConfigureTool.h"

namespace {

// Read when the first "Camera" section has no "SVCStreamConfig" of its own.
const char kFallbackAbilityFile[] = "/hd1/program/config/AVAbility.xml";

const char kVersionSection[] = "version";
const char kCameraSection[] = "Camera";
const char kAudioSection[] = "Audio";
const char kSnapShotSection[] = "SnapShotConfig";
const char kVideoDisplaySection[] = "VideoDisplay";
const char kBlindAbilitySection[] = "BlindAbility";
const char kMotionDetectionAbilitySection[] = "MotionDetectionAbility";
const char kVideoCaptureSection[] = "VideoCapture";
const char kStreamConfigSection[] = "StreamConfig";
const char kROIConfigureSection[] = "ROIConfigure";
const char kROIStreamConfigureSection[] = "ROIStreamConfigure";
const char kOriginalYUVSection[] = "OriginalYUV";
const char kSVCStreamConfigSection[] = "SVCStreamConfig";

// An integer attribute of a small section and the setter it goes to.
template <class Record, class Arg>
struct IntField {
    const char* name;
    void (Record::*set)(Arg);
};

const IntField<VideoDisplayConfigure, int> kVideoDisplayFields[] = {
    {"captureId", &VideoDisplayConfigure::setCaptureId},
    {"inputMode", &VideoDisplayConfigure::setInputMode},
    {"interPolation", &VideoDisplayConfigure::setInterPolation},
    {"displayVideoSystem", &VideoDisplayConfigure::setDisplayVideoSystem},
};

const IntField<BlindAbilityConfigure, const int&> kBlindAbilityFields[] = {
    {"maxBlindAreaNum", &BlindAbilityConfigure::setMaxBlindAreaNum},
    {"blindWidth", &BlindAbilityConfigure::setBlindWidth},
    {"blindHeight", &BlindAbilityConfigure::setBlindHeight},
    {"blindType", &BlindAbilityConfigure::setBlindType},
};

const IntField<MotionDetectionAbilityConfigure, const int&> kMotionDetectionAbilityFields[] = {
    {"minSensitivity", &MotionDetectionAbilityConfigure::setMinSensitivity},
    {"maxSensitivity", &MotionDetectionAbilityConfigure::setMaxSensitivity},
    {"maxWidthCellNumber", &MotionDetectionAbilityConfigure::setMaxWidthCellNumber},
    {"maxHeightCellNumber", &MotionDetectionAbilityConfigure::setMaxHeightCellNumber},
    {"defaultSensitivity", &MotionDetectionAbilityConfigure::setDefaultSensitivity},
    {"defaultWidthCellNumber", &MotionDetectionAbilityConfigure::setDefaultWidthCellNumber},
    {"defaultHeightCellNumber", &MotionDetectionAbilityConfigure::setDefaultHeightCellNumber},
};

// Small sections: a value is applied only when its attribute is present.
template <class Record, class Arg, std::size_t N>
void applyIntFields(const XmlConfigureNode& p_oNode, const IntField<Record, Arg> (&p_aFields)[N], Record& p_oRecord)
{
    for (const IntField<Record, Arg>& field : p_aFields) {
        int value = 0;
        if (p_oNode.getProperty(field.name, value)) {
            (p_oRecord.*field.set)(value);
        }
    }
}

// A present boolean whose text is neither "true" nor "false" gives p_bStart.
template <class Record>
void applyBool(const XmlConfigureNode& p_oNode, const char* p_szName, bool p_bStart, Record& p_oRecord,
               void (Record::*p_pSet)(bool))
{
    bool value = p_bStart;
    if (p_oNode.getProperty(p_szName, value)) {
        (p_oRecord.*p_pSet)(value);
    }
}

// Entries of the large sections: an absent attribute gives 0, false, empty
// text or 0.0, never the record's default.
int intOf(const XmlConfigureItem& p_oItem, const char* p_szName)
{
    int value = 0;
    p_oItem.getProperty(p_szName, value);
    return value;
}

bool boolOf(const XmlConfigureItem& p_oItem, const char* p_szName)
{
    bool value = false;
    p_oItem.getProperty(p_szName, value);
    return value;
}

double doubleOf(const XmlConfigureItem& p_oItem, const char* p_szName)
{
    double value = 0.0;
    p_oItem.getProperty(p_szName, value);
    return value;
}

std::string textOf(const XmlConfigureItem& p_oItem, const char* p_szName)
{
    std::string value;
    p_oItem.getProperty(p_szName, value);
    return value;
}

} // namespace

CameraConfigureParser::CameraConfigureParser()
    : m_bResetFlag(false)
    , m_bResolutionTableUnreadable(false)
{
}

CameraConfigureParser::~CameraConfigureParser() = default;

bool CameraConfigureParser::getResetFlag() const
{
    return m_bResetFlag;
}

bool CameraConfigureParser::init(const std::string& p_strResolutionFile, const std::string& p_strAbilityFile)
{
    // Without the resolution table the lookups find nothing; that is not
    // reported here (isResolutionTableUnreadable tells a table that is there
    // from one that is missing).
    m_bResolutionTableUnreadable = false;
    loadVideoResolutionList(p_strResolutionFile, p_strAbilityFile);
    return loadSourceResolutionMap(p_strAbilityFile);
}

bool CameraConfigureParser::isResolutionTableUnreadable() const
{
    return m_bResolutionTableUnreadable;
}

bool CameraConfigureParser::loadVideoResolutionList(const std::string& p_strResolutionFile,
                                                    const std::string& p_strAbilityFile)
{
    std::vector<int> resolutionIds;
    {
        SourceResolutionConfigureParser sourceParser;
        if (!sourceParser.open(p_strAbilityFile) || !sourceParser.getResolutionIdList(resolutionIds)) {
            return false;
        }
        sourceParser.close();
    }
    VideoResolutionConfigureParser resolutionParser;
    if (!resolutionParser.open(p_strResolutionFile)
        || !resolutionParser.getVideoResolutionConfigureList(resolutionIds, m_spVideoResolutionList)) {
        // Only a table that is not there at all (ENOENT) is a camera
        // without one; one that is there but cannot be read, is empty or
        // holds no table would give every stream -1 fps and size 0.
        m_bResolutionTableUnreadable =
            DiskManager::lookup(firmwarePath(p_strResolutionFile).c_str()) != DiskManager::PathState::Absent;
        return false;
    }
    resolutionParser.close();
    return true;
}

bool CameraConfigureParser::loadSourceResolutionMap(const std::string& p_strAbilityFile)
{
    SourceResolutionConfigureParser sourceParser;
    if (!sourceParser.open(p_strAbilityFile) || !sourceParser.getSourceResolutionMap(m_mapSourceResolution)) {
        return false;
    }
    sourceParser.close();
    return true;
}

bool CameraConfigureParser::getVideoResolution(int p_nVideoSystem, int p_nResolutionId,
                                               VideoResolution& p_oVideoResolution)
{
    return !m_spVideoResolutionList.isNull()
        && m_spVideoResolutionList->getVideoResolution(p_nResolutionId, p_nVideoSystem, p_oVideoResolution);
}

double CameraConfigureParser::getSourceFrameRate(int p_nVideoSystem, int p_nResolutionId)
{
    SafePointer<VideoResolutionConfigure> group;
    double sourceFrameRate = 0.0;
    if (!m_spVideoResolutionList.isNull()
        && m_spVideoResolutionList->getVideoResolutionConfigure(p_nResolutionId, p_nVideoSystem, group)
        && group->getSourceFrameRate(p_nVideoSystem, sourceFrameRate)) {
        return sourceFrameRate;
    }
    std::printf("CameraConfigureParser::getSourceFrameRate  can't find resolution VideoSystem[%d],ResolutionId[%d]\n",
                p_nVideoSystem, p_nResolutionId);
    return -1.0;
}

bool CameraConfigureParser::findSourceResolution(int p_nResolutionId, int& p_nSourceResolutionId, int& p_nMode,
                                                 const SourceResolutionMap& p_mapSourceResolution) const
{
    const SourceResolutionMap::const_iterator entry = p_mapSourceResolution.find(p_nResolutionId);
    if (entry == p_mapSourceResolution.end()) {
        return false;
    }
    p_nSourceResolutionId = entry->second.first;
    p_nMode = entry->second.second;
    return true;
}

bool CameraConfigureParser::parse(const std::string& p_strAbilityFile, CameraConfigureEx& p_oCameraConfigure)
{
    // The node handles below are declared after the tool, so they go first.
    XmlConfigureTool xmlTool;
    if (!xmlTool.open(firmwarePath(p_strAbilityFile), CHARSET_UTF8, XmlConfigureTool::MODE_READ_ONLY)) {
        return false;
    }

    SafePointer<XmlConfigureNode> version;
    if (xmlTool.getConfigNode(kVersionSection, version)) {
        int id = 0;
        if (version->getProperty("id", id)) {
            p_oCameraConfigure.setVersion(id);
        }
        bool resetFlag = false;
        if (version->getProperty("resetFlag", resetFlag)) {
            m_bResetFlag = resetFlag;
        }
    }

    std::vector<SafePointer<XmlConfigureNode> > cameras;
    xmlTool.getConfigNodeList(kCameraSection, cameras);
    // Read-only: nothing is written; the sections stay readable.
    xmlTool.close();
    if (cameras.empty()) {
        return false;
    }
    return parseCamera(cameras.front(), p_oCameraConfigure);
}

bool CameraConfigureParser::parseCamera(const SafePointer<XmlConfigureNode>& p_spCamera,
                                        CameraConfigureEx& p_oCameraConfigure)
{
    CameraConfigureEx& record = p_oCameraConfigure;
    int videoSystem = 0;
    int value = 0;
    if (p_spCamera->getProperty("cameraId", value)) {
        record.setCameraId(value);
    }
    if (p_spCamera->getProperty("videoSystem", value)) {
        record.setVideoSystem(value);
        videoSystem = value;
    }

    SafePointer<XmlConfigureNode> audio;
    if (p_spCamera->getConfigNode(kAudioSection, audio) && audio->getProperty("channelId", value)) {
        record.setAudioChannelId(value);
    }

    SafePointer<XmlConfigureNode> snapShot;
    if (p_spCamera->getConfigNode(kSnapShotSection, snapShot)) {
        SnapShotConfig config;
        if (parseSnapShotConfig(snapShot, config)) {
            record.setSnapShotConfig(config);
        }
    }

    SafePointer<XmlConfigureNode> videoDisplay;
    if (p_spCamera->getConfigNode(kVideoDisplaySection, videoDisplay)) {
        VideoDisplayConfigure config;
        parseVideoDisplay(videoDisplay, config);
        record.setVideoDisplay(config);
    }

    SafePointer<XmlConfigureNode> blindAbility;
    if (p_spCamera->getConfigNode(kBlindAbilitySection, blindAbility)) {
        BlindAbilityConfigure config;
        parseBlindAbility(blindAbility, config);
        record.setBlindAbility(config);
    }

    SafePointer<XmlConfigureNode> motionAbility;
    if (p_spCamera->getConfigNode(kMotionDetectionAbilitySection, motionAbility)) {
        MotionDetectionAbilityConfigure config;
        parseMotionDetectionAbility(motionAbility, config);
        record.setMotionDetectionAbility(config);
    }

    SafePointer<XmlConfigureNode> videoCapture;
    if (p_spCamera->getConfigNode(kVideoCaptureSection, videoCapture)) {
        std::vector<VideoCaptureConfigure> list;
        if (parseVideoCapture(videoSystem, videoCapture, list)) {
            record.setVideoCapture(list);
        }
    }

    SafePointer<XmlConfigureNode> streamConfig;
    if (p_spCamera->getConfigNode(kStreamConfigSection, streamConfig)) {
        std::vector<StreamConfigure> list;
        if (parseStreamConfig(videoSystem, streamConfig, list)) {
            record.setStreamConfig(list);
        }
    }

    SafePointer<XmlConfigureNode> roiConfigure;
    if (p_spCamera->getConfigNode(kROIConfigureSection, roiConfigure)) {
        std::vector<ROIConfigure> list;
        if (parseROIConfigure(roiConfigure, list)) {
            record.setROIConfig(list);
        }
    }

    SafePointer<XmlConfigureNode> originalYUV;
    if (p_spCamera->getConfigNode(kOriginalYUVSection, originalYUV)) {
        OriginalYUVConfigure config;
        parseOriginalYUV(videoSystem, originalYUV, config);
        record.setOriginalYUV(config);
    }

    SafePointer<XmlConfigureNode> svcStreamConfig;
    if (!p_spCamera->getConfigNode(kSVCStreamConfigSection, svcStreamConfig)) {
        return parseFallbackSVCStreamConfig(record);
    }
    std::vector<SVCStreamConfigure> list;
    if (parseSVCStreamConfig(svcStreamConfig, list)) {
        record.setSVCStreamConfigure(list);
    }
    return true;
}

bool CameraConfigureParser::parseFallbackSVCStreamConfig(CameraConfigureEx& p_oCameraConfigure)
{
    XmlConfigureTool xmlTool;
    if (!xmlTool.open(firmwarePath(kFallbackAbilityFile), CHARSET_UTF8, XmlConfigureTool::MODE_READ_ONLY)) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureNode> > cameras;
    xmlTool.getConfigNodeList(kCameraSection, cameras);
    xmlTool.close();
    if (cameras.empty()) {
        return false;
    }
    // Only this section of the fallback file is read.
    SafePointer<XmlConfigureNode> svcStreamConfig;
    if (cameras.front()->getConfigNode(kSVCStreamConfigSection, svcStreamConfig)) {
        std::vector<SVCStreamConfigure> list;
        if (parseSVCStreamConfig(svcStreamConfig, list)) {
            p_oCameraConfigure.setSVCStreamConfigure(list);
        }
    }
    return true;
}

bool CameraConfigureParser::parseSnapShotConfig(const SafePointer<XmlConfigureNode>& p_spNode,
                                                SnapShotConfig& p_oConfig)
{
    int streamId = 0;
    if (!p_spNode->getProperty("snapShotStreamId", streamId)) {
        return false;
    }
    p_oConfig.setSnapShotStreamId(streamId);
    return true;
}

bool CameraConfigureParser::parseVideoDisplay(const SafePointer<XmlConfigureNode>& p_spNode,
                                              VideoDisplayConfigure& p_oConfig)
{
    const XmlConfigureNode& node = *p_spNode;
    applyBool(node, "supportFlag", false, p_oConfig, &VideoDisplayConfigure::setSupportFlag);
    applyIntFields(node, kVideoDisplayFields, p_oConfig);
    applyBool(node, "VideoOutSwitchFlag", true, p_oConfig, &VideoDisplayConfigure::setVideoOutSwitchFlag);
    applyBool(node, "showip", false, p_oConfig, &VideoDisplayConfigure::setShowip);

    std::vector<SafePointer<XmlConfigureItem> > items;
    node.getItemList(items);
    std::vector<VideoDisplayDevice> devices;
    for (const SafePointer<XmlConfigureItem>& item : items) {
        VideoDisplayDevice device;
        device.setDeviceName(textOf(*item, "deviceName"));
        device.setDescription(textOf(*item, "description"));
        devices.push_back(device);
    }
    p_oConfig.setDeviceNameList(devices);
    return true;
}

bool CameraConfigureParser::parseBlindAbility(const SafePointer<XmlConfigureNode>& p_spNode,
                                              BlindAbilityConfigure& p_oConfig)
{
    applyIntFields(*p_spNode, kBlindAbilityFields, p_oConfig);
    return true;
}

bool CameraConfigureParser::parseMotionDetectionAbility(const SafePointer<XmlConfigureNode>& p_spNode,
                                                        MotionDetectionAbilityConfigure& p_oConfig)
{
    applyIntFields(*p_spNode, kMotionDetectionAbilityFields, p_oConfig);
    return true;
}

bool CameraConfigureParser::parseOriginalYUV(int p_nVideoSystem, const SafePointer<XmlConfigureNode>& p_spNode,
                                             OriginalYUVConfigure& p_oConfig)
{
    const XmlConfigureNode& node = *p_spNode;
    applyBool(node, "support", false, p_oConfig, &OriginalYUVConfigure::setSupport);
    int value = 0;
    if (node.getProperty("resolutionId", value)) {
        p_oConfig.setResolutionId(value);
        // A resolution missing from the table gives 0 x 0.
        VideoResolution resolution;
        getVideoResolution(p_nVideoSystem, value, resolution);
        p_oConfig.setWidth(resolution.getVideoWidth());
        p_oConfig.setHeight(resolution.getVideoHeight());
    }
    if (node.getProperty("frameRate", value)) {
        p_oConfig.setFrameRate(value);
    }
    if (node.getProperty("VideoType", value)) {
        p_oConfig.setVideoType(value);
    }
    return true;
}

bool CameraConfigureParser::parseVideoCapture(int p_nVideoSystem, const SafePointer<XmlConfigureNode>& p_spNode,
                                              std::vector<VideoCaptureConfigure>& p_vecList)
{
    std::vector<SafePointer<XmlConfigureItem> > items;
    p_spNode->getItemList(items);
    for (const SafePointer<XmlConfigureItem>& item : items) {
        VideoCaptureConfigure capture;
        const int resolutionId = intOf(*item, "resolutionId");

        // Capture size from the source resolution, user size from the
        // entry's own; an id missing from the map gives source id and mode 0.
        int sourceResolutionId = 0;
        int mode = 0;
        findSourceResolution(resolutionId, sourceResolutionId, mode, m_mapSourceResolution);
        VideoResolution captureSize;
        VideoResolution userSize;
        getVideoResolution(p_nVideoSystem, sourceResolutionId, captureSize);
        getVideoResolution(p_nVideoSystem, resolutionId, userSize);

        capture.setResolutionId(resolutionId);
        capture.setSourceResolutionId(sourceResolutionId);
        capture.setMode(mode);
        capture.setVideoWidth(captureSize.getVideoWidth());
        capture.setVideoHeight(captureSize.getVideoHeight());
        capture.setUserVideoHeight(userSize.getVideoHeight());
        capture.setUserVideoWidth(userSize.getVideoWidth());
        capture.setCaptureId(intOf(*item, "captureId"));
        capture.setDeviceName(textOf(*item, "deviceName"));
        capture.setInterlace(intOf(*item, "interlace"));
        capture.setBufferNumber(intOf(*item, "bufferNumber"));
        capture.setVIPId(intOf(*item, "VIPId"));
        p_vecList.push_back(capture);
    }
    return true;
}

bool CameraConfigureParser::parseStreamConfig(int p_nVideoSystem, const SafePointer<XmlConfigureNode>& p_spNode,
                                              std::vector<StreamConfigure>& p_vecList)
{
    std::vector<SafePointer<XmlConfigureItem> > items;
    p_spNode->getItemList(items);
    for (const SafePointer<XmlConfigureItem>& item : items) {
        StreamConfigure stream;
        stream.setStreamId(intOf(*item, "streamId"));

        const int resolutionId = intOf(*item, "resolutionId");
        VideoResolution size;
        getVideoResolution(p_nVideoSystem, resolutionId, size);
        stream.setVideoWidth(size.getVideoWidth());
        stream.setVideoHeight(size.getVideoHeight());
        stream.setResolutionId(resolutionId);

        stream.setStreamName(textOf(*item, "streamName"));
        stream.setVideoEncoderType(intOf(*item, "videoEncoderType"));
        stream.setAudioEncoderType(intOf(*item, "audioEncoderType"));

        // Never above the source frame rate of the resolution (-1.0 when the
        // table lacks the resolution).
        const double frameRate = doubleOf(*item, "frameRate");
        const double sourceFrameRate = getSourceFrameRate(p_nVideoSystem, resolutionId);
        stream.setFrameRate(sourceFrameRate < frameRate ? sourceFrameRate : frameRate);

        stream.setBitRateType(intOf(*item, "bitRateType"));
        stream.setBitRate(intOf(*item, "bitRate"));
        stream.setQuality(intOf(*item, "quality"));
        stream.setIFrameInterval(intOf(*item, "IFrameInterval"));
        int unit = 0;
        stream.setIFrameIntervalUnit(item->getProperty("IFrameIntervalUnit", unit) ? unit : 1);
        p_vecList.push_back(stream);
    }
    return true;
}

bool CameraConfigureParser::parseROIConfigure(const SafePointer<XmlConfigureNode>& p_spNode,
                                              std::vector<ROIConfigure>& p_vecList)
{
    std::vector<SafePointer<XmlConfigureNode> > streams;
    p_spNode->getConfigNodeList(kROIStreamConfigureSection, streams);
    for (const SafePointer<XmlConfigureNode>& stream : streams) {
        int streamId = 0;
        stream->getProperty("streamID", streamId);

        std::vector<SafePointer<XmlConfigureItem> > items;
        stream->getItemList(items);
        std::vector<ROIInfoParam> regions;
        for (const SafePointer<XmlConfigureItem>& item : items) {
            ROIInfoParam region;
            region.setStreamID(streamId);
            region.setIndexID(intOf(*item, "indexID"));
            region.setROIEnableFlag(boolOf(*item, "enableFlag"));
            region.setROILevel(intOf(*item, "level"));
            // Keeps the first 32 bytes of a longer name.
            region.setName(textOf(*item, "name").c_str());
            AreaParam area;
            area.setTopX(intOf(*item, "topX"));
            area.setTopY(intOf(*item, "topY"));
            area.setWidth(intOf(*item, "width"));
            area.setHeight(intOf(*item, "height"));
            region.setAreaParam(area);
            regions.push_back(region);
        }

        ROIConfigure config;
        config.setStreamID(streamId);
        config.setROIInfoParamList(regions);
        p_vecList.push_back(config);
    }
    return true;
}

bool CameraConfigureParser::parseSVCStreamConfig(const SafePointer<XmlConfigureNode>& p_spNode,
                                                 std::vector<SVCStreamConfigure>& p_vecList)
{
    std::vector<SafePointer<XmlConfigureItem> > items;
    p_spNode->getItemList(items);
    for (const SafePointer<XmlConfigureItem>& item : items) {
        SVCStreamConfigure svcStream;
        svcStream.setSVCStreamId(intOf(*item, "streamId"));
        svcStream.setSVCStreamName(textOf(*item, "streamName"));
        svcStream.setSourceStream(intOf(*item, "sourceStreamId"));
        svcStream.setDivisor(intOf(*item, "divisor"));
        p_vecList.push_back(svcStream);
    }
    return true;
}
