#include "extract/ConfiguerHandlerFactory.h"

#include "extract/NullHandler.h"
#include "handlers/BlindAreaParamConfigHandler.h"
#include "handlers/VideoLoseDetectionConfigHandler.h"
#include "handlers/UserDefineParamConfigureHandler.h"
#include "handlers/CMSRegisterInfoConfigureHandler.h"
#include "handlers/CommunicationParamHandler.h"
#include "handlers/ToneArmParamHandler.h"
#include "handlers/RS485Handler.h"
#include "handlers/PTZTimerConfigureHandler.h"
#include "handlers/PTZProtocolConfigureHandler.h"
#include "handlers/PTZParamConfigureHandler.h"
#include "handlers/AVStreamMulticastAddrConfigureHandler.h"
#include "handlers/SpecialCustomConfigHandler.h"
#include "handlers/ServiceParamConfigHandler.h"
#include "handlers/WebConfigureHandler.h"
#include "handlers/ServerConfigureHandler.h"
#include "handlers/RegisterHandler.h"
#include "handlers/SecurityParamConfigHandler.h"
#include "handlers/ProtocolSecurityConfigHandler.h"
#include "handlers/protocolParameterHandler.h"
#include "handlers/TimeZoneSettingConfigHandler.h"
#include "handlers/TimeRebootParamConfigHandler.h"
#include "handlers/WifiParamConfigHandler.h"
#include "handlers/SMTPParamHandler.h"
#include "handlers/SMTPParamConfigHandler.h"
#include "handlers/cameraConfigureHandler.h"
#include "handlers/CameraDeviceHandler.h"
#include "handlers/SnapshotPolicyInfoHandler.h"
#include "handlers/RecordPolicyConfigureHandler.h"
#include "handlers/snapshotDirConfigHandler.h"
#include "handlers/recordDirConfigHandler.h"
#include "handlers/AlarmTypeHandler.h"
#include "handlers/BitrateTypeHandler.h"
#include "handlers/VideoSystemHandler.h"
#include "handlers/VideoOSDInfoExConfigureHandler.h"
#include "handlers/VideoOSDDBHandler.h"
#include "handlers/BroadcastParamHandler.h"
#include "handlers/AlarmServiceParamHandler.h"
#include "handlers/AlarmSettingConfigHandler.h"
#include "handlers/AlarmInputEventHandler.h"
#include "handlers/AlarmOutDeviceHandler.h"
#include "handlers/AlarmInDeviceHandler.h"
#include "handlers/PrivilegeXmlHandler.h"
#include "handlers/PrivilegeHandler.h"
#include "handlers/PrivilegeGroupXmlHandler.h"
#include "handlers/PrivilegeGroupHandler.h"
#include "handlers/PrivilegeUserXmlHandler.h"
#include "handlers/PrivilegeUserHandler.h"
#include "handlers/protocolconfigHandler.h"
#include "handlers/MulticastParamConfigHandler.h"
#include "handlers/MTUParamConfigHandler.h"
#include "handlers/I3GPolicyParamConfigHandler.h"
#include "handlers/ExternDeviceConfigureHandler.h"
#include "handlers/OcclusionDetectionConfigHandler.h"
#include "handlers/PIRAlarmEventHandler.h"
#include "handlers/MotionDetectionEventV2Handler.h"
#include "handlers/NetworkAlarmParamHandler.h"
#include "handlers/DiskAlarmParamV2Handler.h"
#include "handlers/OSDFontConfigureHandler.h"
#include "handlers/DeviceTypeXmlHandler.h"
#include "handlers/DeviceTypeHandler.h"
#include "handlers/PPPoEHandler.h"
#include "handlers/LoudhailerHandler.h"
#include "handlers/EncodeQualityHandler.h"
#include "handlers/DevicePortHandler.h"
#include "handlers/NTPTableHandler.h"
#include "handlers/NTPParamConfigXmlHandler.h"
#include "handlers/NTPConfigV2Handler.h"
#include "handlers/DDNSProviderHandler.h"
#include "handlers/DDNSParamHandler.h"
#include "handlers/DDNSParamConfigHandler.h"
#include "handlers/DDNSConfigureXmlHandler.h"

#include <map>
#include <string>
#include <vector>

