// psid_header.h -- where the fields of a version 2 PSID header lie. Its numbers have the high byte first.
#pragma once

constexpr int psid_version = 0x04;
constexpr int psid_data_offset = 0x06;
constexpr int psid_init = 0x0A;
constexpr int psid_play = 0x0C;
constexpr int psid_songs = 0x0E;
constexpr int psid_start_song = 0x10;
constexpr int psid_speed = 0x12; // four bytes; the other numbers have two
constexpr int psid_title = 0x16;
constexpr int psid_author = 0x36;
constexpr int psid_released = 0x56;
constexpr int psid_flags = 0x76;

constexpr int psid_text_size = 32;
constexpr int psid_header_size = 0x7C;
constexpr int psid_load_address_size = 2; // leads the data, low byte first
