-- The camera's old configuration database, as firmware before the XML
-- configuration kept it. scripts/sample.sh builds
-- mnt/mtd/code/data/config.db from this file with the sqlite3 tool.
-- Device rows belong to the device id of machineinfo.ini (BarCode).
-- Account names and passwords are stored encoded, as the old firmware kept
-- them (the encoded texts are those of the default, development encoder
-- settings of the build).
-- Rows of DV3120A2311000999 are those of a camera whose database was copied
-- onto this one; no reader of this device may pick them up. Names the old
-- firmware wrote in GB2312 are given as their bytes (CAST(X'..' AS TEXT)),
-- so this file stays plain ASCII. Columns the old firmware left empty are
-- NULL.
BEGIN TRANSACTION;

CREATE TABLE alarm_type (alarm_type_id INTEGER PRIMARY KEY, alarm_type_name TEXT);
INSERT INTO alarm_type VALUES (1, 'AlarmInput');
INSERT INTO alarm_type VALUES (2, 'MotionDetection');
INSERT INTO alarm_type VALUES (3, 'VideoLoss');
INSERT INTO alarm_type VALUES (4, 'Occlusion');
INSERT INTO alarm_type VALUES (5, 'DiskFull');
INSERT INTO alarm_type VALUES (6, 'NetworkBroken');

CREATE TABLE video_system (video_system_id INTEGER PRIMARY KEY, video_system_name TEXT);
INSERT INTO video_system VALUES (0, 'PAL');
INSERT INTO video_system VALUES (1, 'NTSC');

CREATE TABLE device_type (device_type_id INTEGER PRIMARY KEY, device_type_name TEXT);
INSERT INTO device_type VALUES (1, 'IPC');
INSERT INTO device_type VALUES (2, 'DVS');

CREATE TABLE bitrate_type (bitrate_type_id INTEGER PRIMARY KEY, bitrate_type_name TEXT);
INSERT INTO bitrate_type VALUES (1, 'CBR');
INSERT INTO bitrate_type VALUES (2, 'VBR');

CREATE TABLE camera_device (device_id TEXT, camera_id INTEGER, camera_name TEXT, camera_model TEXT,
                            video_system INTEGER);
INSERT INTO camera_device VALUES ('DV3120A2311000427', 1, 'Gate', 'IPC-3120-IR', 0);
INSERT INTO camera_device VALUES ('DV3120A2311000999', 1, CAST(X'B4F3C3C5C9E3CFF1BBFA' AS TEXT), 'IPC-3120', 1);

CREATE TABLE encode_quality (device_id TEXT, camera_id INTEGER, image_format_id INTEGER, video_system INTEGER,
                             frame_rate REAL, bit_rate_type INTEGER, bit_rate INTEGER, quant INTEGER,
                             iframe_interval INTEGER, compression INTEGER, quality INTEGER, coding_flag INTEGER);
INSERT INTO encode_quality VALUES ('DV3120A2311000427', 1, 3, 0, 25.0, 2, 2048, 28, 50, 1, 4, 0);
INSERT INTO encode_quality VALUES ('DV3120A2311000427', 1, 1, 0, 25.0, 1, 512, 30, 50, 1, 3, 0);
INSERT INTO encode_quality VALUES ('DV3120A2311000999', 1, 3, 1, 30.0, 2, 4096, 26, 60, 1, 5, 0);

CREATE TABLE rs485_device (device_id TEXT, com_id INTEGER, name TEXT, baud_rate INTEGER, data_bits INTEGER,
                           stop_bits INTEGER, parity INTEGER);
INSERT INTO rs485_device VALUES ('DV3120A2311000427', 1, 'COM1', 9600, 8, 1, 0);
INSERT INTO rs485_device VALUES ('DV3120A2311000999', 1, 'COM1', 2400, 8, 1, 0);

CREATE TABLE ddns_param (device_id TEXT, ddns_enable_flag INTEGER, ddns_provider_id INTEGER,
                         ddns_domainname TEXT, ddns_accounts TEXT, ddns_password TEXT);
INSERT INTO ddns_param VALUES ('DV3120A2311000427', 0, 1, 'gate-cam.3322.org',
                               '~dev-encoded-value~:kEm5Q6Y3mw==', '~dev-encoded-value~:nESwAPZ22A==');
