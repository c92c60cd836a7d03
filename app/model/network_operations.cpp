// The network operations and what a stored one shows.
#include "network_operations.h"

#include <array>

#include "row_text.h"

namespace {

constexpr std::array<Choice, 3> vaskel_operation_choices{
    {{"802.11 Client", "ess"}, {"Pseudo Ad-hoc", "ibss"}, {"Ap", "ap"}}};

constexpr int kHathrinPseudoAdHoc = 2;
constexpr std::array<Choice, 4> hathrin_operating_mode_choices{{{"802.11 Client", "ess"},
                                                                {"802.11 Ad-hoc", "ibss"},
                                                                {"Pseudo Ad-hoc", "pseudo-ibss"},
                                                                {"Ap", "ap"}}};

// Both tables end with "Ap", so the last choice is the access point's.
const Choice& AccessPointChoice(const NetworkOperations& operations) {
  return operations.words.choices.back();
}

}  // namespace

const NetworkOperations vaskel_network_operations{{vaskel_operation_choices, 0},
                                                  ChannelShownBy::stored_word};
const NetworkOperations hathrin_operating_modes{
    {hathrin_operating_mode_choices, kHathrinPseudoAdHoc}, ChannelShownBy::kept_selection};

// Without an access point the box offers every choice but the last: Hathrin's four become three.
std::span<const Choice> OfferedOperations(const NetworkOperations& operations, bool access_point) {
  const std::span<const Choice> all = operations.words.choices;
  return access_point ? all : all.first(all.size() - 1);
}

// The channel row shows for every choice but the first, "802.11 Client".
bool ChannelShownFor(int selection) { return selection > 0; }

ShownOperation ShowOperation(const NetworkOperations& operations, const quor_config& row,
                             std::size_t offered, int current) {
  const int choice = ShownChoice(operations.words, row, current);
  // A choice the box does not offer, such as a stored "ap" on a three-choice box, leaves `current`
  // selected.
  const int selection = IsSelection(choice, offered) ? choice : current;
  // With stored_word the stored choice decides the channel, so "ap" shows the channel row even
  // when the box kept another choice; with kept_selection the box's own selection decides.
  const int channel_by =
      operations.channel_shown_by == ChannelShownBy::stored_word ? choice : selection;
  return {selection, RowValue(row) != AccessPointChoice(operations).word,
          ChannelShownFor(channel_by)};
}
