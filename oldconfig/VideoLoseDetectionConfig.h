#ifndef OLDCONFIG_VIDEOLOSEDETECTIONCONFIG_H
#define OLDCONFIG_VIDEOLOSEDETECTIONCONFIG_H

#include <memory>
#include <string>
#include <vector>

#include "oldconfig/OldXmlReaderFrame.h"
#include "records/VideoLoseDetectionEvent.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old video-loss event file ("VideoLoseDetectionConfig.xml"):
// every "VideoLoseDetectionEvent" node of the root is one event with its
// actions. Owns its tool; a document created through open is rooted
// "VideoLoseDetectionEvent".
class VideoLoseDetectionConfig {
public:
    VideoLoseDetectionConfig();
    ~VideoLoseDetectionConfig();

    VideoLoseDetectionConfig(const VideoLoseDetectionConfig&) = delete;
    VideoLoseDetectionConfig& operator=(const VideoLoseDetectionConfig&) = delete;

    bool open(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode);
    bool close();
    // Appends every event; false when the file holds none.
    bool getVideoLoseDetectionEventList(std::vector<VideoLoseDetectionEvent>& list);

private:
    void readVideoLoseDetectionEvent(const SafePointer<XmlConfigureNode>& node, VideoLoseDetectionEvent& event);
    bool readAlarmOutActionList(const std::string& deviceId, const SafePointer<XmlConfigureNode>& node,
                                std::vector<AlarmOutAction>& list);
    bool readAlarmPTZActionList(const std::string& deviceId, const SafePointer<XmlConfigureNode>& node,
                                std::vector<AlarmPTZAction>& list);

    std::unique_ptr<XmlConfigureTool> m_pTool;
    OldXmlReaderFrame m_frame;
};

#endif
