// The configuration window of one device: the owner of the device's configuration rows, which it
// reads and writes in requests of at most 20 rows, shows in its notebook and compares with it.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <wx/weakref.h>

#include "model/checks/password_rules.h"
#include "model/device/device_handle.h"
#include "model/rows/row_tables.h"
#include "model/rows/unit_table.h"
#include "pages/config_rows.h"
#include "pages/encrypt_config.h"
#include "rmp/discovery.h"
#include "rmp/quor_config.h"
#include "rmp/quor_device.h"
#include "windows/log_viewer.h"
#include "windows/unit_window.h"

class FirmwareUpdate;
class QuorvelNotebook;
class UnitListWindow;
class wxButton;
class wxPanel;

class QuorvelConfigFrame : public UnitWindow, public ConfigRows {
 public:
  // Builds the window hidden, for the listed device at `index`, with its notebook and buttons. The
  // window keeps `password` as SetPassword would from the start, so that the requests made while
  // it is built already carry the password the device took. The list window outlives it.
  QuorvelConfigFrame(int index, UnitListWindow* list_window, const wxString& password = wxString());
  ~QuorvelConfigFrame() override;

  virtual void SetConfigFromDisplay(char toStatic);
  // Reads the rows from the device and, when that succeeds, shows them; otherwise the controls
  // keep what they showed.
  virtual void ShowConfig();
  // The radio rows of the window's radio type and their class-wide scratch copy; the radio-type
  // windows answer them. Here: none, none and -1.
  quor_config* RadioConfigArray() override;
  quor_config* StaticRadioConfigArray() override;
  int RadioConfigSize() override;

  quor_config* UnitConfigArray() override { return unit_rows_.data(); }
  quor_config* StaticUnitConfigArray() override { return static_unit_config; }
  static int UnitConfigSize() { return kUnitConfigSize; }
  // The six encryption rows, or none when the card has no encryption; the scratch rows that all
  // windows share, none until a window of a card with encryption was built.
  quor_config* EncryptConfigArray() override;
  quor_config* StaticEncryptConfigArray() override { return static_encrypt_config; }
  static int EncryptConfigSize() { return kEncryptConfigSize; }

  bool IsAnAp() const override { return access_point_; }
  bool HasSerial() const override { return serial_port_; }
  bool CanEncapsulate() const { return encapsulation_; }
  bool CanLimitBPS() const { return rate_limit_; }
  int FirmwareMajor() const override { return firmware_major_; }
  int FirmwareMinor() const override { return firmware_minor_; }
  const char* RadioTypeName() const { return radio_type_name_.data(); }
  const char* Password() const { return device_.Password(); }
  const DeviceHandle& Device() const override { return device_; }
  QuorvelNotebook* Notebook() const { return notebook_; }
  LogViewer& LogWindow() const { return *log_window_; }
  MessageLog& Log() override { return *log_window_; }

  void SetIndex(int index) override { device_.MoveTo(index); }
  std::optional<std::array<std::uint8_t, 6>> DeviceMacAddress() const override;
  bool ShowsLoadedFile() const override { return loading_file_; }
  wxString StationName() const override;
  bool DisplayEqualsUnitValues() override;
  // Keeps at most the first 12 characters.
  void SetPassword(const wxString& text);
  // Sized so that every page of the notebook is shown whole, all tabs in view, never smaller than
  // its working size: the radio-type windows ask again once they have added their pages.
  void FitToPages();

  bool ReadPacket(quor_config* rows, int count, int chunk);
  bool WritePacket(quor_config* rows, int count, int chunk);
  bool ReadConfiguration();
  // Stores the display into the rows and writes them; neither validates nor restarts.
  bool UpdateUnit();

  void OnRevert(wxCommandEvent& event);
  void OnSetUnit(wxCommandEvent& event);
  // The close box, the "Close" button and the File menu's "Close": hidden, never destroyed.
  void OnCloseWindow(wxEvent& event);
  void MenuBarProcessEvent(wxCommandEvent& event);

  // Configuration files, password change, factory defaults and firmware update. A save writes
  // nothing when a displayed value holds a line end.
  bool SaveConfig(const wxString& path);
  bool ReadConfig(const wxString& path);
  bool AskForNewPassword();
  // Writes the password row with the old password, then restarts the device with the new one.
  void ChangePassword(const wxString& new_password);
  // Asks once and keeps at most the first 12 characters; false on Cancel.
  bool AskForPassword();
  void ResetToDefault();
  // Updates the device's firmware from the release file or QD image file at `path`, the way the
  // device takes, reporting every step in the message log (FirmwareUpdate). One update runs at a
  // time in the utility: a second start while one runs does nothing.
  void UploadFirmware(const wxString& path);
  void UploadRQNFirmware(const wxString& path);
  void Upload68KFirmware(const wxString& path);

  // Offered to callers that nothing in the utility has yet.
  bool IsUnlocked();
  void SetSerial(const char* text);
  const char* GetSerial() const { return serial_text_.data(); }
  void OnLog(wxCommandEvent& event);

 protected:
  // Called by the radio-type window whose card supports encryption: the window gets its six
  // encryption rows, which it keeps for its whole life.
  void SetUpEncryptRows();

  // "Dravlin", "Zephrin", "Pellaro", "Hathrin" or "Unknown", written by the radio-type window.
  std::array<char, 20> radio_type_name_{};

 private:
  struct MenuCommand;
  struct RowTransfer;
  static const MenuCommand menu_commands_[];
  static const RowTransfer read_transfer_, write_transfer_;
  static void SetUpScratchRows();
  void SetUpRows();
  void TakeDeviceFlags();
  void BuildMenuBar();
  void BuildButtonPanel();
  void LayOut();
  bool TransferRows(quor_config* rows, int count, int chunk, const RowTransfer& transfer);
  void SaveConfigurationFile();
  void LoadConfigurationFile();
  void ChangePasswordCommand();
  void ShowLogWindow();
  void UpdateFirmwareCommand();
  void HideWindows();
  void DisplayHelp();

  // The firmware update of the window's device, reporting in its message log.
  FirmwareUpdate Firmware();

  static quor_config* static_unit_config;

  // Every request of the window goes through it.
  DeviceHandle device_;
  std::array<char, 100> serial_text_{};
  std::array<char, QUOR_STATION_NAME_LENGTH + 1> station_name_{};
  bool unlocked_ = false;
  int firmware_major_ = 0;
  int firmware_minor_ = 0;
  bool access_point_ = false;
  bool encapsulation_ = false;
  bool rate_limit_ = false;
  bool serial_port_ = false;
  std::array<quor_config, kUnitConfigSize> unit_rows_;
  std::array<QualifierBuffer, kUnitConfigSize> qualifiers_{};
  // Set while the rows a file loaded are shown.
  bool loading_file_ = false;
  // Why the last save wrote nothing although the file could be opened: a line naming the row
  // whose value no file line can hold; empty otherwise.
  std::string save_refusal_;
  // None unless the card supports encryption.
  std::unique_ptr<EncryptConfig> encrypt_config_;
  wxPanel* button_panel_ = nullptr;
  UnitListWindow* list_window_;
  QuorvelNotebook* notebook_ = nullptr;
  // Owned; the reference empties if the toolkit destroys the log window first at the end.
  wxWeakRef<LogViewer> log_window_;
  wxButton* close_button_ = nullptr;
  wxButton* reload_button_ = nullptr;
  wxButton* update_button_ = nullptr;
};
