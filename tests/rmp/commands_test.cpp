// Device commands without a device: the reply rules, the configuration request layouts and the
// reading of configuration values from a reply.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rmp/config_codec.h"
#include "rmp/exchange.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each row gives a reply rule, the count `n` handed to `quor_reply_status`, the reply bytes and
// the status it must return. A negative count gives 130 under every rule. `status_or_data` takes a
// lone byte as the status and any longer reply as data (0). `zero_nine` gives 9 when the reply is
// empty or starts with 0, and 0 otherwise.
TEST(ReplyRules, StatusForEveryRuleAndLength) {
  struct Case {
    reply_rule rule;
    int n;
    Bytes reply;
    std::uint8_t status;
  } cases[] = {
      {reply_rule::status_or_data, -1, {}, 130},
      {reply_rule::status_or_data, 0, {}, 0},
      {reply_rule::status_or_data, 1, {0}, 0},
      {reply_rule::status_or_data, 1, {5}, 5},
      {reply_rule::status_or_data, 2, {5, 5}, 0},
      {reply_rule::status_or_data, 1408, Bytes(1408, 7), 0},
      {reply_rule::status_byte, -1, {}, 130},
      {reply_rule::status_byte, 0, {}, 0},
      {reply_rule::status_byte, 1, {0}, 0},
      {reply_rule::status_byte, 1, {3}, 3},
      {reply_rule::status_byte, 3, {4, 0, 0}, 4},
      {reply_rule::status_byte, 3, {0, 9, 9}, 0},
      {reply_rule::status_one, -1, {}, 130},
      {reply_rule::status_one, 0, {}, 0},
      {reply_rule::status_one, 1, {1}, 1},
      {reply_rule::status_one, 1, {6}, 6},
      {reply_rule::status_one, 1, {0}, 0},
      {reply_rule::status_one, 8, {1, 'Z', 'e'}, 1},
      {reply_rule::status_one, 8, {'Z', 'e', 'p'}, 0},
      {reply_rule::status_one, 2, {0, 1}, 0},
      {reply_rule::zero_nine, -1, {}, 130},
      {reply_rule::zero_nine, 0, {}, 9},
      {reply_rule::zero_nine, 1, {0}, 9},
      {reply_rule::zero_nine, 1, {40}, 0},
      {reply_rule::zero_nine, 5, {0, 1, 2, 3, 4}, 9},
      {reply_rule::zero_nine, 5, {1, 0, 0, 0, 0}, 0},
  };
  // The message names the rule as a number and the count, so a failing row can be found in the
  // table.
  for (const Case& c : cases)
    EXPECT_EQ(quor_reply_status(c.rule, c.n, c.reply), c.status)
        << "rule " << static_cast<int>(c.rule) << " n " << c.n;
}

// Builds one configuration row. The qualifier defaults to an empty string, and the value is copied
// into the row's fixed array.
quor_config Row(const char* interface, const char* section, const char* key, const char* value = "",
                const char* qualifier = "") {
  quor_config row;
  row.interface = interface;
  row.section = section;
  row.key = key;
  row.qualifier = qualifier;
  // At most `size() - 1` bytes are copied, so a longer value is cut and never writes over the
  // array's last byte.
  std::strncpy(row.value.data(), value, row.value.size() - 1);
  return row;
}

// Joins the parts with a NUL after each, so `Text({"a", "bc"})` is `a 0 b c 0` and an empty part
// is a lone NUL.
Bytes Text(std::initializer_list<std::string> parts) {
  Bytes out;
  for (const std::string& p : parts) {
    out.insert(out.end(), p.begin(), p.end());
    out.push_back(0);
  }
  return out;
}

void Append(Bytes& out, std::initializer_list<std::string> parts) {
  const Bytes more = Text(parts);
  out.insert(out.end(), more.begin(), more.end());
}

// Copies the request's bytes into a vector so `EXPECT_EQ` can compare them with a whole expected
// layout.
Bytes Data(const quor_request& r) { return Bytes(r.data().begin(), r.data().end()); }