INSERT INTO ddns_param VALUES ('DV3120A2311000999', 1, 2, 'yard-cam.dyndns.org',
                               '~dev-encoded-value~:kUm3G+J1', '~dev-encoded-value~:tF2UAvMmmaQ1rw==');

CREATE TABLE ddns_provider (ddns_provider_id INTEGER PRIMARY KEY, ddns_provider_name TEXT, ddns_server TEXT);
INSERT INTO ddns_provider VALUES (1, '3322', 'members.3322.org');
INSERT INTO ddns_provider VALUES (2, 'DynDNS', 'members.dyndns.org');

CREATE TABLE pppoe_param (device_id TEXT, pppoe_enable_flag INTEGER, pppoe_username TEXT, pppoe_password TEXT);
INSERT INTO pppoe_param VALUES ('DV3120A2311000427', 0, '~dev-encoded-value~:kkynHK89mqc=',
                                '~dev-encoded-value~:o1ikQPIkk6w=');
INSERT INTO pppoe_param VALUES ('DV3120A2311000999', 0, NULL, NULL);

CREATE TABLE ntp_param (device_id TEXT, ntp_enable_flag INTEGER, ntp_ip TEXT, ntp_port INTEGER,
                        ip_proto_ver INTEGER);
INSERT INTO ntp_param VALUES ('DV3120A2311000427', 1, '192.168.1.1', 123, 1);
INSERT INTO ntp_param VALUES ('DV3120A2311000999', 0, 'pool.ntp.org', 123, 1);

CREATE TABLE device_port (device_id TEXT, control_port INTEGER, tcp_av_port INTEGER, rtsp_port INTEGER,
                          rtp_port INTEGER, rtcp_port INTEGER, register_port INTEGER, http_port INTEGER,
                          reserve_port1 INTEGER, reserve_port2 INTEGER, reserve_port3 INTEGER,
                          reserve_port4 INTEGER);
INSERT INTO device_port VALUES ('DV3120A2311000427', 30001, 30002, 554, 6970, 6971, 30003, 80, 0, 0, 0, 0);
INSERT INTO device_port VALUES ('DV3120A2311000999', 40001, 40002, 554, 6970, 6971, 40003, 8080, NULL, NULL, NULL, NULL);

CREATE TABLE register_param (device_id TEXT, register_server_ip TEXT, register_server_port INTEGER,
                             ip_proto_ver INTEGER, register_enable_flag INTEGER);
INSERT INTO register_param VALUES ('DV3120A2311000427', '10.0.0.20', 9000, 1, 0);
INSERT INTO register_param VALUES ('DV3120A2311000999', '10.9.0.20', 9000, 1, 1);

CREATE TABLE video_osd (device_id TEXT, camera_id INTEGER, image_format_id INTEGER, osd_type INTEGER,
                        enable_osd INTEGER, topx INTEGER, topy INTEGER, osd_info TEXT);
INSERT INTO video_osd VALUES ('DV3120A2311000427', 1, 3, 1, 1, 16, 16, 'Gate');
INSERT INTO video_osd VALUES ('DV3120A2311000427', 1, 3, 2, 1, 16, 560, '');
INSERT INTO video_osd VALUES ('DV3120A2311000427', 1, 1, 1, 0, 16, 16, NULL);
INSERT INTO video_osd VALUES ('DV3120A2311000999', 1, 3, 1, 1, 16, 16, CAST(X'B4F3C3C5' AS TEXT));

CREATE TABLE alarm_in_device (device_id TEXT, alarmin_id INTEGER, alarmin_name TEXT, valid_level INTEGER);
INSERT INTO alarm_in_device VALUES ('DV3120A2311000427', 1, 'DoorContact', 1);
INSERT INTO alarm_in_device VALUES ('DV3120A2311000427', 2, CAST(X'C7B0C3C5' AS TEXT), 0);
INSERT INTO alarm_in_device VALUES ('DV3120A2311000999', 1, 'Fence', 1);

CREATE TABLE alarm_out_device (device_id TEXT, alarmout_id INTEGER, alarmout_name TEXT,
                               alarm_valid_signal INTEGER, alarm_mode INTEGER, alarmout_frequency REAL,
                               alarm_time INTEGER, activated_start_time REAL, activated_end_time REAL);
