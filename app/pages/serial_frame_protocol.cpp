// The serial page protocol as the device notebook calls it, with the configuration window that
// holds the unit tables.
#include "config_frame.h"
#include "serial_notebook.h"

namespace {

UnitTables TablesOf(QuorvelConfigFrame& frame) {
  return {UnitRows(frame.UnitConfigArray(), kUnitConfigSize),
          UnitRows(frame.StaticUnitConfigArray(), kUnitConfigSize)};
}

}  // namespace

void SerialNotebook::ShowConfig(QuorvelConfigFrame& frame) { ShowConfig(TablesOf(frame)); }

void SerialNotebook::SetConfigFromDisplay(QuorvelConfigFrame& frame, char toStatic) {
  SetConfigFromDisplay(TablesOf(frame), toStatic);
}