TEST(ConfigRequest, ReadNamesInterfaceAndSectionChanges) {
  const quor_config rows[] = {Row("uart0", "hardware", "baud"), Row("uart0", "hardware", "data bits"),
                              Row("lan0", "ip", "ip address"), Row("lan0", "mask", "netmask"),
                              Row("lan0", "mask", "x")};
  quor_request request;
  quor_build_read_request(request, "", rows);
  // NUL; uart0; hardware; baud; data bits; NUL NUL lan0; ip; ip address; NUL mask; netmask; x
  Bytes expected = Text({"", "uart0", "hardware", "baud", "data bits"});
  // Two NULs come before a new interface name.
  expected.insert(expected.end(), {0, 0});
  Append(expected, {"lan0", "ip", "ip address"});
  // Within the same interface, one NUL comes before a new section name.
  expected.push_back(0);
  Append(expected, {"mask", "netmask", "x"});
  EXPECT_EQ(Data(request), expected);

  quor_request empty;
  // With no rows, the request holds only the password and its NUL.
  quor_build_read_request(empty, "pw", {});
  EXPECT_EQ(Data(empty), (Bytes{'p', 'w', 0}));
}

// A write row carries section, qualifier, key and value, each NUL-terminated, after the password
// and the first interface name.
TEST(ConfigRequest, WriteCarriesQualifierKeyAndValue) {
  quor_config rows[] = {Row("uart0", "hardware", "baud", "9600"),
                        Row("uart0", "software", "line length", "80"),
                        Row("lan0", "ip", "ip address", "10.0.0.9", "q")};
  rows[1].qualifier = nullptr;  // no qualifier: a single NUL
  quor_request request;
  quor_build_write_request(request, "secret", rows);
  Bytes expected = Text({"secret", "uart0", "hardware", "", "baud", "9600"});
  // In a write request, three NULs come before a new section of the same interface.
  expected.insert(expected.end(), {0, 0, 0});
  Append(expected, {"software", "", "line length", "80"});
  // Four NULs come before a new interface.
  expected.insert(expected.end(), {0, 0, 0, 0});
  Append(expected, {"lan0", "ip", "q", "ip address", "10.0.0.9"});
  EXPECT_EQ(Data(request), expected);
}

TEST(ConfigRequest, OverLongRequestDoesNotFit) {
  // Twenty rows with 255-byte values need far more room than one request has.
  std::vector<quor_config> rows(20, Row("uart0", "hardware", "baud", std::string(255, 'v').c_str()));
  quor_request many;
  quor_build_write_request(many, "", rows);
  EXPECT_FALSE(many.fits());
  // Even when it no longer fits, the request never grows past `QUOR_REQUEST_SIZE`.
  EXPECT_LE(many.data().size(), QUOR_REQUEST_SIZE);

  quor_request exact;
  // 1407 raw bytes plus the NUL of the empty text give 1408 bytes, which still fits; one more byte
  // does not.
  exact.raw(Bytes(1407, 'a')).text("");
  EXPECT_TRUE(exact.fits());
  EXPECT_EQ(exact.data().size(), 1408u);
  exact.byte(1);
  EXPECT_FALSE(exact.fits());
}

// Reads each row's value as a C string, up to its first NUL.
std::vector<std::string> Values(const std::vector<quor_config>& rows) {
  std::vector<std::string> out;
  for (const quor_config& r : rows) out.emplace_back(r.value.data());
  return out;
}

// Reply values go to the rows in order. Rows beyond the last value keep their old value, a value
// without its closing NUL still counts, values past the last row are ignored, and an over-long
// value is cut to 255 bytes.
TEST(ConfigReply, ValuesInRowOrder) {
  const std::string long_value(300, 'L');
  Bytes with_long = Text({"a", long_value, "c"});
  struct Case {
    const char* what;
    Bytes reply;
    std::vector<std::string> values;
  } cases[] = {
      {"one per row", Text({"9600", "8", "10.0.0.2"}), {"9600", "8", "10.0.0.2"}},
      {"fewer values than rows", Text({"9600"}), {"9600", "old1", "old2"}},
      {"a single NUL empties the first row", Bytes{0}, {"", "old1", "old2"}},
      {"last value without its NUL", Bytes{'1', 0, '2', '3'}, {"1", "23", "old2"}},
      {"over-long value keeps 255", with_long, {"a", std::string(255, 'L'), "c"}},
      {"empty reply", Bytes{}, {"old0", "old1", "old2"}},
      {"more values than rows", Text({"x", "y", "z", "w"}), {"x", "y", "z"}},
  };
  for (const Case& c : cases) {
    // The rows are rebuilt for every case, so no case sees values written by an earlier one.
    std::vector<quor_config> rows = {Row("i", "s", "k0", "old0"), Row("i", "s", "k1", "old1"),
                                     Row("i", "s", "k2", "old2")};
    quor_fill_config_values(c.reply, rows);
    EXPECT_EQ(Values(rows), c.values) << c.what;
  }
}

}  // namespace
