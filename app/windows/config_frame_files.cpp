// Configuration files: saving the display with the device's logs, and loading rows into the device.
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <fstream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/files/config_file_reader.h"
#include "model/files/config_file_text.h"
#include "model/files/file_replacement.h"
#include "pages/branding.h"
#include "pages/quorvel_notebook.h"
#include "windows/config_frame.h"
#include "windows/device_logs.h"

namespace {

std::span<quor_config> Rows(quor_config* rows, int count) {
  return {rows, rows ? static_cast<std::size_t>(std::max(count, 0)) : 0};
}

// The values of a window's rows before a save stored the display into them, put back when no
// file took that display, so that the display comparison still counts those edits as unsaved.
class SavedValues {
 public:
  explicit SavedValues(std::vector<std::span<quor_config>> tables) : tables_(std::move(tables)) {
    for (const std::span<quor_config> rows : tables_)
      for (const quor_config& row : rows) values_.push_back(row.value);
  }
  void Restore() const {
    auto value = values_.begin();
    for (const std::span<quor_config> rows : tables_)
      for (quor_config& row : rows) row.value = *value++;
  }

 private:
  std::vector<std::span<quor_config>> tables_;
  std::vector<std::array<char, QUOR_VALUE_SIZE>> values_;
};

// The path as the file system names it; empty when it cannot be named there.
std::string FileSystemPath(const wxString& path) {
  const wxScopedCharBuffer name = path.fn_str();
  return name.data() ? std::string(name.data()) : std::string();
}

// Only a regular file is read: a folder holds no lines, and a pipe or a device could keep the
// window waiting for bytes that never come.
bool OpenRegularFile(const std::string& path, std::ifstream& file) {
  std::error_code failed;
  if (path.empty() || !std::filesystem::is_regular_file(path, failed)) return false;
  file.open(path, std::ios::binary);
  return file.is_open();
}

}  // namespace

// A file that holds a value with a line end would not load again: the display is checked, in the
// scratch rows, before anything of the file is touched.
bool QuorvelConfigFrame::SaveConfig(const wxString& path) {
  save_refusal_.clear();
  SetConfigFromDisplay(1);
  for (const std::span<quor_config> rows : {Rows(StaticUnitConfigArray(), UnitConfigSize()),
                                            Rows(StaticRadioConfigArray(), RadioConfigSize())})
    if (const quor_config* row = FirstRowWithLineEnd(rows)) {
      save_refusal_ = LineEndRowText(*row);
      return false;
    }
  FileReplacement file(FileSystemPath(path));
  if (!file.IsOpen()) return false;
  const std::span<quor_config> unit_rows = Rows(UnitConfigArray(), UnitConfigSize());
  const std::span<quor_config> radio_rows = Rows(RadioConfigArray(), RadioConfigSize());
  const SavedValues before(
      {unit_rows, radio_rows, Rows(EncryptConfigArray(), EncryptConfigSize())});
  SetConfigFromDisplay(0);
  // In the order of their sections; a text that cannot be read leaves its section empty.
  const std::string event_log = ReadDeviceLog(device_, QUOR_ReadEventLog).value_or("");
  const std::string roaming_log = ReadDeviceLog(device_, QUOR_ReadRoamLog).value_or("");
  const std::string forwarding_table = ReadDeviceLog(device_, QUOR_ReadForwardTable).value_or("");
  // In UTF-8, as the desktop's text files hold text.
  const std::string utility_name = utilityName.utf8_string();
  const ConfigFileFacts facts = {
      .radio_type_name = RadioTypeName(),
      .unit_rows = unit_rows,
      .radio_rows = radio_rows,
      .utility_name = utility_name,
      .firmware_major = FirmwareMajor(),
      .firmware_minor = FirmwareMinor(),
      .event_log = event_log,
      .roaming_log = roaming_log,
      .forwarding_table = forwarding_table,
  };
  if (file.Write(ConfigFileText(facts)) && file.Commit()) return true;
  before.Restore();
  return false;
}

// Loading shows the rows and writes them at once: no validation, no restart, no rescan. A file
// whose row lines do not name the rows they would load changes nothing.
bool QuorvelConfigFrame::ReadConfig(const wxString& path) {
  std::ifstream file;
  if (!OpenRegularFile(FileSystemPath(path), file)) {
    log_window_->SetLog("Cannot open configuration file \nfor reading. ", true);
    return false;
  }
  ConfigFileReader reader(file);
  const bool radio_type_matches = reader.RadioTypeMatches(RadioTypeName());
  const std::span<quor_config> unit_rows = Rows(UnitConfigArray(), UnitConfigSize());
  const std::span<quor_config> radio_rows =
      radio_type_matches ? Rows(RadioConfigArray(), RadioConfigSize()) : std::span<quor_config>();
  const std::vector<RowLine> unit_lines = reader.ReadRowLines(unit_rows.size());
  const std::vector<RowLine> radio_lines = reader.ReadRowLines(radio_rows.size());
  for (const auto& [rows, lines] : {std::pair{unit_rows, &unit_lines}, {radio_rows, &radio_lines}})
    if (const std::optional<MisnamedRow> misnamed = FirstMisnamedRow(rows, *lines)) {
      log_window_->SetLog(MisnamedRowText(*misnamed, rows[misnamed->row]), true);
      return false;
    }
  if (!radio_type_matches) {
    log_window_->SetLog("Configuration reading  :\n\t Radio type doesn't match current unit\n",
                        false);
    log_window_->AppendText("\tRadio parameters will not be read.\n", true);
  }
  StoreRowLines(unit_rows, unit_lines);
  StoreRowLines(radio_rows, radio_lines);
  loading_file_ = true;
  notebook_->ShowConfig();
  loading_file_ = false;
  // A refused write has put its line into the log already.
  UpdateUnit();
  return true;
}
