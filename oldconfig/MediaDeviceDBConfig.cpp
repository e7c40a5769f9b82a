#include "oldconfig/MediaDeviceDBConfig.h"

#include "oldconfig/DBColumn.h"
#include "technic/StringParser.h"

#include <string>

namespace {

const char kOwner[] = "MediaDeviceDBConfig";

// "select * from <table> where device_id = '<device id>'"
DBStatement deviceStatement(const char* p_szTable, const char* p_szDeviceId)
{
    return DBStatement::ofDevice(std::string("select * from ") + p_szTable + " where device_id = " +
                                 OldDBReaderFrame::textLiteral(p_szDeviceId));
}

DBStatement deviceStatement(const char* p_szTable, const char* p_szDeviceId, const char* p_szColumn, int p_nValue)
{
    return deviceStatement(p_szTable, p_szDeviceId) + " and " + p_szColumn + " = " + std::to_string(p_nValue);
}

}  // namespace

MediaDeviceDBConfig::MediaDeviceDBConfig() {}

MediaDeviceDBConfig::~MediaDeviceDBConfig()
{
    close();
}

int MediaDeviceDBConfig::open(const char* p_szDBPath, int p_nConvert)
{
    return m_oFrame.open(p_szDBPath, p_nConvert, OldDBReaderFrame::kOpenFailed, kOwner);
}

int MediaDeviceDBConfig::close()
{
    return m_oFrame.close();
}

