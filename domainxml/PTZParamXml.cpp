#include "domainxml/PTZParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeEntry(const PTZParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = PTZParam;
    return writeAttributes(node, param,
        attribute("PTZEnableFlag", &R::getPTZEnableFlag),
        attribute("CameraId", &R::getCameraId),
        attribute("PTZDeviceId", &R::getPTZDeviceId),
        attribute("PTZProtocol", &R::getPTZProtocol),
        attribute("ComId", &R::getComId),
        attribute("BaudRate", &R::getBaudRate),
        attribute("DataBits", &R::getDataBits),
        attribute("StopBits", &R::getStopBits),
        attribute("Parity", &R::getParity));
}

}  // namespace

bool PTZParamXml::createDomainXmlNode(const std::vector<PTZParam>& params, SafePointer<DomainXmlNode>& out)
{
    return writeList(entryWriter(writeEntry), params, "PTZParam", out);
}