INSERT INTO alarm_out_device VALUES ('DV3120A2311000427', 1, 'Siren', 1, 0, 1.0, 10, 0, 86399);
INSERT INTO alarm_out_device VALUES ('DV3120A2311000999', 1, 'Light', 1, 1, 0.5, 30, NULL, NULL);

CREATE TABLE alarm_input_event (device_id TEXT, event_id INTEGER, alarm_input_id INTEGER,
                                alarmio_enable_flag INTEGER);
INSERT INTO alarm_input_event VALUES ('DV3120A2311000427', 1, 1, 1);
INSERT INTO alarm_input_event VALUES ('DV3120A2311000427', 2, 2, 0);
INSERT INTO alarm_input_event VALUES ('DV3120A2311000999', 3, 1, 1);

CREATE TABLE alarm_schedule_time (event_type_id INTEGER, event_id INTEGER, weekday INTEGER,
                                  start_time INTEGER, end_time INTEGER);
INSERT INTO alarm_schedule_time VALUES (1, 1, 1, 0, 86399);
INSERT INTO alarm_schedule_time VALUES (1, 1, 2, 0, 86399);
INSERT INTO alarm_schedule_time VALUES (1, 1, 3, 0, 86399);
INSERT INTO alarm_schedule_time VALUES (1, 1, 4, 0, 86399);
INSERT INTO alarm_schedule_time VALUES (1, 1, 5, 0, 86399);
-- Event 2: weekend days, and a row the old firmware wrote without a weekday.
INSERT INTO alarm_schedule_time VALUES (1, 2, 0, 0, 43200);
INSERT INTO alarm_schedule_time VALUES (1, 2, 0, 50400, 86399);
INSERT INTO alarm_schedule_time VALUES (1, 2, NULL, 0, 86399);
INSERT INTO alarm_schedule_time VALUES (1, 2, 6, 0, 86399);
INSERT INTO alarm_schedule_time VALUES (1, 3, 1, 0, 86399);

CREATE TABLE alarm_output_action (event_type_id INTEGER, event_id INTEGER, alarm_output_id INTEGER,
                                  alarm_out_flag INTEGER);
INSERT INTO alarm_output_action VALUES (1, 1, 1, 1);
INSERT INTO alarm_output_action VALUES (1, 3, 1, 0);

CREATE TABLE alarm_record_action (event_type_id INTEGER, event_id INTEGER, camera_id INTEGER,
                                  pre_record_time INTEGER, record_time INTEGER, enable_audio INTEGER);
INSERT INTO alarm_record_action VALUES (1, 1, 1, 5, 30, 0);
INSERT INTO alarm_record_action VALUES (1, 2, 1, 10, 60, 1);

CREATE TABLE alarm_ptz_action (event_type_id INTEGER, event_id INTEGER, device_id TEXT, camera_id INTEGER,
                               com_id INTEGER, ptz_id INTEGER, ptz_operation_cmd TEXT);
INSERT INTO alarm_ptz_action VALUES (1, 1, 'DV3120A2311000427', 1, 1, 1, 'preset:01');

CREATE TABLE alarm_overlay_action (event_type_id INTEGER, event_id INTEGER, camera_id INTEGER, osd_info TEXT,
                                   topx INTEGER, topy INTEGER, osd_type INTEGER, osd_enable_flag INTEGER);
INSERT INTO alarm_overlay_action VALUES (1, 1, 1, 'DOOR OPEN', 16, 48, 3, 1);

CREATE TABLE alarm_service_param (device_id TEXT, alarm_server_ip TEXT, alarm_server_port INTEGER,
                                  alarm_email_address TEXT, ip_proto_ver INTEGER,
                                  alarm_center_enable_flag INTEGER, alarm_email_enable_flag INTEGER);
INSERT INTO alarm_service_param VALUES ('DV3120A2311000427', '10.0.0.21', 7000, 'guard@example.com', 1, 0, 1);
INSERT INTO alarm_service_param VALUES ('DV3120A2311000999', '10.9.0.21', 7000, NULL, 1, 1, 0);

