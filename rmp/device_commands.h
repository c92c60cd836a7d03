// The device commands: one request to one device, named by its index in the device list, and its
// reply turned into an 8-bit status (0 success, 130 the exchange failed, else the device's byte).
#pragma once

#include <cstdint>
#include <span>

#include "records/component.h"
#include "rmp/exchange.h"
#include "rmp/quor_config.h"

inline constexpr std::size_t QUOR_LOG_SIZE = 1408;  // log texts: at most 1407 characters

using quor_log_text = std::span<char, QUOR_LOG_SIZE>;

std::uint8_t QUOR_ResetQuor(int index, const char* password);
std::uint8_t QUOR_ReadConfig(int index, const char* password, quor_config* rows, int count);
std::uint8_t QUOR_WriteConfig(int index, const char* password, const quor_config* rows, int count);
std::uint8_t QUOR_WriteConfigDefault(int index, const char* password);
std::uint8_t QUOR_ReadEventLog(int index, quor_log_text text);
std::uint8_t QUOR_ClearEventLog(int index);
std::uint8_t QUOR_ReadRoamLog(int index, quor_log_text text);
std::uint8_t QUOR_ReadForwardTable(int index, quor_log_text text);
// `text` holds at least 101 characters; `length` receives the reply's byte count.
std::uint8_t QUOR_GetRadioType(int index, const char* password, std::span<char> text, int* length);
// `level` holds at least 100 bytes; its first byte is the card's encryption level.
std::uint8_t QUOR_GetEncryptionLevel(int index, const char* password, std::span<std::uint8_t> level,
                                     int* length);
// Five signal bytes; each output may be null. Outputs whose byte did not arrive are left alone.
std::uint8_t QUOR_GetRSSI(int index, std::uint8_t* a, std::uint8_t* b, std::uint8_t* c,
                          std::uint8_t* d, std::uint8_t* e);
std::uint8_t QUOR_GetComponent(int index, const char* password, component& record,
                               std::uint8_t selector);
// Sends the first `length_bytes` bytes of the record and receives the device's record in its
// place; `length` receives the reply's byte count. The first two words travel in network order
// (and stay so in the record after any nonzero status); the rest travel as the record's bytes.
std::uint8_t QUOR_GetDravlinInfoRecord(int index, const char* password, std::span<std::uint16_t> record,
                                       int length_bytes, int* length);
