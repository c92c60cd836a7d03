// Component upload: announce a component, send its flash records, close it with their total.
#pragma once

#include <cstdint>
#include <span>

#include "records/component.h"
#include "records/mrec.h"

std::uint8_t QUOR_StartComponentUpload(int index, const char* password, const component& record);
// `record` is the 1036-byte flash record in network byte order, sent unchanged.
std::uint8_t QUOR_UploadMREC(int index, const char* password,
                             std::span<const std::uint8_t, MREC_SIZE> record);
std::uint8_t QUOR_FinishComponentUpload(int index, const char* password, std::uint32_t total);
