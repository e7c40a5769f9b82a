#include "domainxml/VideoLoseDetectionEventXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

// Only the list form is called from outside; the other forms each add one
// element to the node they are given. Set results are not looked at: every
// element is appended with whatever attributes it received.

bool VideoLoseDetectionEventXml::createDomainXmlNode(const std::vector<VideoLoseDetectionEvent>& events,
                                                     SafePointer<DomainXmlNode>& out)
{
    return buildNode(out, [&](DomainXmlNode& n) { return appendEntries(n, events, "VideoLoseDetectionEvent", *this); });
}

bool VideoLoseDetectionEventXml::createDomainXmlNode(const VideoLoseDetectionEvent& event,
                                                     SafePointer<DomainXmlNode>& entry)
{
    using R = VideoLoseDetectionEvent;
    if (entry.isNull()) {
        return false;
    }
    NodePtr element(DVNEW DomainXmlNode("VideoLoseDetectionEvent"));
    setAttributes(*element, event,
        attribute("DeviceId", &R::getDeviceId),
        attribute("CameraId", &R::getCameraId),
        attribute("EnableFlag", &R::getEnableFlag));
    createDomainXmlNode(event.getAlarmOutActionList(), element);
    createDomainXmlNode(event.getAlarmPTZActionList(), element);
    entry->addChildNode(element);
    return true;
}

bool VideoLoseDetectionEventXml::createDomainXmlNode(const std::vector<AlarmOutAction>& actions,
                                                     SafePointer<DomainXmlNode>& event)
{
    if (event.isNull()) {
        return false;
    }
    NodePtr list(DVNEW DomainXmlNode("AlarmOutActionList"));
    for (const AlarmOutAction& action : actions) {
        createDomainXmlNode(action, list);
    }
    event->addChildNode(list);
    return true;
}

bool VideoLoseDetectionEventXml::createDomainXmlNode(const AlarmOutAction& action, SafePointer<DomainXmlNode>& list)
{
    using R = AlarmOutAction;
    if (list.isNull()) {
        return false;
    }
    // The event type goes under "AlarmOutTypeId" here.
    NodePtr entry(DVNEW DomainXmlNode("AlarmOutAction"));
    setAttributes(*entry, action,
        attribute("DeviceId", &R::getDeviceId),
        attribute("AlarmOutId", &R::getAlarmOutId),
        attribute("AlarmOutFlag", &R::getAlarmOutFlag),
        attribute("AlarmOutTypeId", &R::getEventTypeId));
    list->addChildNode(entry);
    return true;
}

bool VideoLoseDetectionEventXml::createDomainXmlNode(const std::vector<AlarmPTZAction>& actions,
                                                     SafePointer<DomainXmlNode>& event)
{
    if (event.isNull()) {
        return false;
    }
    NodePtr list(DVNEW DomainXmlNode("AlarmPTZActionList"));
    for (const AlarmPTZAction& action : actions) {
        createDomainXmlNode(action, list);
    }
    event->addChildNode(list);
    return true;
}

bool VideoLoseDetectionEventXml::createDomainXmlNode(const AlarmPTZAction& action, SafePointer<DomainXmlNode>& list)
{
    using R = AlarmPTZAction;
    if (list.isNull()) {
        return false;
    }
    NodePtr entry(DVNEW DomainXmlNode("AlarmPTZAction"));
    setAttributes(*entry, action,
        attribute("EventTypeId", &R::getEventTypeId),
        attribute("DeviceId", &R::getDeviceId),
        attribute("CameraId", &R::getCameraId),
        attribute("ComId", &R::getComId),
        attribute("PtzId", &R::getPtzId),
        attribute("PtzOperationCmd",
                  [](const R& a) { return boundedText(a.getPtzOperationCmd(), R::MAX_CMD_LEN + 1); }),
        attribute("PtzOperationCmdLen", &R::getPtzOperationCmdLen),
        attribute("Reserve", &R::getReserve));
    list->addChildNode(entry);
    return true;
}
