#ifndef DOMAINXML_MOTIONDETECTIONEVENTXMLV2_H
#define DOMAINXML_MOTIONDETECTIONEVENTXMLV2_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/MotionDetectionEventV2.h"
#include "records/MotionDetectionParamV2.h"
#include "records/ScheduleTimeParam.h"
#include "records/AlarmOutAction.h"
#include "records/AlarmRecordAction.h"
#include "records/AlarmPTZAction.h"
#include "records/AlarmOverlayAction.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Motion-detection events: one "MotionDetectionEventV2" element per event,
// each carrying the length of the whole list.
class MotionDetectionEventXmlV2 : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<MotionDetectionEventV2>& events, SafePointer<DomainXmlNode>& out);

private:
    bool createMotionDetectionParamNode(const MotionDetectionParamV2& param, SafePointer<DomainXmlNode>& node);
    bool createScheduleTimeParamNode(const ScheduleTimeParam& schedule, SafePointer<DomainXmlNode>& node);
    bool createAlarmOutActionListNode(const std::vector<AlarmOutAction>& actions, SafePointer<DomainXmlNode>& node);
    bool createAlarmRecordActionListNode(const std::vector<AlarmRecordAction>& actions, SafePointer<DomainXmlNode>& node);
    bool createAlarmPTZActionListNode(const std::vector<AlarmPTZAction>& actions, SafePointer<DomainXmlNode>& node);
    bool createAlarmOverlayActionListNode(const std::vector<AlarmOverlayAction>& actions, SafePointer<DomainXmlNode>& node);
};

#endif
