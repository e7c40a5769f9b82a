#include "domainxml/MotionDetectionEventXmlV2.h"

#include "domainxml/AlarmOutActionXml.h"
#include "domainxml/AlarmOverlayActionXml.h"
#include "domainxml/AlarmPTZActionXml.h"
#include "domainxml/AlarmRecordActionXml.h"
#include "domainxml/DomainXmlHelper.h"
#include "domainxml/MotionDetectionParamXmlV2.h"
#include "domainxml/ScheduleTimeParamXml.h"

using namespace domainxml;

bool MotionDetectionEventXmlV2::createDomainXmlNode(const std::vector<MotionDetectionEventV2>& events,
                                                    SafePointer<DomainXmlNode>& out)
{
    using R = MotionDetectionEventV2;
    // Every entry carries the length of the whole list.
    const int count = static_cast<int>(events.size());
    return buildNode(out, [&](DomainXmlNode& n) {
        for (const R& event : events) {
            bool written = appendNewChild(n, "MotionDetectionEventV2", [&](DomainXmlNode& entry) {
                return setAttributes(entry, event,
                           attribute("MotionDetectionEventV2LEN", [count](const R&) { return count; }),
                           attribute("EventId", &R::getEventId),
                           attribute("PolicyId", &R::getPolicyId),
                           attribute("DeviceId", &R::getDeviceId),
                           attribute("CameraId", &R::getCameraId),
                           attribute("MotionDetectionEnableFlag", &R::getMotionDetectionEnableFlag))
                    && appendNewChild(entry, "MotionDetectionParamV2", [&](SafePointer<DomainXmlNode>& c) {
                           return createMotionDetectionParamNode(event.getMotionDetectionParamV2(), c);
                       })
                    && appendNewChild(entry, "ScheduleTimeParam", [&](SafePointer<DomainXmlNode>& c) {
                           return createScheduleTimeParamNode(event.getScheduleTimeParam(), c);
                       })
                    && appendNewChild(entry, "AlarmOutActionList", [&](SafePointer<DomainXmlNode>& c) {
                           return createAlarmOutActionListNode(event.getAlarmOutActionList(), c);
                       })
                    && appendNewChild(entry, "AlarmRecordActionList", [&](SafePointer<DomainXmlNode>& c) {
                           return createAlarmRecordActionListNode(event.getAlarmRecordActionList(), c);
                       })
                    && appendNewChild(entry, "AlarmPTZActionList", [&](SafePointer<DomainXmlNode>& c) {
                           return createAlarmPTZActionListNode(event.getAlarmPTZActionList(), c);
                       })
                    && appendNewChild(entry, "AlarmOverlayActionList", [&](SafePointer<DomainXmlNode>& c) {
                           return createAlarmOverlayActionListNode(event.getAlarmOverlayActionList(), c);
                       });
            });
            if (!written) {
                return false;
            }
        }
        return true;
    });
}

bool MotionDetectionEventXmlV2::createMotionDetectionParamNode(const MotionDetectionParamV2& param,
                                                               SafePointer<DomainXmlNode>& node)
{
    return !node.isNull() && MotionDetectionParamXmlV2().createDomainXmlNode(param, node);
}

bool MotionDetectionEventXmlV2::createScheduleTimeParamNode(const ScheduleTimeParam& schedule,
                                                            SafePointer<DomainXmlNode>& node)
{
    return !node.isNull() && ScheduleTimeParamXml().createDomainXmlNode(schedule, node);
}

bool MotionDetectionEventXmlV2::createAlarmOutActionListNode(const std::vector<AlarmOutAction>& actions,
                                                             SafePointer<DomainXmlNode>& node)
{
    return writeList(AlarmOutActionXml(), actions, "AlarmOutAction", node);
}

bool MotionDetectionEventXmlV2::createAlarmRecordActionListNode(const std::vector<AlarmRecordAction>& actions,
                                                                SafePointer<DomainXmlNode>& node)
{
    return writeList(AlarmRecordActionXml(), actions, "AlarmRecordAction", node);
}

bool MotionDetectionEventXmlV2::createAlarmPTZActionListNode(const std::vector<AlarmPTZAction>& actions,
                                                             SafePointer<DomainXmlNode>& node)
{
    return writeList(AlarmPTZActionXml(), actions, "AlarmPTZAction", node);
}

bool MotionDetectionEventXmlV2::createAlarmOverlayActionListNode(const std::vector<AlarmOverlayAction>& actions,
                                                                 SafePointer<DomainXmlNode>& node)
{
    return writeList(AlarmOverlayActionXml(), actions, "AlarmOverlayAction", node);
}