int MediaDeviceDBConfig::getRS485DeviceList(const char* p_szDeviceId, std::vector<RS485Device>& p_vecList)
{
    using R = RS485Device;
    static const DBColumns<R> kColumns = {
        integerColumn("com_id", &R::setComId),       textColumn("name", &R::setComName),
        integerColumn("baud_rate", &R::setBaudRate), integerColumn("data_bits", &R::setDataBits),
        integerColumn("stop_bits", &R::setStopBits), integerColumn("parity", &R::setParity)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowList(m_oFrame, deviceStatement("rs485_device", p_szDeviceId), p_vecList, kColumns);
}

int MediaDeviceDBConfig::getEncodeQualityList(const char* p_szDeviceId, std::vector<DeviceVideoEncodeQuality>& p_vecList)
{
    using R = VideoEncodeQuality;
    static const DBColumns<R> kColumns = {
        integerColumn("image_format_id", &R::setImageFormatId), integerColumn("video_system", &R::setVideoSystem),
        decimalColumn("frame_rate", &R::setFrameRate),          integerColumn("bit_rate_type", &R::setBitRateType),
        integerColumn("bit_rate", &R::setBitRate),              integerColumn("quant", &R::setQuant),
        integerColumn("iframe_interval", &R::setIFrameInterval), integerColumn("compression", &R::setEncoderType),
        integerColumn("quality", &R::setQuality),               integerColumn("coding_flag", &R::setCodingFlag)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    const int nResult = m_oFrame.select(deviceStatement("encode_quality", p_szDeviceId));
    if (nResult != 0) {
        return nResult;
    }
    p_vecList.clear();
    QueryResult& oResult = m_oFrame.result();
    for (; !oResult.isEOF(); oResult.moveNext()) {
        VideoEncodeQuality oQuality;
        applyColumns(oResult, oQuality, kColumns);
        const char* szCamera = oResult.getFieldValue("camera_id");
        const int nCameraId = szCamera != nullptr ? DBValueRule::integer(szCamera) : 0;
        DeviceVideoEncodeQuality* pEntry = nullptr;
        for (DeviceVideoEncodeQuality& oEntry : p_vecList) {
            if (oEntry.getCameraID() == nCameraId) {
                pEntry = &oEntry;
                break;
            }
        }
        if (pEntry == nullptr) {
            p_vecList.emplace_back();
            pEntry = &p_vecList.back();
            pEntry->setCameraID(nCameraId);
        }
        pEntry->addVideoEncodeQuality(oQuality);
    }
    return 0;
}

int MediaDeviceDBConfig::getDDNSParam(const char* p_szDeviceId, DDNSParam& p_oParam)
{
    using R = DDNSParam;
    static const DBColumns<R> kColumns = {
        flagColumn("ddns_enable_flag", &R::setDDNSEnableFlag),
        integerColumn("ddns_provider_id", &R::setDDNSProviderId),
        textColumn("ddns_domainname", &R::setDDNSDomainName),
        credentialColumn("ddns_accounts", "account", &R::setDDNSAccounts),
        credentialColumn("ddns_password", "password", &R::setDDNSPassword)};
    m_vecRejected.clear();
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowRecord<R>(m_oFrame, deviceStatement("ddns_param", p_szDeviceId), p_oParam, kColumns, nullptr,
                         &m_vecRejected);
}

int MediaDeviceDBConfig::getPPPoEParam(const char* p_szDeviceId, PPPoEParam& p_oParam)
{
    using R = PPPoEParam;
    static const DBColumns<R> kColumns = {flagColumn("pppoe_enable_flag", &R::setPPPoEEnableFlag),
                                          credentialColumn("pppoe_username", "user name", &R::setPPPoEUserName),
                                          credentialColumn("pppoe_password", "password", &R::setPPPoEPassword)};
    m_vecRejected.clear();
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowRecord<R>(m_oFrame, deviceStatement("pppoe_param", p_szDeviceId), p_oParam, kColumns, nullptr,
                         &m_vecRejected);
}

int MediaDeviceDBConfig::getNTPParam(const char* p_szDeviceId, int p_nIPProtoVer, NTPParam& p_oParam)
{
    using R = NTPParam;
    static const DBColumns<R> kColumns = {
        flagColumn("ntp_enable_flag", &R::setNTPEnableFlag), textColumn("ntp_ip", &R::setNTPIp),
        low16Column("ntp_port", &R::setNTPPort), integerColumn("ip_proto_ver", &R::setIPProtoVer)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowRecord<R>(m_oFrame, deviceStatement("ntp_param", p_szDeviceId, "ip_proto_ver", p_nIPProtoVer),
                            p_oParam, kColumns, [p_nIPProtoVer](R& r) { r.setIPProtoVer(p_nIPProtoVer); });
}

int MediaDeviceDBConfig::getDevicePort(const char* p_szDeviceId, DevicePort& p_oPort)
{
    using R = DevicePort;
    static const DBColumns<R> kColumns = {
        low16Column("control_port", &R::setControlPort),   low16Column("tcp_av_port", &R::setTCPAVPort),
        low16Column("rtsp_port", &R::setRTSPPort),         low16Column("rtp_port", &R::setRTPPort),
        low16Column("rtcp_port", &R::setRTCPPort),         low16Column("register_port", &R::setRegisterPort),
        low16Column("http_port", &R::setHttpPort),         low16Column("reserve_port1", &R::setReservePort1),
        low16Column("reserve_port2", &R::setReservePort2), low16Column("reserve_port3", &R::setReservePort3),
        low16Column("reserve_port4", &R::setReservePort4)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowRecord<R>(m_oFrame, deviceStatement("device_port", p_szDeviceId), p_oPort, kColumns,
                            [p_szDeviceId](R& r) { r.setDeviceId(p_szDeviceId); });
}

int MediaDeviceDBConfig::getRegisterParam(const char* p_szDeviceId, int p_nIPProtoVer, RegisterParam& p_oParam)
{
    using R = RegisterParam;
    static const DBColumns<R> kColumns = {textColumn("register_server_ip", &R::setRegisterSrvIP),
                                          low16Column("register_server_port", &R::setRegisterSrvPort),
                                          integerColumn("ip_proto_ver", &R::setIPProtoVer),
                                          flagColumn("register_enable_flag", &R::setRegisterEnableFlag)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowRecord(m_oFrame, deviceStatement("register_param", p_szDeviceId, "ip_proto_ver", p_nIPProtoVer),
                         p_oParam, kColumns);
}

VideoOSDInfo* MediaDeviceDBConfig::getVideoOSDInfo(int p_nCameraId, int p_nImageFormatId,
                                                   std::vector<VideoOSDInfo>& p_vecList)
{
    for (VideoOSDInfo& oEntry : p_vecList) {
        if (oEntry.getCameraId() == p_nCameraId && oEntry.getImageFormatId() == p_nImageFormatId) {
            return &oEntry;
        }
    }
    p_vecList.emplace_back();
    p_vecList.back().setCameraId(p_nCameraId);
    p_vecList.back().setImageFormatId(p_nImageFormatId);
    return &p_vecList.back();
}

int MediaDeviceDBConfig::getVideoOSDInfoList(const char* p_szDeviceId, std::vector<VideoOSDInfo>& p_vecList)
{
    using R = OSDInfo;
    static const DBColumns<R> kColumns = {integerColumn("osd_type", &R::setOSDType),
                                          flagColumn("enable_osd", &R::setOSDEnableFlag),
                                          integerColumn("topx", &R::setTopX), integerColumn("topy", &R::setTopY),
                                          textColumn("osd_info", &R::setInfo)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    const int nResult =
        m_oFrame.select(deviceStatement("video_osd", p_szDeviceId) + " order by camera_id asc, image_format_id asc");
    if (nResult != 0) {
        return nResult;
    }
    p_vecList.clear();
    QueryResult& oResult = m_oFrame.result();
    for (; !oResult.isEOF(); oResult.moveNext()) {
        const char* szCamera = oResult.getFieldValue("camera_id");
        const char* szFormat = oResult.getFieldValue("image_format_id");
        VideoOSDInfo* pEntry = getVideoOSDInfo(szCamera != nullptr ? DBValueRule::integer(szCamera) : 0,
                                               szFormat != nullptr ? DBValueRule::integer(szFormat) : 0, p_vecList);
        OSDInfo oInfo;
        applyColumns(oResult, oInfo, kColumns);
        pEntry->getOSDInfoList().push_back(oInfo);
    }
    return 0;
}

int MediaDeviceDBConfig::getAlarmOutDeviceList(const char* p_szDeviceId, std::vector<AlarmOutDevice>& p_vecList)
{
    using R = AlarmOutDevice;
    static const DBColumns<R> kColumns = {
        integerColumn("alarmout_id", &R::setAlarmOutId),
        textColumn("alarmout_name", &R::setAlarmOutName),
        integerColumn("alarm_valid_signal", &R::setAlarmValidSignal),
        integerColumn("alarm_mode", &R::setAlarmMode),
        singleColumn("alarmout_frequency", &R::setAlarmOutFrequency),
        integerColumn("alarm_time", &R::setAlarmTime),
        truncatedColumn("activated_start_time", &R::setActivatedStartTime),
        truncatedColumn("activated_end_time", &R::setActivatedEndTime)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowList(m_oFrame, deviceStatement("alarm_out_device", p_szDeviceId), p_vecList, kColumns);
}

int MediaDeviceDBConfig::getAlarmInDeviceList(const char* p_szDeviceId, std::vector<AlarmInDevice>& p_vecList)
{
    using R = AlarmInDevice;
    static const DBColumns<R> kColumns = {integerColumn("alarmin_id", &R::setAlarmInId),
                                          textColumn("alarmin_name", &R::setAlarmInName),
                                          integerColumn("valid_level", &R::setAlarmInValidLevel)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowList(m_oFrame, deviceStatement("alarm_in_device", p_szDeviceId), p_vecList, kColumns);
}

int MediaDeviceDBConfig::getToneArmParam(const char* p_szDeviceId, int p_nCameraId, ToneArmParam& p_oParam)
{
    using R = ToneArmParam;
    static const DBColumns<R> kColumns = {
        integerColumn("camera_id", &R::setCameraId),
        // The flag is a byte: only the low 8 bits of the value count.
        {"tone_arm_enable_flag",
         [](R& r, const char* v) { r.setToneArmEnableFlag((DBValueRule::integer(v) & 0xFF) != 0); }},
        integerColumn("tone_arm_type", &R::setToneArmType), integerColumn("volume", &R::setVolume)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowRecord(m_oFrame, deviceStatement("tone_arm_param", p_szDeviceId, "camera_id", p_nCameraId),
                         p_oParam, kColumns);
}

int MediaDeviceDBConfig::getLoudhailerParam(const char* p_szDeviceId, int p_nCameraId, LoudhailerParam& p_oParam)
{
    using R = LoudhailerParam;
    static const DBColumns<R> kColumns = {integerColumn("camera_id", &R::setCameraId),
                                          flagColumn("loudhailer_enable_flag", &R::setLoudhailerEnableFlag),
                                          integerColumn("loudhailer_type", &R::setLoudhailerType),
                                          integerColumn("volume", &R::setVolume)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowRecord(m_oFrame, deviceStatement("loudhailer_param", p_szDeviceId, "camera_id", p_nCameraId),
                         p_oParam, kColumns);
}

int MediaDeviceDBConfig::getCameraDeviceList(const char* p_szDeviceId, std::vector<CameraDevice>& p_vecList)
{
    using R = CameraDevice;
    static const DBColumns<R> kColumns = {
        integerColumn("camera_id", &R::setCameraId), textColumn("camera_name", &R::setCameraName),
        textColumn("camera_model", &R::setCameraModel), integerColumn("video_system", &R::setVideoSystem)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowList(m_oFrame, deviceStatement("camera_device", p_szDeviceId) + " order by camera_id asc",
                       p_vecList, kColumns);
}

int MediaDeviceDBConfig::getSMTPParam(const char* p_szDeviceId, SMTPParam& p_oParam)
{
    using R = SMTPParam;
    static const DBColumns<R> kColumns = {
        flagColumn("smtp_enable_flag", &R::setSMTPEnableFlag),
        flagColumn("user_default_smtp_server_flag", &R::setUseDefaultSMTPServerFlag),
        textColumn("smtp_server_address", &R::setSMTPServerAddr),
        low16Column("smtp_server_port", &R::setSMTPServerPort),
        credentialColumn("smtp_username", "user name", &R::setSMTPUserName),
        credentialColumn("smtp_password", "password", &R::setSMTPPassword),
        textColumn("sender_email_address", &R::setSenderEmailAddress),
        {"recipient_email_address_list",
         [](R& r, const char* v) {
             StringParser oParser;
             oParser.parse(v, ";");
             std::vector<std::string>& vecRecipients = r.getRecipientEmailAddressList();
             vecRecipients.clear();
             for (int i = 0; i < oParser.getCount(); ++i) {
                 vecRecipients.push_back(oParser.getItem(static_cast<unsigned int>(i)));
             }
         }},
        integerColumn("mail_language", &R::setMailLanguage),
        integerColumn("attachment_image_quality", &R::setAttachmentImageQuality)};
    m_vecRejected.clear();
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowRecord<R>(m_oFrame, deviceStatement("smtp_param", p_szDeviceId), p_oParam, kColumns, nullptr,
                         &m_vecRejected);
}

int MediaDeviceDBConfig::getBroadcastParam(const char* p_szDeviceId, BroadcastParam& p_oParam)
{
    using R = BroadcastParam;
    static const DBColumns<R> kColumns = {flagColumn("broadcast_enable_flag", &R::setBroadcastEnableFlag),
                                          low16Column("broadcast_port", &R::setBroadcastPort),
                                          integerColumn("broadcast_interval", &R::setBroadcastInterval)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowRecord(m_oFrame, deviceStatement("broadcast_param", p_szDeviceId), p_oParam, kColumns);
}

int MediaDeviceDBConfig::getCommunicationParam(const char* p_szDeviceId, CommunicationParam& p_oParam)
{
    using R = CommunicationParam;
    static const DBColumns<R> kColumns = {integerColumn("ip_proto_flag", &R::setIPProtoFlag)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowRecord(m_oFrame, deviceStatement("communication_param", p_szDeviceId), p_oParam, kColumns);
}

int MediaDeviceDBConfig::getAlarmServiceParam(const char* p_szDeviceId, int p_nIPProtoVer, AlarmServiceParam& p_oParam)
{
    using R = AlarmServiceParam;
    static const DBColumns<R> kColumns = {
        textColumn("alarm_server_ip", &R::setAlarmCenterServerIP),
        low16Column("alarm_server_port", &R::setAlarmCenterServerPort),
        textColumn("alarm_email_address", &R::setAlarmEmailAddress),
        integerColumn("ip_proto_ver", &R::setIPProtoVer),
        flagColumn("alarm_center_enable_flag", &R::setAlarmCenterEnableFlag),
        flagColumn("alarm_email_enable_flag", &R::setAlarmEmailEnableFlag)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    return readRowRecord(m_oFrame,
                         deviceStatement("alarm_service_param", p_szDeviceId, "ip_proto_ver", p_nIPProtoVer),
                         p_oParam, kColumns);
}

const RejectedValues& MediaDeviceDBConfig::rejectedValues() const
{
    return m_vecRejected;
}
