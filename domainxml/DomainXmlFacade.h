#ifndef DOMAINXML_DOMAINXMLFACADE_H
#define DOMAINXML_DOMAINXMLFACADE_H

// buildDomainXmlNode: the writer facades, one overload per parameter type.
// Each creates a new element called nodeName, puts it into out (which lets
// go of what it held), runs the element class's writer on it for the
// record or list, and returns the writer's result. A writer that fails
// leaves the new element untouched; the caller then drops it.
// UpnpServiceParam is the exception to the name: its writer puts an
// element "UpnpServiceParam" of its own into out, whatever nodeName is.

#include <string>
#include <vector>

#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

class AVStreamMulticastAddr;
class AlarmIOEvent;
class AlarmInDevice;
class AlarmOutDevice;
class AlarmParam;
class AlarmServiceParam;
class AlarmType;
class BitrateType;
class BlindAreaParam;
class BonjourServiceParam;
class BroadcastParam;
class CMSRegisterParam;
class CameraConfigureEx;
class CameraDevice;
class CashRegistersParam;
class CommunicationParam;
class DDNSParamV2;
class DDNSProvider;
class DV_PrivilegeUser;
class DV_RecordDirInfo;
class DV_SMTPParam;
class DV_WifiParam;
class DeviceOSDInfo;
class DevicePort;
class DeviceType;
class DeviceVideoEncodeQuality;
class DiskAlarmParamV2;
class I3GPolicyParam;
class LoudhailerParam;
class MTUParam;
class MotionDetectionEventV2;
class MulticastParam;
class NTPParamV2;
class NetworkAlarmParam;
class OcclusionDetectionEvent;
class PIRAlarmEvent;
class PPPoEParam;
class PTZKeyboardParam;
class PTZParamEx;
class PTZProtocol;
class PTZTimerParam;
class Privilege;
class PrivilegeGroup;
class ProtocolParameter;
class ProtocolSecurityParam;
class ProtocolTypeInfo;
class RS485Device;
class RecordPolicy;
class RegisterParam;
class ScanRegistersParam;
class SecurityParam;
class ServerParameter;
class SnapshotPolicy;
class SpecialCustom;
class SystemServiceInfo;
class TimeRebootParam;
class TimeZoneParam;
class ToneArmParam;
class UpnpServiceParam;
class UserDefineParam;
class VideoLoseDetectionEvent;
class VideoOSDFont;
class VideoSystem;

bool buildDomainXmlNode(const std::string& nodeName, const std::vector<AlarmInDevice>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<AlarmIOEvent>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<AlarmOutDevice>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const AlarmParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const AlarmServiceParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<AlarmType>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<AVStreamMulticastAddr>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<BitrateType>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<BlindAreaParam>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const BonjourServiceParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const BroadcastParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const CameraConfigureEx& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<CameraDevice>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const CashRegistersParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const CMSRegisterParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const CommunicationParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const DDNSParamV2& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DDNSProvider>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const DeviceOSDInfo& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const DevicePort& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DeviceType>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DeviceVideoEncodeQuality>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const DiskAlarmParamV2& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DV_PrivilegeUser>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DV_RecordDirInfo>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<DV_WifiParam>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const I3GPolicyParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<LoudhailerParam>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<MotionDetectionEventV2>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const MTUParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<MulticastParam>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const NetworkAlarmParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<NTPParamV2>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<OcclusionDetectionEvent>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<PIRAlarmEvent>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const PPPoEParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<PrivilegeGroup>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<Privilege>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<ProtocolParameter>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const ProtocolSecurityParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<ProtocolTypeInfo>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const PTZKeyboardParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const PTZParamEx& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<PTZProtocol>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<PTZTimerParam>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<RecordPolicy>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<RegisterParam>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<RS485Device>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const ScanRegistersParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const SecurityParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const ServerParameter& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const DV_SMTPParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<SnapshotPolicy>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const SpecialCustom& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const SystemServiceInfo& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const TimeRebootParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const TimeZoneParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<ToneArmParam>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const UpnpServiceParam& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<UserDefineParam>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<VideoLoseDetectionEvent>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<VideoOSDFont>& param, SafePointer<DomainXmlNode>& out);
bool buildDomainXmlNode(const std::string& nodeName, const std::vector<VideoSystem>& param, SafePointer<DomainXmlNode>& out);

#endif