namespace {

template <class HandlerT>
IConfiguerHandler* create()
{
    return new HandlerT();
}

// The areas (DomainName) that one handler writes, at most three.
const int kMaxDomainNames = 3;

struct HandlerRow {
    const char* itemName;
    ConfiguerHandlerCreator creator;
    const char* domainNames[kMaxDomainNames];
    // The item of the old file that the handler leaves its data to when that
    // file is there (or its item migrated it); null for most.
    const char* givesWayTo;
};

// Every registered item name with its handler class (named in the comment),
// the areas the class writes and the item it gives way to. A row whose
// handler class is not built yet creates a NullHandler; building the class
// means putting it in place of NullHandler and including its header.
const HandlerRow kHandlerRows[] = {
    // Old database tables: the old path is the old database file.
    {"alarm_in_device",       &create<AlarmInDeviceHandler>, {"AlarmInDevice"}, nullptr},  // AlarmInDeviceHandler
    {"alarm_input_event",     &create<AlarmInputEventHandler>, {"AlarmIOEvent"}, nullptr},  // AlarmInputEventHandler
    {"alarm_out_device",      &create<AlarmOutDeviceHandler>, {"AlarmOutDevice"}, nullptr},  // AlarmOutDeviceHandler
    {"alarm_service_param",   &create<AlarmServiceParamHandler>, {"AlarmServiceParam"}, nullptr},  // AlarmServiceParamHandler
    {"alarm_type",            &create<AlarmTypeHandler>, {"AlarmType"}, nullptr},  // AlarmTypeHandler
    {"bitrate_type",          &create<BitrateTypeHandler>, {"BitrateType"}, nullptr},  // BitrateTypeHandler
    {"broadcast_param",       &create<BroadcastParamHandler>, {"BroadcastParam"}, nullptr},  // BroadcastParamHandler
    {"camera_device",         &create<CameraDeviceHandler>, {"CameraDevice"}, nullptr},  // CameraDeviceHandler
    {"communication_param",   &create<CommunicationParamHandler>, {"CommunicationParam"}, nullptr},  // CommunicationParamHandler
    {"ddns_param",            &create<DDNSParamHandler>, {"DDNSParamV2"}, "DDNSParamConfig.xml"},  // DDNSParamHandler
    {"ddns_provider",         &create<DDNSProviderHandler>, {}, nullptr},  // DDNSProviderHandler
    {"device_port",           &create<DevicePortHandler>, {"DevicePort"}, nullptr},  // DevicePortHandler
    {"device_type",           &create<DeviceTypeHandler>, {"DeviceType"}, nullptr},  // DeviceTypeHandler
    {"encode_quality",        &create<EncodeQualityHandler>, {"DeviceVideoEncodeQuality"}, nullptr},  // EncodeQualityHandler
    {"loudhailer_param",      &create<LoudhailerHandler>, {"LoudhailerParam"}, nullptr},  // LoudhailerHandler
    {"ntp_param",             &create<NTPTableHandler>, {"NTPParamV2"}, "NTPConfigV2.xml"},  // NTPTableHandler
    {"pppoe_param",           &create<PPPoEHandler>, {"PPPoEParam"}, nullptr},  // PPPoEHandler
    {"privilege",             &create<PrivilegeHandler>, {"Privilege"}, nullptr},  // PrivilegeHandler
    {"privilege_group",       &create<PrivilegeGroupHandler>, {"PrivilegeGroup"}, nullptr},  // PrivilegeGroupHandler
    {"privilege_user",        &create<PrivilegeUserHandler>, {"DV_PrivilegeUser"}, nullptr},  // PrivilegeUserHandler
    {"register_param",        &create<RegisterHandler>, {"RegisterParam"}, nullptr},  // RegisterHandler
    {"rs485_device",          &create<RS485Handler>, {"RS485Device"}, nullptr},  // RS485Handler
    {"smtp_param",            &create<SMTPParamHandler>, {"DV_SMTPParam"}, nullptr},  // SMTPParamHandler
    {"tone_arm_param",        &create<ToneArmParamHandler>, {"ToneArmParam"}, nullptr},  // ToneArmParamHandler
    {"video_osd",             &create<VideoOSDDBHandler>, {"DeviceOSDInfo"}, nullptr},  // VideoOSDDBHandler
    {"video_system",          &create<VideoSystemHandler>, {"VideoSystemList"}, nullptr},  // VideoSystemHandler
    // Old XML files: the old path ends in the item name.
    {"AlarmSettingConfig.xml",               &create<AlarmSettingConfigHandler>, {"AlarmParam"}, nullptr},  // AlarmSettingConfigHandler
    {"AVStreamMulticastAddrConfigure.xml",   &create<AVStreamMulticastAddrConfigureHandler>, {"AVStreamMulticastAddr"}, nullptr},  // AVStreamMulticastAddrConfigureHandler
    {"BlindAreaParamConfig.xml",             &create<BlindAreaParamConfigHandler>, {"BlindAreaParam"}, nullptr},  // BlindAreaParamConfigHandler
    {"cameraConfigure.xml",                  &create<cameraConfigureHandler>, {"CameraConfigureEx"}, nullptr},  // cameraConfigureHandler
    {"CMSRegisterInfoConfigure.xml",         &create<CMSRegisterInfoConfigureHandler>, {"CameraRegisterInfoParamList"}, nullptr},  // CMSRegisterInfoConfigureHandler
    {"DDNSConfigure.xml",                    &create<DDNSConfigureXmlHandler>, {"DDNSProvider"}, nullptr},  // DDNSConfigureXmlHandler
    {"DDNSParamConfig.xml",                  &create<DDNSParamConfigHandler>, {"DDNSParamV2"}, nullptr},  // DDNSParamConfigHandler
    {"DeviceType.xml",                       &create<DeviceTypeXmlHandler>, {"DeviceType"}, nullptr},  // DeviceTypeXmlHandler
    {"DiskAlarmParamV2.xml",                 &create<DiskAlarmParamV2Handler>, {"DiskAlarmParamV2"}, nullptr},  // DiskAlarmParamV2Handler
    {"ExternDeviceConfigure.xml",            &create<ExternDeviceConfigureHandler>, {"PTZKeyboardParam", "CashRegistersParam", "ScanRegistersParam"}, nullptr},  // ExternDeviceConfigureHandler
    {"I3GPolicyParamConfig.xml",             &create<I3GPolicyParamConfigHandler>, {"I3GPolicyParam"}, nullptr},  // I3GPolicyParamConfigHandler
    {"MotionDetectionEventV2.xml",           &create<MotionDetectionEventV2Handler>, {"MotionDetectionEventV2"}, nullptr},  // MotionDetectionEventV2Handler
    {"MTUParamConfig.xml",                   &create<MTUParamConfigHandler>, {"MTUParam"}, nullptr},  // MTUParamConfigHandler
    {"MulticastParamConfig.xml",             &create<MulticastParamConfigHandler>, {"MulticastParam"}, nullptr},  // MulticastParamConfigHandler
    {"NetworkAlarmParam.xml",                &create<NetworkAlarmParamHandler>, {"NetworkAlarmParam"}, nullptr},  // NetworkAlarmParamHandler
    {"NTPConfigV2.xml",                      &create<NTPConfigV2Handler>, {"NTPParamV2"}, nullptr},  // NTPConfigV2Handler
    {"NTPParamConfig.xml",                   &create<NTPParamConfigXmlHandler>, {"NTPParamV2"}, nullptr},  // NTPParamConfigXmlHandler
    {"OcclusionDetectionConfig.xml",         &create<OcclusionDetectionConfigHandler>, {"OcclusionDetectionEvent"}, nullptr},  // OcclusionDetectionConfigHandler
    {"OSDFontConfigure.xml",                 &create<OSDFontConfigureHandler>, {"VideoOSDFont"}, nullptr},  // OSDFontConfigureHandler
    {"PIRAlarmEvent.xml",                    &create<PIRAlarmEventHandler>, {"PIRAlarmEvent"}, nullptr},  // PIRAlarmEventHandler
    {"Privilege.xml",                        &create<PrivilegeXmlHandler>, {"Privilege"}, nullptr},  // PrivilegeXmlHandler
    {"PrivilegeGroup.xml",                   &create<PrivilegeGroupXmlHandler>, {"PrivilegeGroup"}, nullptr},  // PrivilegeGroupXmlHandler
    {"PrivilegeUser.xml",                    &create<PrivilegeUserXmlHandler>, {"DV_PrivilegeUser"}, nullptr},  // PrivilegeUserXmlHandler
    {"protocolconfig.xml",                   &create<protocolconfigHandler>, {"ProtocolTypeInfo"}, nullptr},  // protocolconfigHandler
    {"protocolParameter.xml",                &create<protocolParameterHandler>, {"ProtocolConfigParam"}, nullptr},  // protocolParameterHandler
    {"ProtocolSecurityConfig.xml",           &create<ProtocolSecurityConfigHandler>, {"ProtocolSecurityParam"}, nullptr},  // ProtocolSecurityConfigHandler
    {"PTZParamConfigure.xml",                &create<PTZParamConfigureHandler>, {"PTZParam"}, nullptr},  // PTZParamConfigureHandler
    {"PTZProtocolConfigure.xml",             &create<PTZProtocolConfigureHandler>, {"PTZProtocol"}, nullptr},  // PTZProtocolConfigureHandler
    {"PTZTimerConfigure.xml",                &create<PTZTimerConfigureHandler>, {"PTZTimer"}, nullptr},  // PTZTimerConfigureHandler
    {"recordDirConfig.xml",                  &create<recordDirConfigHandler>, {"DV_RecordDirInfo"}, nullptr},  // recordDirConfigHandler
    {"RecordPolicyInfo.xml",                 &create<RecordPolicyConfigureHandler>, {"RecordPolicy"}, nullptr},  // RecordPolicyConfigureHandler
    {"SecurityParamConfig.xml",              &create<SecurityParamConfigHandler>, {"SecurityParam"}, nullptr},  // SecurityParamConfigHandler
    {"ServerConfigure.xml",                  &create<ServerConfigureHandler>, {"ServerParameter"}, nullptr},  // ServerConfigureHandler
    {"ServiceParamConfig.xml",               &create<ServiceParamConfigHandler>, {"BonjourServiceParam", "UpnpServiceParam"}, nullptr},  // ServiceParamConfigHandler
    {"SMTPParamConfig.xml",                  &create<SMTPParamConfigHandler>, {"DV_SMTPParam"}, nullptr},  // SMTPParamConfigHandler
    {"snapshotDirConfig.xml",                &create<snapshotDirConfigHandler>, {"RecordDirInfoSnapshot"}, nullptr},  // snapshotDirConfigHandler
    {"SnapshotPolicyInfo.xml",               &create<SnapshotPolicyInfoHandler>, {"SnapshotPolicy"}, nullptr},  // SnapshotPolicyInfoHandler
    {"SpecialCustomConfig.xml",              &create<SpecialCustomConfigHandler>, {"SpecialCustom"}, nullptr},  // SpecialCustomConfigHandler
    {"TimeRebootParamConfig.xml",            &create<TimeRebootParamConfigHandler>, {"TimeRebootParam"}, nullptr},  // TimeRebootParamConfigHandler
    {"TimeZoneSettingConfig.xml",            &create<TimeZoneSettingConfigHandler>, {"TimeZoneParam"}, nullptr},  // TimeZoneSettingConfigHandler
    {"UserDefineParamConfigure.xml",         &create<UserDefineParamConfigureHandler>, {"UserDefineParam"}, nullptr},  // UserDefineParamConfigureHandler
    {"VideoLoseDetectionConfig.xml",         &create<VideoLoseDetectionConfigHandler>, {"VideoLoseDetectionEvent"}, nullptr},  // VideoLoseDetectionConfigHandler
    {"VideoOSDInfoExConfigure.xml",          &create<VideoOSDInfoExConfigureHandler>, {"DeviceOSDInfo"}, nullptr},  // VideoOSDInfoExConfigureHandler
    {"WebConfigure.xml",                     &create<WebConfigureHandler>, {"SystemServiceInfo"}, nullptr},  // WebConfigureHandler
    {"WifiParamConfig.xml",                  &create<WifiParamConfigHandler>, {"DV_WifiParam"}, nullptr},  // WifiParamConfigHandler
};

std::map<std::string, ConfiguerHandlerCreator>& replacements()
{
    static std::map<std::string, ConfiguerHandlerCreator> table;
    return table;
}

const HandlerRow* findRow(const std::string& itemName)
{
    for (const HandlerRow& row : kHandlerRows) {
        if (itemName == row.itemName) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<IConfiguerHandler> createConfiguerHandler(const std::string& itemName)
{
    std::map<std::string, ConfiguerHandlerCreator>& replaced = replacements();
    if (!replaced.empty()) {
        std::map<std::string, ConfiguerHandlerCreator>::const_iterator it = replaced.find(itemName);
        if (it != replaced.end()) {
            return std::unique_ptr<IConfiguerHandler>(it->second());
        }
    }
    const HandlerRow* row = findRow(itemName);
    return std::unique_ptr<IConfiguerHandler>(row != nullptr ? row->creator() : new NullHandler());
}

std::vector<std::string> domainNamesWrittenBy(const std::string& itemName)
{
    std::vector<std::string> names;
    const HandlerRow* row = findRow(itemName);
    for (int index = 0; row != nullptr && index < kMaxDomainNames && row->domainNames[index] != nullptr; ++index) {
        names.push_back(row->domainNames[index]);
    }
    return names;
}

std::string itemGivenWayToBy(const std::string& itemName)
{
    const HandlerRow* row = findRow(itemName);
    return row != nullptr && row->givesWayTo != nullptr ? std::string(row->givesWayTo) : std::string();
}

void replaceConfiguerHandler(const std::string& itemName, ConfiguerHandlerCreator creator)
{
    if (creator == nullptr) {
        replacements().erase(itemName);
    } else {
        replacements()[itemName] = creator;
    }
}
