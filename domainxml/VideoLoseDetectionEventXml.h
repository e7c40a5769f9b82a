#ifndef DOMAINXML_VIDEOLOSEDETECTIONEVENTXML_H
#define DOMAINXML_VIDEOLOSEDETECTIONEVENTXML_H

#include <vector>

#include "records/AlarmOutAction.h"
#include "records/AlarmPTZAction.h"
#include "records/VideoLoseDetectionEvent.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Video-loss events. Every event is an entry "VideoLoseDetectionEvent"
// holding one element of the same name, which carries the event's
// attributes, its "AlarmOutActionList" and its "AlarmPTZActionList". The
// alarm-output entries name the event type "AlarmOutTypeId".
class VideoLoseDetectionEventXml {
public:
    bool createDomainXmlNode(const std::vector<VideoLoseDetectionEvent>& events, SafePointer<DomainXmlNode>& out);
    // The event element, appended to the event's entry.
    bool createDomainXmlNode(const VideoLoseDetectionEvent& event, SafePointer<DomainXmlNode>& entry);
    // "AlarmOutActionList" appended to the event element, and one entry of it.
    bool createDomainXmlNode(const std::vector<AlarmOutAction>& actions, SafePointer<DomainXmlNode>& event);
    bool createDomainXmlNode(const AlarmOutAction& action, SafePointer<DomainXmlNode>& list);
    // "AlarmPTZActionList" appended to the event element, and one entry of it.
    bool createDomainXmlNode(const std::vector<AlarmPTZAction>& actions, SafePointer<DomainXmlNode>& event);
    bool createDomainXmlNode(const AlarmPTZAction& action, SafePointer<DomainXmlNode>& list);
};

#endif
