#include "domainxml/DomainXmlFacade.h"

#include "domainxml/AVStreamMulticastAddrXml.h"
#include "domainxml/AlarmIOEventXml.h"
#include "domainxml/AlarmInDeviceXml.h"
#include "domainxml/AlarmOutDeviceXml.h"
#include "domainxml/AlarmParamXml.h"
#include "domainxml/AlarmServiceParamXml.h"
#include "domainxml/AlarmTypeXml.h"
#include "domainxml/BitrateTypeXml.h"
#include "domainxml/BlindAreaParamXml.h"
#include "domainxml/BonjourServiceParamXml.h"
#include "domainxml/BroadcastParamXml.h"
#include "domainxml/CMSRegisterParamXml.h"
#include "domainxml/CameraConfigureExXml.h"
#include "domainxml/CameraDeviceXml.h"
#include "domainxml/CashRegistersParamXml.h"
#include "domainxml/CommunicationParamXml.h"
#include "domainxml/DDNSParamV2Xml.h"
#include "domainxml/DDNSProviderXml.h"
#include "domainxml/DV_PrivilegeUserXml.h"
#include "domainxml/DV_RecordDirInfoXml.h"
#include "domainxml/DV_WifiParamXml.h"
#include "domainxml/DeviceOSDInfoXml.h"
#include "domainxml/DevicePortXml.h"
#include "domainxml/DeviceTypeXml.h"
#include "domainxml/DeviceVideoEncodeQualityXml.h"
#include "domainxml/DiskAlarmParamV2Xml.h"
#include "domainxml/I3GPolicyParamXml.h"
#include "domainxml/LoudhailerParamXml.h"
#include "domainxml/MTUParamXml.h"
#include "domainxml/MotionDetectionEventXmlV2.h"
#include "domainxml/MulticastParamXml.h"
#include "domainxml/NTPParamV2Xml.h"
#include "domainxml/NetworkAlarmParamXml.h"
#include "domainxml/OcclusionDetectionEventXml.h"
#include "domainxml/PIRAlarmEventXml.h"
#include "domainxml/PPPoEParamXml.h"
#include "domainxml/PTZKeyboardParamXml.h"
#include "domainxml/PTZParamExXml.h"
#include "domainxml/PTZProtocolXml.h"
#include "domainxml/PTZTimerXml.h"
#include "domainxml/PrivilegeGroupXml.h"
#include "domainxml/PrivilegeXml.h"
#include "domainxml/ProtocolConfigParamXml.h"
#include "domainxml/ProtocolSecurityParamXml.h"
#include "domainxml/ProtocolTypeInfoXml.h"
#include "domainxml/RS485DeviceXml.h"
#include "domainxml/RecordPolicyXml.h"
#include "domainxml/RegisterParamXml.h"
#include "domainxml/SMTPParamXml.h"
#include "domainxml/ScanRegistersParamXml.h"
#include "domainxml/SecurityParamXml.h"
#include "domainxml/ServerParameterXml.h"
#include "domainxml/SnapshotPolicyXml.h"
#include "domainxml/SpecialCustomXml.h"
#include "domainxml/SystemServiceInfoXml.h"
#include "domainxml/TimeRebootParamXml.h"
#include "domainxml/TimeZoneExParamXml.h"
#include "domainxml/ToneArmParamXml.h"
#include "domainxml/UpnpServiceParamXml.h"
#include "domainxml/UserDefineParamXml.h"
#include "domainxml/VideoLoseDetectionEventXml.h"
#include "domainxml/VideoOSDFontXml.h"
#include "domainxml/VideoSystemXml.h"
#include "technic/DVNew.h"

