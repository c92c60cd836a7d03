// The network operations and what a stored one shows.
#include "model/vocabulary/network_operations.h"

#include "model/rows/row_text.h"

namespace {

const Choice& AccessPointChoice(const NetworkOperations& operations) {
  return operations.words.choices.back();
}

}  // namespace

std::span<const Choice> OfferedOperations(const NetworkOperations& operations, bool access_point) {
  const std::span<const Choice> all = operations.words.choices;
  // Without an access point the span is every choice but the last, e.g. 4 of 5.
  return access_point ? all : all.first(all.size() - 1);
}

bool ChannelShownFor(int selection) { return selection > 0; }

ShownOperation ShowOperation(const NetworkOperations& operations, const quor_config& row,
                             std::size_t offered, int current) {
  const int choice = ShownChoice(operations.words, row, current);
  // A stored choice beyond `offered`, the access point's word on a box without it, keeps `current`
  // selected.
  const int selection = IsSelection(choice, offered) ? choice : current;
  // With stored_word the channel follows the stored choice even while the box keeps another
  // selection, so a stored access-point word shows the channel on a client-selected box.
  const int channel_by =
      operations.channel_shown_by == ChannelShownBy::stored_word ? choice : selection;
  return {selection, RowValue(row) != AccessPointChoice(operations).word,
          ChannelShownFor(channel_by)};
}
