// The command table of a played device: one row per command code, the password checked in one
// place for every command whose request carries it.
#include "peer/device_commands.h"

#include <array>
#include <string_view>

#include "peer/command_handlers.h"
#include "peer/factory_config.h"
#include "peer/password_field.h"
#include "peer/statuses.h"

namespace peer {
namespace {

struct CommandRow {
  std::uint8_t code;
  BodyHandler run;
};

constexpr std::array<CommandRow, 19> kCommandRows = {{
    {0, Restart},
    {16, ReadConfig},
    {17, WriteConfig},
    {20, RestoreFactoryConfig},
    {28, ReadEventLog},
    {30, ClearEventLog},
    {33, FlashBlock},
    {36, EraseImage},
    {37, FinalizeImage},
    {49, GetRadioType},
    {50, ReadAssociationLog},
    {51, ReadForwardingTable},
    {52, GetEncryptionLevel},
    {54, GetSignalStrength},
    {80, GetComponent},
    {81, AnnounceComponent},
    {82, TakeFlashRecord},
    {83, FinishComponent},
    {129, EchoInfoRecord},
}};

// A device without a password takes every password.
bool Accepts(DeviceState& device, std::string_view given) {
  const std::string_view password = Store(device).Get(PasswordRow()).value_or("");
  return password.empty() || password == given;
}

CommandHandler WithPassword(BodyHandler run) {
  return [run](DeviceState& device, std::span<const std::uint8_t> request) {
    const std::optional<PasswordedRequest> split = SplitPassword(request);
    if (!split) return StatusReply(status::malformed);
    if (!Accepts(device, split->password)) return StatusReply(status::wrong_password);
    return run(device, split->body);
  };
}

}  // namespace

CommandTable DeviceCommands() {
  CommandTable table;
  for (const CommandRow& row : kCommandRows)
    table.Set(row.code,
              CarriesPassword(row.code) ? WithPassword(row.run) : CommandHandler(row.run));
  return table;
}

}  // namespace peer
