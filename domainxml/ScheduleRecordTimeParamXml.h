#ifndef DOMAINXML_SCHEDULERECORDTIMEPARAMXML_H
#define DOMAINXML_SCHEDULERECORDTIMEPARAMXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/ScheduleTimeParam.h"
#include "records/ScheduleTimeSegment.h"
#include "records/ScheduleWeek.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The schedule of a record schedule policy. It first removes the children
// of the node it is given, then writes "CameraId", "DeviceId", the
// "ScheduleWeekList" and the "ScheduleTimeSegmentList" (weeks first).
class ScheduleRecordTimeParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ScheduleTimeParam& param, SafePointer<DomainXmlNode>& node);
    // The two containers: one entry per week day or segment.
    bool createDomainXmlNode(const std::vector<ScheduleWeek>& weeks, SafePointer<DomainXmlNode>& out);
    bool createDomainXmlNode(const std::vector<ScheduleTimeSegment>& segments, SafePointer<DomainXmlNode>& out);
};

#endif
