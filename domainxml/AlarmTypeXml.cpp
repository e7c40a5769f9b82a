#include "domainxml/AlarmTypeXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeEntry(const AlarmType& type, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmType;
    return writeAttributes(node, type,
        attribute("AlarmTypeId", &R::getAlarmTypeId),
        attribute("AlarmTypeName", &R::getAlarmTypeName));
}

}  // namespace

bool AlarmTypeXml::createDomainXmlNode(const std::vector<AlarmType>& types, SafePointer<DomainXmlNode>& out)
{
    return writeList(entryWriter(writeEntry), types, "AlarmType", out);
}
