#ifndef OLDCONFIG_OCCLUSIONDETECTIONCONFIG_H
#define OLDCONFIG_OCCLUSIONDETECTIONCONFIG_H

#include <memory>
#include <string>
#include <vector>

#include "oldconfig/OldXmlReaderFrame.h"
#include "records/OcclusionDetectionEvent.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old occlusion (camera tamper) detection file
// ("OcclusionDetectionConfig.xml"): every "OcclusionDetectionEvent" node of
// the root is one event, with its detection parameters, schedule and
// actions. Owns its tool; open forwards to it unchanged.
class OcclusionDetectionConfig {
public:
    OcclusionDetectionConfig();
    ~OcclusionDetectionConfig();

    OcclusionDetectionConfig(const OcclusionDetectionConfig&) = delete;
    OcclusionDetectionConfig& operator=(const OcclusionDetectionConfig&) = delete;

    bool open(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode);
    bool close();
    // Appends every event; false when the file holds none.
    bool getOcclusionDetectionEventList(std::vector<OcclusionDetectionEvent>& list);

private:
    void readOcclusionDetectionEvent(const SafePointer<XmlConfigureNode>& node, OcclusionDetectionEvent& event);
    bool readOcclusionDetectionParam(const SafePointer<XmlConfigureNode>& node, OcclusionDetectionEvent& event);
    bool readScheduleTimeParam(const std::string& deviceId, int cameraId, const SafePointer<XmlConfigureNode>& node,
                               ScheduleTimeParam& schedule);
    bool readAlarmOutActionList(const std::string& deviceId, const SafePointer<XmlConfigureNode>& node,
                                std::vector<AlarmOutAction>& list);
    bool readAlarmPTZActionList(const std::string& deviceId, const SafePointer<XmlConfigureNode>& node,
                                std::vector<AlarmPTZAction>& list);

    std::unique_ptr<XmlConfigureTool> m_pTool;
    OldXmlReaderFrame m_frame;
};

#endif