CREATE TABLE tone_arm_param (device_id TEXT, camera_id INTEGER, tone_arm_enable_flag INTEGER,
                             tone_arm_type INTEGER, volume INTEGER);
INSERT INTO tone_arm_param VALUES ('DV3120A2311000427', 1, 1, 0, 60);
INSERT INTO tone_arm_param VALUES ('DV3120A2311000999', 1, 0, 0, 40);

CREATE TABLE loudhailer_param (device_id TEXT, camera_id INTEGER, loudhailer_enable_flag INTEGER,
                               loudhailer_type INTEGER, volume INTEGER);
INSERT INTO loudhailer_param VALUES ('DV3120A2311000427', 1, 0, 0, 80);
INSERT INTO loudhailer_param VALUES ('DV3120A2311000999', 1, 1, 0, 90);

CREATE TABLE smtp_param (device_id TEXT, smtp_enable_flag INTEGER, user_default_smtp_server_flag INTEGER,
                         smtp_server_address TEXT, smtp_server_port INTEGER, smtp_username TEXT,
                         smtp_password TEXT, sender_email_address TEXT, recipient_email_address_list TEXT,
                         mail_language INTEGER, attachment_image_quality INTEGER);
INSERT INTO smtp_param VALUES ('DV3120A2311000427', 1, 0, 'smtp.example.com', 25, '~dev-encoded-value~:kEm5FeVkmKU1rg==',
                               '~dev-encoded-value~:vhy9HLY2mqY3',
                               'camera3120@example.com', 'guard@example.com;office@example.com', 1, 2);
INSERT INTO smtp_param VALUES ('DV3120A2311000999', 0, 1, NULL, 25, NULL, NULL, NULL, NULL, 1, 2);

CREATE TABLE broadcast_param (device_id TEXT, broadcast_enable_flag INTEGER, broadcast_port INTEGER,
                              broadcast_interval INTEGER);
INSERT INTO broadcast_param VALUES ('DV3120A2311000427', 1, 8600, 10);
INSERT INTO broadcast_param VALUES ('DV3120A2311000999', 0, 8600, 10);

CREATE TABLE communication_param (device_id TEXT, ip_proto_flag INTEGER);
INSERT INTO communication_param VALUES ('DV3120A2311000427', 1);
INSERT INTO communication_param VALUES ('DV3120A2311000999', 2);

CREATE TABLE privilege_group (group_id INTEGER PRIMARY KEY, group_name TEXT, "desc" TEXT);
INSERT INTO privilege_group VALUES (1, 'Administrators', 'full access');
INSERT INTO privilege_group VALUES (2, 'Operators', 'live view, PTZ and playback');
INSERT INTO privilege_group VALUES (3, 'Viewers', 'live view only');

CREATE TABLE privilege (group_id INTEGER, module_id TEXT);
INSERT INTO privilege VALUES (1, 'LiveView');
INSERT INTO privilege VALUES (1, 'PTZControl');
INSERT INTO privilege VALUES (1, 'Playback');
INSERT INTO privilege VALUES (1, 'SystemSetting');
INSERT INTO privilege VALUES (1, 'UserManage');
INSERT INTO privilege VALUES (2, 'LiveView');
INSERT INTO privilege VALUES (2, 'PTZControl');
INSERT INTO privilege VALUES (2, 'Playback');
INSERT INTO privilege VALUES (3, 'LiveView');

CREATE TABLE privilege_user (id INTEGER PRIMARY KEY, user_name TEXT, password TEXT, group_id INTEGER,
                             lock_flag INTEGER, multi_login_flag INTEGER, "desc" TEXT);
INSERT INTO privilege_user VALUES (1, '~dev-encoded-value~:kky5Gfk=',
                                   '~dev-encoded-value~:sky5QfkmmKU1rg==', 1, 0, 1, 'built-in administrator');
INSERT INTO privilege_user VALUES (2, '~dev-encoded-value~:lF21AvM=',
                                   '~dev-encoded-value~:tF3gAvM3m6Y0', 2, 0, 1, 'gate guard');
INSERT INTO privilege_user VALUES (3, '~dev-encoded-value~:kUm3G+J1',
                                   '~dev-encoded-value~:tF2UAvMmmaQ1rw==', 3, 300, 0, NULL);

COMMIT;
