#include "extract/ConfiguerHandlerFactory.h"

#include "extract/NullHandler.h"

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
    {"alarm_in_device",       &create<NullHandler>},  // AlarmInDeviceHandler
    {"alarm_input_event",     &create<NullHandler>},  // AlarmInputEventHandler
    {"alarm_out_device",      &create<NullHandler>},  // AlarmOutDeviceHandler
    {"alarm_service_param",   &create<NullHandler>},  // AlarmServiceParamHandler
    {"alarm_type",            &create<NullHandler>},  // AlarmTypeHandler
    {"bitrate_type",          &create<NullHandler>},  // BitrateTypeHandler
    {"broadcast_param",       &create<NullHandler>},  // BroadcastParamHandler
    {"camera_device",         &create<NullHandler>},  // CameraDeviceHandler
    {"communication_param",   &create<NullHandler>},  // CommunicationParamHandler
    {"ddns_param",            &create<NullHandler>},  // DDNSParamHandler
    {"ddns_provider",         &create<NullHandler>},  // DDNSProviderHandler
    {"device_port",           &create<NullHandler>},  // DevicePortHandler
    {"device_type",           &create<NullHandler>},  // DeviceTypeHandler
    {"encode_quality",        &create<NullHandler>},  // EncodeQualityHandler
    {"loudhailer_param",      &create<NullHandler>},  // LoudhailerHandler
    {"ntp_param",             &create<NullHandler>},  // NTPTableHandler
    {"pppoe_param",           &create<NullHandler>},  // PPPoEHandler
    {"privilege",             &create<NullHandler>},  // PrivilegeHandler
    {"privilege_group",       &create<NullHandler>},  // PrivilegeGroupHandler
    {"privilege_user",        &create<NullHandler>},  // PrivilegeUserHandler
    {"register_param",        &create<NullHandler>},  // RegisterHandler
    {"rs485_device",          &create<NullHandler>},  // RS485Handler
    {"smtp_param",            &create<NullHandler>},  // SMTPParamHandler
    {"tone_arm_param",        &create<NullHandler>},  // ToneArmParamHandler
    {"video_osd",             &create<NullHandler>},  // VideoOSDDBHandler
    {"video_system",          &create<NullHandler>},  // VideoSystemHandler
    // Old XML files: the old path ends in the item name.
    {"AlarmSettingConfig.xml",               &create<NullHandler>},  // AlarmSettingConfigHandler
    {"AVStreamMulticastAddrConfigure.xml",   &create<NullHandler>},  // AVStreamMulticastAddrConfigureHandler
    {"BlindAreaParamConfig.xml",             &create<NullHandler>},  // BlindAreaParamConfigHandler
    {"cameraConfigure.xml",                  &create<NullHandler>},  // cameraConfigureHandler
    {"CMSRegisterInfoConfigure.xml",         &create<NullHandler>},  // CMSRegisterInfoConfigureHandler
    {"DDNSConfigure.xml",                    &create<NullHandler>},  // DDNSConfigureXmlHandler
    {"DDNSParamConfig.xml",                  &create<NullHandler>},  // DDNSParamConfigHandler
    {"DeviceType.xml",                       &create<NullHandler>},  // DeviceTypeXmlHandler
    {"DiskAlarmParamV2.xml",                 &create<NullHandler>},  // DiskAlarmParamV2Handler
    {"ExternDeviceConfigure.xml",            &create<NullHandler>},  // ExternDeviceConfigureHandler
    {"I3GPolicyParamConfig.xml",             &create<NullHandler>},  // I3GPolicyParamConfigHandler
    {"MotionDetectionEventV2.xml",           &create<NullHandler>},  // MotionDetectionEventV2Handler
    {"MTUParamConfig.xml",                   &create<NullHandler>},  // MTUParamConfigHandler
    {"MulticastParamConfig.xml",             &create<NullHandler>},  // MulticastParamConfigHandler
    {"NetworkAlarmParam.xml",                &create<NullHandler>},  // NetworkAlarmParamHandler
    {"NTPConfigV2.xml",                      &create<NullHandler>},  // NTPConfigV2Handler
    {"NTPParamConfig.xml",                   &create<NullHandler>},  // NTPParamConfigXmlHandler
    {"OcclusionDetectionConfig.xml",         &create<NullHandler>},  // OcclusionDetectionConfigHandler
    {"OSDFontConfigure.xml",                 &create<NullHandler>},  // OSDFontConfigureHandler
    {"PIRAlarmEvent.xml",                    &create<NullHandler>},  // PIRAlarmEventHandler
    {"Privilege.xml",                        &create<NullHandler>},  // PrivilegeXmlHandler
    {"PrivilegeGroup.xml",                   &create<NullHandler>},  // PrivilegeGroupXmlHandler
    {"PrivilegeUser.xml",                    &create<NullHandler>},  // PrivilegeUserXmlHandler
    {"protocolconfig.xml",                   &create<NullHandler>},  // protocolconfigHandler
    {"protocolParameter.xml",                &create<NullHandler>},  // protocolParameterHandler
    {"ProtocolSecurityConfig.xml",           &create<NullHandler>},  // ProtocolSecurityConfigHandler
    {"PTZParamConfigure.xml",                &create<NullHandler>},  // PTZParamConfigureHandler
    {"PTZProtocolConfigure.xml",             &create<NullHandler>},  // PTZProtocolConfigureHandler
    {"PTZTimerConfigure.xml",                &create<NullHandler>},  // PTZTimerConfigureHandler
    {"recordDirConfig.xml",                  &create<NullHandler>},  // recordDirConfigHandler
    {"RecordPolicyInfo.xml",                 &create<NullHandler>},  // RecordPolicyConfigureHandler
    {"SecurityParamConfig.xml",              &create<NullHandler>},  // SecurityParamConfigHandler
    {"ServerConfigure.xml",                  &create<NullHandler>},  // ServerConfigureHandler
    {"ServiceParamConfig.xml",               &create<NullHandler>},  // ServiceParamConfigHandler
    {"SMTPParamConfig.xml",                  &create<NullHandler>},  // SMTPParamConfigHandler
    {"snapshotDirConfig.xml",                &create<NullHandler>},  // snapshotDirConfigHandler
    {"SnapshotPolicyInfo.xml",               &create<NullHandler>},  // SnapshotPolicyInfoHandler
    {"SpecialCustomConfig.xml",              &create<NullHandler>},  // SpecialCustomConfigHandler
    {"TimeRebootParamConfig.xml",            &create<NullHandler>},  // TimeRebootParamConfigHandler
    {"TimeZoneSettingConfig.xml",            &create<NullHandler>},  // TimeZoneSettingConfigHandler
    {"UserDefineParamConfigure.xml",         &create<NullHandler>},  // UserDefineParamConfigureHandler
    {"VideoLoseDetectionConfig.xml",         &create<NullHandler>},  // VideoLoseDetectionConfigHandler
    {"VideoOSDInfoExConfigure.xml",          &create<NullHandler>},  // VideoOSDInfoExConfigureHandler
    {"WebConfigure.xml",                     &create<NullHandler>},  // WebConfigureHandler
    {"WifiParamConfig.xml",                  &create<NullHandler>},  // WifiParamConfigHandler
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
