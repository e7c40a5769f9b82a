#include "domainxml/AlarmRecordActionXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool AlarmRecordActionXml::createDomainXmlNode(const AlarmRecordAction& action, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmRecordAction;
    return writeAttributes(node, action,
        attribute("CameraId", &R::getCameraId),
        attribute("DeviceId", &R::getDeviceId),
        attribute("IsEnableRecordAudio", &R::getIsEnableRecordAudio),
        attribute("EventTypeId", &R::getEventTypeId),
        attribute("PreRecordTime", &R::getPreRecordTime),
        attribute("RecordTime", &R::getRecordTime));
}
