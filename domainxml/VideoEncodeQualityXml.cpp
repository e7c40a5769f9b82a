#include "domainxml/VideoEncodeQualityXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool VideoEncodeQualityXml::createDomainXmlNode(const VideoEncodeQuality& quality, SafePointer<DomainXmlNode>& node)
{
    using R = VideoEncodeQuality;
    return writeAttributes(node, quality,
        attribute("VideoSystem", &R::getVideoSystem),
        attribute("FrameRate", &R::getFrameRate),
        attribute("ImageFormatId", &R::getImageFormatId),
        attribute("BitRateType", &R::getBitRateType),
        attribute("BitRate", &R::getBitRate),
        attribute("Quant", &R::getQuant),
        attribute("IFrameInterval", &R::getIFrameInterval),
        attribute("EncoderType", &R::getEncoderType),
        attribute("Quality", &R::getQuality),
        attribute("CodingFlag", &R::getCodingFlag));
}
