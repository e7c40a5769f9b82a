#include "domainxml/ScheduleTimeParamXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/ScheduleTimeSegmentXml.h"
#include "domainxml/ScheduleWeekXml.h"

using namespace domainxml;

bool ScheduleTimeParamXml::createDomainXmlNode(const ScheduleTimeParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = ScheduleTimeParam;
    return buildNode(node, [&](DomainXmlNode& n) {
        ScheduleTimeSegmentXml segment;
        ScheduleWeekXml week;
        return setAttributes(n, param,
                   attribute("CameraId", &R::getCameraId),
                   attribute("DeviceId", &R::getDeviceId))
            && appendList(n, param.getScheduleTimeSegmentList(), "ScheduleTimeSegment", segment)
            && appendList(n, param.getScheduleWeekList(), "ScheduleWeek", week);
    });
}
