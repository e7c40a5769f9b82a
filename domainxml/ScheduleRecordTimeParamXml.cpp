#include "domainxml/ScheduleRecordTimeParamXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/ScheduleTimeSegmentXml.h"
#include "domainxml/ScheduleWeekXml.h"

using namespace domainxml;

bool ScheduleRecordTimeParamXml::createDomainXmlNode(const ScheduleTimeParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = ScheduleTimeParam;
    return buildNode(node, [&](DomainXmlNode& n) {
        n.clear();
        return setAttributes(n, param,
                   attribute("CameraId", &R::getCameraId),
                   attribute("DeviceId", &R::getDeviceId))
            && appendNewChild(n, "ScheduleWeekList",
                              [&](NodePtr& list) { return createDomainXmlNode(param.getScheduleWeekList(), list); })
            && appendNewChild(n, "ScheduleTimeSegmentList", [&](NodePtr& list) {
                   return createDomainXmlNode(param.getScheduleTimeSegmentList(), list);
               });
    });
}

bool ScheduleRecordTimeParamXml::createDomainXmlNode(const std::vector<ScheduleWeek>& weeks,
                                                     SafePointer<DomainXmlNode>& out)
{
    ScheduleWeekXml week;
    return writeList(week, weeks, "ScheduleWeek", out);
}

bool ScheduleRecordTimeParamXml::createDomainXmlNode(const std::vector<ScheduleTimeSegment>& segments,
                                                     SafePointer<DomainXmlNode>& out)
{
    ScheduleTimeSegmentXml segment;
    return writeList(segment, segments, "ScheduleTimeSegment", out);
}