namespace {

// The steps every overload shares: a new element named nodeName becomes
// the only content of out, then one writer object fills it.
template <class X, class P>
bool build(const std::string& nodeName, const P& param, SafePointer<DomainXmlNode>& out)
{
    {
        SafePointer<DomainXmlNode> created(DVNEW DomainXmlNode(nodeName));
        out = created;
    }
    X writer;
    return writer.createDomainXmlNode(param, out);
}

}  // namespace

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<AlarmInDevice>& param, SafePointer<DomainXmlNode>& out)
{
    return build<AlarmInDeviceXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<AlarmIOEvent>& param, SafePointer<DomainXmlNode>& out)
{
    return build<AlarmIOEventXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<AlarmOutDevice>& param, SafePointer<DomainXmlNode>& out)
{
    return build<AlarmOutDeviceXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const AlarmParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<AlarmParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const AlarmServiceParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<AlarmServiceParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<AlarmType>& param, SafePointer<DomainXmlNode>& out)
{
    return build<AlarmTypeXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<AVStreamMulticastAddr>& param, SafePointer<DomainXmlNode>& out)
{
    return build<AVStreamMulticastAddrXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<BitrateType>& param, SafePointer<DomainXmlNode>& out)
{
    return build<BitrateTypeXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<BlindAreaParam>& param, SafePointer<DomainXmlNode>& out)
{
    return build<BlindAreaParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const BonjourServiceParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<BonjourServiceParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const BroadcastParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<BroadcastParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const CameraConfigureEx& param, SafePointer<DomainXmlNode>& out)
{
    return build<CameraConfigureExXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<CameraDevice>& param, SafePointer<DomainXmlNode>& out)
{
    return build<CameraDeviceXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const CashRegistersParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<CashRegistersParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const CMSRegisterParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<CMSRegisterParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const CommunicationParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<CommunicationParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const DDNSParamV2& param, SafePointer<DomainXmlNode>& out)
{
    return build<DDNSParamV2Xml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DDNSProvider>& param, SafePointer<DomainXmlNode>& out)
{
    return build<DDNSProviderXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const DeviceOSDInfo& param, SafePointer<DomainXmlNode>& out)
{
    return build<DeviceOSDInfoXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const DevicePort& param, SafePointer<DomainXmlNode>& out)
{
    return build<DevicePortXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DeviceType>& param, SafePointer<DomainXmlNode>& out)
{
    return build<DeviceTypeXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DeviceVideoEncodeQuality>& param, SafePointer<DomainXmlNode>& out)
{
    return build<DeviceVideoEncodeQualityXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const DiskAlarmParamV2& param, SafePointer<DomainXmlNode>& out)
{
    return build<DiskAlarmParamV2Xml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DV_PrivilegeUser>& param, SafePointer<DomainXmlNode>& out)
{
    return build<DV_PrivilegeUserXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DV_RecordDirInfo>& param, SafePointer<DomainXmlNode>& out)
{
    return build<DV_RecordDirInfoXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DV_WifiParam>& param, SafePointer<DomainXmlNode>& out)
{
    return build<DV_WifiParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const I3GPolicyParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<I3GPolicyParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<LoudhailerParam>& param, SafePointer<DomainXmlNode>& out)
{
    return build<LoudhailerParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<MotionDetectionEventV2>& param, SafePointer<DomainXmlNode>& out)
{
    return build<MotionDetectionEventXmlV2>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const MTUParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<MTUParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<MulticastParam>& param, SafePointer<DomainXmlNode>& out)
{
    return build<MulticastParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const NetworkAlarmParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<NetworkAlarmParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<NTPParamV2>& param, SafePointer<DomainXmlNode>& out)
{
    return build<NTPParamV2Xml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<OcclusionDetectionEvent>& param, SafePointer<DomainXmlNode>& out)
{
    return build<OcclusionDetectionEventXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<PIRAlarmEvent>& param, SafePointer<DomainXmlNode>& out)
{
    return build<PIRAlarmEventXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const PPPoEParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<PPPoEParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<PrivilegeGroup>& param, SafePointer<DomainXmlNode>& out)
{
    return build<PrivilegeGroupXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<Privilege>& param, SafePointer<DomainXmlNode>& out)
{
    return build<PrivilegeXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<ProtocolParameter>& param, SafePointer<DomainXmlNode>& out)
{
    return build<ProtocolConfigParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const ProtocolSecurityParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<ProtocolSecurityParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<ProtocolTypeInfo>& param, SafePointer<DomainXmlNode>& out)
{
    return build<ProtocolTypeInfoXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const PTZKeyboardParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<PTZKeyboardParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const PTZParamEx& param, SafePointer<DomainXmlNode>& out)
{
    return build<PTZParamExXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<PTZProtocol>& param, SafePointer<DomainXmlNode>& out)
{
    return build<PTZProtocolXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<PTZTimerParam>& param, SafePointer<DomainXmlNode>& out)
{
    return build<PTZTimerXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<RecordPolicy>& param, SafePointer<DomainXmlNode>& out)
{
    return build<RecordPolicyXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<RegisterParam>& param, SafePointer<DomainXmlNode>& out)
{
    return build<RegisterParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<RS485Device>& param, SafePointer<DomainXmlNode>& out)
{
    return build<RS485DeviceXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const ScanRegistersParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<ScanRegistersParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const SecurityParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<SecurityParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const ServerParameter& param, SafePointer<DomainXmlNode>& out)
{
    return build<ServerParameterXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const DV_SMTPParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<SMTPParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<SnapshotPolicy>& param, SafePointer<DomainXmlNode>& out)
{
    return build<SnapshotPolicyXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const SpecialCustom& param, SafePointer<DomainXmlNode>& out)
{
    return build<SpecialCustomXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const SystemServiceInfo& param, SafePointer<DomainXmlNode>& out)
{
    return build<SystemServiceInfoXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const TimeRebootParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<TimeRebootParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const TimeZoneParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<TimeZoneExParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<ToneArmParam>& param, SafePointer<DomainXmlNode>& out)
{
    return build<ToneArmParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const UpnpServiceParam& param, SafePointer<DomainXmlNode>& out)
{
    return build<UpnpServiceParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<UserDefineParam>& param, SafePointer<DomainXmlNode>& out)
{
    return build<UserDefineParamXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<VideoLoseDetectionEvent>& param, SafePointer<DomainXmlNode>& out)
{
    return build<VideoLoseDetectionEventXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<VideoOSDFont>& param, SafePointer<DomainXmlNode>& out)
{
    return build<VideoOSDFontXml>(nodeName, param, out);
}

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<VideoSystem>& param, SafePointer<DomainXmlNode>& out)
{
    return build<VideoSystemXml>(nodeName, param, out);
}
