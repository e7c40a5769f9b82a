#ifndef DOMAINXML_SCHEDULETIMEPARAMXML_H
#define DOMAINXML_SCHEDULETIMEPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/ScheduleTimeParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The schedule of an event: "CameraId", "DeviceId", then the
// "ScheduleTimeSegmentList" and the "ScheduleWeekList".
class ScheduleTimeParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ScheduleTimeParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
