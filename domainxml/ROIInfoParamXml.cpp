#include "domainxml/ROIInfoParamXml.h"

#include "domainxml/AreaParamXml.h"
#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool ROIInfoParamXml::createDomainXmlNode(const ROIInfoParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = ROIInfoParam;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param,
                   attribute("Name", &R::getName),
                   attribute("StreamID", &R::getStreamID),
                   attribute("IndexID", &R::getIndexID),
                   attribute("ROIEnableFlag", &R::getROIEnableFlag),
                   attribute("ROILevel", &R::getROILevel))
            && appendChild(n, "AreaParam", AreaParamXml(), param.getAreaParam());
    });
}
