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

namespace {

template <class HandlerT>
IConfiguerHandler* create()
{
    return new HandlerT();
}

struct HandlerRow {
    const char* itemName;
    ConfiguerHandlerCreator creator;
};

// Every registered item name with its handler class (named in the comment).
// A row whose handler class is not built yet creates a NullHandler; building
// the class means putting it in place of NullHandler and including its header.
const HandlerRow kHandlerRows[] = {
    // Old database tables: the old path is the old database file.
    {"alarm_in_device",       &create<AlarmInDeviceHandler>},  // AlarmInDeviceHandler
    {"alarm_input_event",     &create<AlarmInputEventHandler>},  // AlarmInputEventHandler
    {"alarm_out_device",      &create<AlarmOutDeviceHandler>},  // AlarmOutDeviceHandler
    {"alarm_service_param",   &create<AlarmServiceParamHandler>},  // AlarmServiceParamHandler
    {"alarm_type",            &create<AlarmTypeHandler>},  // AlarmTypeHandler
    {"bitrate_type",          &create<BitrateTypeHandler>},  // BitrateTypeHandler
    {"broadcast_param",       &create<BroadcastParamHandler>},  // BroadcastParamHandler
    {"camera_device",         &create<CameraDeviceHandler>},  // CameraDeviceHandler
    {"communication_param",   &create<CommunicationParamHandler>},  // CommunicationParamHandler
    {"ddns_param",            &create<DDNSParamHandler>},  // DDNSParamHandler
    {"ddns_provider",         &create<DDNSProviderHandler>},  // DDNSProviderHandler
    {"device_port",           &create<DevicePortHandler>},  // DevicePortHandler
    {"device_type",           &create<DeviceTypeHandler>},  // DeviceTypeHandler
    {"encode_quality",        &create<EncodeQualityHandler>},  // EncodeQualityHandler
    {"loudhailer_param",      &create<LoudhailerHandler>},  // LoudhailerHandler
    {"ntp_param",             &create<NTPTableHandler>},  // NTPTableHandler
    {"pppoe_param",           &create<PPPoEHandler>},  // PPPoEHandler
    {"privilege",             &create<PrivilegeHandler>},  // PrivilegeHandler
    {"privilege_group",       &create<PrivilegeGroupHandler>},  // PrivilegeGroupHandler
    {"privilege_user",        &create<PrivilegeUserHandler>},  // PrivilegeUserHandler
    {"register_param",        &create<RegisterHandler>},  // RegisterHandler
    {"rs485_device",          &create<RS485Handler>},  // RS485Handler
    {"smtp_param",            &create<SMTPParamHandler>},  // SMTPParamHandler
    {"tone_arm_param",        &create<ToneArmParamHandler>},  // ToneArmParamHandler
    {"video_osd",             &create<VideoOSDDBHandler>},  // VideoOSDDBHandler
    {"video_system",          &create<VideoSystemHandler>},  // VideoSystemHandler
    // Old XML files: the old path ends in the item name.
    {"AlarmSettingConfig.xml",               &create<AlarmSettingConfigHandler>},  // AlarmSettingConfigHandler
    {"AVStreamMulticastAddrConfigure.xml",   &create<AVStreamMulticastAddrConfigureHandler>},  // AVStreamMulticastAddrConfigureHandler
    {"BlindAreaParamConfig.xml",             &create<BlindAreaParamConfigHandler>},  // BlindAreaParamConfigHandler
    {"cameraConfigure.xml",                  &create<cameraConfigureHandler>},  // cameraConfigureHandler
    {"CMSRegisterInfoConfigure.xml",         &create<CMSRegisterInfoConfigureHandler>},  // CMSRegisterInfoConfigureHandler
    {"DDNSConfigure.xml",                    &create<DDNSConfigureXmlHandler>},  // DDNSConfigureXmlHandler
    {"DDNSParamConfig.xml",                  &create<DDNSParamConfigHandler>},  // DDNSParamConfigHandler
    {"DeviceType.xml",                       &create<DeviceTypeXmlHandler>},  // DeviceTypeXmlHandler
    {"DiskAlarmParamV2.xml",                 &create<DiskAlarmParamV2Handler>},  // DiskAlarmParamV2Handler
    {"ExternDeviceConfigure.xml",            &create<ExternDeviceConfigureHandler>},  // ExternDeviceConfigureHandler
    {"I3GPolicyParamConfig.xml",             &create<I3GPolicyParamConfigHandler>},  // I3GPolicyParamConfigHandler
    {"MotionDetectionEventV2.xml",           &create<MotionDetectionEventV2Handler>},  // MotionDetectionEventV2Handler
    {"MTUParamConfig.xml",                   &create<MTUParamConfigHandler>},  // MTUParamConfigHandler
    {"MulticastParamConfig.xml",             &create<MulticastParamConfigHandler>},  // MulticastParamConfigHandler
    {"NetworkAlarmParam.xml",                &create<NetworkAlarmParamHandler>},  // NetworkAlarmParamHandler
    {"NTPConfigV2.xml",                      &create<NTPConfigV2Handler>},  // NTPConfigV2Handler
    {"NTPParamConfig.xml",                   &create<NTPParamConfigXmlHandler>},  // NTPParamConfigXmlHandler
    {"OcclusionDetectionConfig.xml",         &create<OcclusionDetectionConfigHandler>},  // OcclusionDetectionConfigHandler
    {"OSDFontConfigure.xml",                 &create<OSDFontConfigureHandler>},  // OSDFontConfigureHandler
    {"PIRAlarmEvent.xml",                    &create<PIRAlarmEventHandler>},  // PIRAlarmEventHandler
    {"Privilege.xml",                        &create<PrivilegeXmlHandler>},  // PrivilegeXmlHandler
    {"PrivilegeGroup.xml",                   &create<PrivilegeGroupXmlHandler>},  // PrivilegeGroupXmlHandler
    {"PrivilegeUser.xml",                    &create<PrivilegeUserXmlHandler>},  // PrivilegeUserXmlHandler
    {"protocolconfig.xml",                   &create<protocolconfigHandler>},  // protocolconfigHandler
    {"protocolParameter.xml",                &create<protocolParameterHandler>},  // protocolParameterHandler
    {"ProtocolSecurityConfig.xml",           &create<ProtocolSecurityConfigHandler>},  // ProtocolSecurityConfigHandler
    {"PTZParamConfigure.xml",                &create<PTZParamConfigureHandler>},  // PTZParamConfigureHandler
    {"PTZProtocolConfigure.xml",             &create<PTZProtocolConfigureHandler>},  // PTZProtocolConfigureHandler
    {"PTZTimerConfigure.xml",                &create<PTZTimerConfigureHandler>},  // PTZTimerConfigureHandler
    {"recordDirConfig.xml",                  &create<recordDirConfigHandler>},  // recordDirConfigHandler
    {"RecordPolicyInfo.xml",                 &create<RecordPolicyConfigureHandler>},  // RecordPolicyConfigureHandler
    {"SecurityParamConfig.xml",              &create<SecurityParamConfigHandler>},  // SecurityParamConfigHandler
    {"ServerConfigure.xml",                  &create<ServerConfigureHandler>},  // ServerConfigureHandler
    {"ServiceParamConfig.xml",               &create<ServiceParamConfigHandler>},  // ServiceParamConfigHandler
    {"SMTPParamConfig.xml",                  &create<SMTPParamConfigHandler>},  // SMTPParamConfigHandler
    {"snapshotDirConfig.xml",                &create<snapshotDirConfigHandler>},  // snapshotDirConfigHandler
    {"SnapshotPolicyInfo.xml",               &create<SnapshotPolicyInfoHandler>},  // SnapshotPolicyInfoHandler
    {"SpecialCustomConfig.xml",              &create<SpecialCustomConfigHandler>},  // SpecialCustomConfigHandler
    {"TimeRebootParamConfig.xml",            &create<TimeRebootParamConfigHandler>},  // TimeRebootParamConfigHandler
    {"TimeZoneSettingConfig.xml",            &create<TimeZoneSettingConfigHandler>},  // TimeZoneSettingConfigHandler
    {"UserDefineParamConfigure.xml",         &create<UserDefineParamConfigureHandler>},  // UserDefineParamConfigureHandler
    {"VideoLoseDetectionConfig.xml",         &create<VideoLoseDetectionConfigHandler>},  // VideoLoseDetectionConfigHandler
    {"VideoOSDInfoExConfigure.xml",          &create<VideoOSDInfoExConfigureHandler>},  // VideoOSDInfoExConfigureHandler
    {"WebConfigure.xml",                     &create<WebConfigureHandler>},  // WebConfigureHandler
    {"WifiParamConfig.xml",                  &create<WifiParamConfigHandler>},  // WifiParamConfigHandler
};

std::map<std::string, ConfiguerHandlerCreator>& replacements()
{
    static std::map<std::string, ConfiguerHandlerCreator> table;
    return table;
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
    for (const HandlerRow& row : kHandlerRows) {
        if (itemName == row.itemName) {
            return std::unique_ptr<IConfiguerHandler>(row.creator());
        }
    }
    return std::unique_ptr<IConfiguerHandler>(new NullHandler());
}

void replaceConfiguerHandler(const std::string& itemName, ConfiguerHandlerCreator creator)
{
    if (creator == nullptr) {
        replacements().erase(itemName);
    } else {
        replacements()[itemName] = creator;
    }
}
