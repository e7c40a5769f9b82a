#ifndef TESTS_OLDCONFIG_DEVICETABLEROWS_H
#define TESTS_OLDCONFIG_DEVICETABLEROWS_H

#include <string>
#include <vector>

// Every table of the old database that a reader selects by the device id,
// each with the columns its reader knows and one row: the row that the
// reader's other condition asks for where its migration handler reads it
// (IP protocol version 1, camera 1), so that only the device id keeps it
// out of another device's reads. The list item of each table is its name.
struct DeviceTableRow {
    const char* table;
    const char* sql;  // creates the table and inserts the row; ? stands for the device id literal
};

inline const std::vector<DeviceTableRow>& deviceTableRows()
{
    static const std::vector<DeviceTableRow> s_rows = {
        {"rs485_device",
         "create table rs485_device (device_id, com_id, name, baud_rate, data_bits, stop_bits, parity);"
         "insert into rs485_device values (?, 1, 'COM1', 9600, 8, 1, 0);"},
        {"encode_quality",
         "create table encode_quality (device_id, camera_id, image_format_id, video_system, frame_rate,"
         " bit_rate_type, bit_rate, quant, iframe_interval, compression, quality, coding_flag);"
         "insert into encode_quality values (?, 1, 3, 0, 25, 1, 2048, 4, 50, 1, 3, 0);"},
        {"ddns_param",
         "create table ddns_param (device_id, ddns_enable_flag, ddns_provider_id, ddns_domainname, ddns_accounts,"
         " ddns_password);"
         "insert into ddns_param values (?, 1, 2, 'hall-cam.example.org', NULL, NULL);"},
        {"pppoe_param",
         "create table pppoe_param (device_id, pppoe_enable_flag, pppoe_username, pppoe_password);"
         "insert into pppoe_param values (?, 1, NULL, NULL);"},
        {"ntp_param",
         "create table ntp_param (device_id, ntp_enable_flag, ntp_ip, ntp_port, ip_proto_ver);"
         "insert into ntp_param values (?, 1, 'pool.ntp.org', 123, 1);"},
        {"device_port",
         "create table device_port (device_id, control_port, tcp_av_port, rtsp_port, http_port);"
         "insert into device_port values (?, 30001, 30002, 554, 8080);"},
        {"register_param",
         "create table register_param (device_id, register_server_ip, register_server_port, ip_proto_ver,"
         " register_enable_flag);"
         "insert into register_param values (?, '10.9.0.20', 9000, 1, 1);"},
        {"video_osd",
         "create table video_osd (device_id, camera_id, image_format_id, osd_type, enable_osd, topx, topy,"
         " osd_info);"
         "insert into video_osd values (?, 1, 3, 1, 1, 16, 16, 'Hall');"},
        {"alarm_out_device",
         "create table alarm_out_device (device_id, alarmout_id, alarmout_name, alarm_valid_signal, alarm_mode,"
         " alarmout_frequency, alarm_time, activated_start_time, activated_end_time);"
         "insert into alarm_out_device values (?, 1, 'siren', 1, 0, 0.5, 10, 0, 0);"},
        {"alarm_in_device",
         "create table alarm_in_device (device_id, alarmin_id, alarmin_name, valid_level);"
         "insert into alarm_in_device values (?, 1, 'door', 1);"},
        {"tone_arm_param",
         "create table tone_arm_param (device_id, camera_id, tone_arm_enable_flag, tone_arm_type, volume);"
         "insert into tone_arm_param values (?, 1, 1, 0, 40);"},
        {"loudhailer_param",
         "create table loudhailer_param (device_id, camera_id, loudhailer_enable_flag, loudhailer_type, volume);"
         "insert into loudhailer_param values (?, 1, 1, 0, 90);"},
        {"camera_device",
         "create table camera_device (device_id, camera_id, camera_name, camera_model, video_system);"
         "insert into camera_device values (?, 1, 'Hall', 'IPC-3120', 1);"},
        {"smtp_param",
         "create table smtp_param (device_id, smtp_enable_flag, user_default_smtp_server_flag, smtp_server_address,"
         " smtp_server_port, smtp_username, smtp_password, sender_email_address, recipient_email_address_list,"
         " mail_language, attachment_image_quality);"
         "insert into smtp_param values (?, 1, 0, 'smtp.example.org', 25, NULL, NULL, 'hall@example.org',"
         " 'guard@example.org', 0, 1);"},
        {"broadcast_param",
         "create table broadcast_param (device_id, broadcast_enable_flag, broadcast_port, broadcast_interval);"
         "insert into broadcast_param values (?, 1, 8600, 5);"},
        {"communication_param",
         "create table communication_param (device_id, ip_proto_flag);"
         "insert into communication_param values (?, 1);"},
        {"alarm_service_param",
         "create table alarm_service_param (device_id, alarm_server_ip, alarm_server_port, alarm_email_address,"
         " ip_proto_ver, alarm_center_enable_flag, alarm_email_enable_flag);"
         "insert into alarm_service_param values (?, '10.9.0.21', 7000, 'guard@example.org', 1, 1, 0);"},
        {"alarm_input_event",
         "create table alarm_input_event (device_id, event_id, alarm_input_id, alarmio_enable_flag);"
         "insert into alarm_input_event values (?, 3, 1, 1);"},
    };
    return s_rows;
}

// The SQL of one table with its row under the device id.
inline std::string deviceTableSql(const DeviceTableRow& p_row, const std::string& p_strDeviceId)
{
    std::string strSql = p_row.sql;
    const std::string strLiteral = "'" + p_strDeviceId + "'";
    for (std::string::size_type at = strSql.find('?'); at != std::string::npos;
         at = strSql.find('?', at + strLiteral.size())) {
        strSql.replace(at, 1, strLiteral);
    }
    return strSql;
}

#endif
